/*
 * Finds and talk among the graves, where an old man will not speak of the bride until his misspelt
 * stone is put right. Hammer and chisel settle that, and his bow on leaving points out her grave.
 */
#pragma once

#include "story/talk.h"
#include "story/tool.h"

namespace story::graveyard {

// First link of a chain: the crowbar lifts the stone, under it lies the iron box, and the button
// below completes that box.
inline const Tool crowbar{tool::Crowbar, "撬棍", 1, "一根沉甸甸的撬棍，能撬开点什么呢？",
                          "撬开祠堂大门旁的石头。"};
inline const Tool chisel{tool::Chisel, "凿子", 1, "一把普通的石匠凿子，竟被鸟叼去垫了窝。",
                         "把它交给墓碑前的老大爷。"};
// Shares its shown name with the button in old_gate.h; the ids, BoxButton and Button, tell the two
// apart.
inline const Tool button{tool::BoxButton, "按钮", 1, "一枚小巧的八角铜按钮。",
                         "石头下面那只铁盒的机关，正缺这一块。"};
inline const Tool tangramPiece{tool::TangramPiece, "小巧板", 1, "七巧板里的一块，做工很精致。",
                               "用它补全祠堂墙上的机关。"};
inline const Tool wheel{tool::Wheel, "木轮", 1, "老大爷留下的木轮，还很结实。", "装到推车上，车就齐全了。"};
// Earth among the five elements; the others are the bracelet, the incense, the tablet and the
// barrel of water.
inline const Tool soil{tool::GraveSoil, "坟土", 1, "从她坟上取的一捧土，又冷又潮。",
                       "放进五行阵，当五行里的“土”。"};
inline const Tool urn{tool::AshUrn, "骨灰盅", 1, "她的骨灰盅。没有名字，只封着一道符。", "把它放进五行阵。"};

inline const Talk whyAHole{{cast::lin, "好好一张石桌，中间怎么有个洞？"}};

/// The first look over the graves, before and after the book in the satchel has asked for soil from hers.
inline const TalkLine wonderingWhereSheLies{cast::lin, "这么多坟，那位新娘会不会也葬在这里？", "hro26"};
// The error is a single stroke: 天 without its top bar is 大, so 王天山 became 王大山. Both spellings must
// stay exactly as they are, or the request for a chisel loses its reason.
inline const Talk meetingTheOldMan{
    {cast::lin, "这么多坟，哪一座才是她的？", "hro12"},
    {cast::lin, "咦，深更半夜的，怎么还有人在上坟？", "hro13"},
    {cast::narrator, "（老人佝偻在碑前，一遍遍摸着上面的字，嘴里念念有词。）"},
    {cast::lin, "大爷，这么晚了，您怎么还不回家？"},
    {cast::oldMan, "回不去哟……刻错啦。明明是王天山，刻成了王大山，少了一横啊。"},
    {cast::lin, "您节哀。跟您打听一下，村里死过一位新娘，她葬在哪儿？"},
    {cast::oldMan, "名字不对，烧多少纸都收不着。后生，你有锤子和凿子没有？"},
    {cast::lin, "大爷，我是问那位新娘的坟……"},
    {cast::oldMan, "什么新娘旧娘，我不晓得。就差一横，就差那么一横啊……"},
    {cast::lin, "得，不把这一横添上，什么也问不出来。先帮他找家伙吧。"}};

inline const Talk carvedWrong{{cast::oldMan, "刻错啦，名字刻错啦……要是有锤子和凿子就好喽。"}};
// Together with the next two lines this covers what he can be handed: a useless thing, the first
// of the two tools, and the second.
inline const Talk noUseToHim{{cast::oldMan, "这东西我可用不上。"}};
inline const Talk oneToolShort{{cast::oldMan, "这个使得，这个使得。可还差一样呢。"}};
inline const Talk readyToCarve{{cast::oldMan, "齐啦，这下能动手喽。"}};
// He says "my name", and that slip is what Lin picks up in heWasAGhost, so the two have to be
// changed together.
inline const Talk thanks{{cast::oldMan, "多谢你，后生。我的名字，总算是对了。", "glt1"}};
inline const Talk heWasAGhost{{cast::linStartled, "“我的”名字？这大爷……原来是鬼！"},
                              {cast::lin, "阴气太重，我竟没看出来。他临走朝那座系红布的土坟作了个揖……"}};
inline const Talk tooManyGraves{
    {cast::lin, "坟这么多，一座一座地找，找到天亮也找不完。还是问问那位大爷吧。"}};
inline const Talk whoSheWas{{cast::lin, "她的碑上，兴许刻着她是谁。可坟这么多，还是问问那位大爷吧。"}};

}  // namespace story::graveyard
