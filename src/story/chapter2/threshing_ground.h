/*
 * Talk at the threshing ground, where a Taoist has Lin gather what his formation lacks. The later
 * pieces undo the early ones: after the storm and the vision of the past, Lin sees that he was
 * used against the ghost.
 */
#pragma once

#include "story/talk.h"

namespace story::threshing_ground {

inline const Talk arriving{
    {cast::lin, "好重的阴气，连月亮都发绿了。"},
    {cast::lin, "树底下坐着个人……是位道长？过去看看。"},
};

// The injured leg is the Taoist's excuse for sending Lin; backFromThePast calls it faked.
inline const Talk taoistsRequest{
    {cast::taoist, "天地玄宗，万气本根。邪魔退散！", "xdr1"},
    {cast::lin, "道长，别念了，我有影子。晚辈林守一，也是道门中人。"},
    {cast::taoist, "咦，是个活人？你怎么过得了贫道的封印？", "xdr2"},
    {cast::taoist, "也罢。这村里有只厉鬼，凶得很哪。", "xdr3"},
    {cast::taoist, "贫道被她伤了腿，如今动弹不得。", "xdr4"},
    {cast::taoist, "好在这座法阵，就快布成了。", "xdr5"},
    {cast::taoist, "小友替我把缺的东西找齐，定能将她降伏。", "xdr6"},
    {cast::taoist, "法子都在书上，就在我身边的布包里。", "xdr7"},
};
inline const Talk taoistsReminder{{cast::taoist, "小友，东西可找齐了？"}};

// The three gaps match three tools: diesel in hall_door.h, crank in riverside.h and tape in
// hall.h.
inline const Talk brokenEngine{{cast::lin, "这台柴油机缺的可不少：没油，没把手，线还是断的。"}};

inline const Talk tornPages{{cast::lin, "怎么撕掉了这么多页？茬口还是新的。"}};
// The quotation breaks off on purpose: the missing half would have told what the formation brings
// about.
inline const Talk lastPage{
    {cast::lin, "这鬼怨气滔天，照书上说，只有五行引雷阵镇得住。"},
    {cast::lin, "“然此法一出”……一出会怎样？偏偏后面没了。"},
};

inline const Talk wiredFormation{{cast::lin, "拿电线摆的五行阵？师父可没教过这个。"}};
inline const Talk tooSubtle{{cast::lin, "这阵法门道太深，没找到布阵的法子之前，还是别乱动。"}};
// The words take the five elements as placed and the engine as still dead, and so send the player
// to the engine.
inline const Talk noPower{{cast::lin, "东西都齐了，怎么还没通电？是那台柴油机的毛病吗？"}};
inline const Talk formationWakes{{cast::lin, "法阵启动了！"}};

inline const Talk afterTheStorm{
    {cast::lin, "那是……天狗？它是守村的神兽，怎么反倒去救一只厉鬼？"},
    {cast::lin, "她最后喊的是孩子。这里头，怕是另有隐情。"},
    {cast::lin, "嗯？起雾了……"},
};

inline const Talk backFromThePast{
    {cast::linAngry, "原来是他！害人的根本不是鬼！", "hro10"},
    {cast::linAngry, "我这就回去报警，他别想跑！", "hro11"},
    {cast::lin, "……"},
    {cast::lin, "来时的路让雾封死了，那老道也没了影。"},
    {cast::lin, "腿伤是装的，他借我的手除掉她。她一散，谁最安心？马德贵。他俩怕是一伙的。"},
    {cast::lin, "只好另找出路。祠堂里那个地窖，不知通到哪儿。"},
};

}  // namespace story::threshing_ground
