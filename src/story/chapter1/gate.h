/*
 * Finds and talk at the front gate, where nobody answers Lin's knocking and the shard's hint
 * points to the latch as the way in.
 */
#pragma once

#include "story/talk.h"
#include "story/tool.h"

namespace story::gate {

inline const Tool glassShard{tool::GlassShard, "玻璃碎片", 1, "又长又薄的一片玻璃，边上有点锋利。",
                             "插进大门的门缝，把门闩挑开。"};
inline const Tool hammer{tool::Hammer, "锤子", 2, "现拼的锤子，不太牢靠，敲不了几回。",
                         "用它敲下墙头那块长玻璃。往后凿石碑也用得上。"};

inline const Talk knocking{
    {cast::lin, "这家亮着灯。鬼域里头，还有活人？"},
    {cast::lin, "先敲门问问吧。"},
    {cast::lin, "（咚咚咚）请问，有人在家吗？"},
    {cast::lin, "……没人应。得想个法子进去。"},
};

inline const Talk glassOnTheWall{{cast::lin, "墙头插满了碎玻璃，翻是翻不过去了。"}};

inline const Talk sealedWay{{cast::linCalm, "奇怪，这道门像是被人封住了。得另想办法。"}};

// The yard's popcorn machine follows this note: both peppers, heat, three turns left, five right.
// Lin also writes it out from memory in old_lane.h, so a change of wording touches both places.
inline const std::string smokeRecipe =
    "熏耗子的秘方：\n青辣椒、红辣椒各一只，装进手摇爆米花机，架火烧热。\n向左摇三圈，向右摇五圈。\n"
    "出来的烟呛得很，什么东西都躲不住。";

}  // namespace story::gate
