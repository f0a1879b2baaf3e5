/*
 * Finds and talk in the lane as it was in the past, where Lin makes up a red packet to get through
 * the gate.
 */
#pragma once

#include "story/talk.h"
#include "story/tool.h"

namespace story::old_lane {

// Shown under the same name as the brush in side_room.h, but with its own id, WritingBrush.
inline const Tool brush{tool::WritingBrush, "毛笔", 1, "一支完好的毛笔，笔尖还润着墨。",
                        "用它在卦摊的画纸上写字。"};
inline const Tool redPacket{tool::RedPacket, "红包", 1, "自己包的红包，里头只有一张秘方，看着倒像那么回事。",
                            "把它投进礼金箱，大门就会打开。"};

inline const Talk arriving{
    {cast::lin, "咳，咳咳……这不是村口吗？我怎么又回来了？"},
    {cast::lin, "不对，天还没黑，屋顶上还冒着炊烟。和我来时不一样。"},
    {cast::lin, "眼下倒不像有危险。先四处看看。"},
};
// The carved eyes are still there, a sign that this is an earlier time.
inline const Talk dogHasEyes{{cast::lin, "咦？我记得这天狗的眼睛，早就叫人挖掉了。"}};
inline const Talk wroteTheRecipe{
    {cast::lin, "手一顺，把先前看过的熏耗子秘方给默出来了。"},
    {cast::lin, "糟蹋了人家一张纸，摊主回来不会骂我吧……"},
};

}  // namespace story::old_lane
