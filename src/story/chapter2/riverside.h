/*
 * Finds by the river, serving the formation, the engine and the graves.
 */
#pragma once

#include "story/tool.h"

namespace story::riverside {

inline const Tool barrel{tool::Barrel, "木桶", 1, "一只完好的木桶，箍得很紧。", "用它到河里打一桶水。"};
// The nest it knocks down is where the chisel of graveyard.h ended up.
inline const Tool pole{tool::Pole, "长棍", 1, "一根又长又直的棍子，原是撑船用的。",
                       "用它把树上的鸟巢捅下来。"};
// What barrel becomes once filled; the formation needs this one, as its water.
inline const Tool barrelOfWater{tool::BarrelOfWater, "一桶水", 1, "木桶里装满了河水，凉得刺骨。",
                                "放进五行阵，当五行里的“水”。"};
inline const Tool crank{tool::Crank, "把手", 1, "一个把手，不知是从什么东西上拆下来的。",
                        "把它装到柴油机上，再用力摇。"};
inline const Tool shovel{tool::Shovel, "铲子", 1, "一把铲子，上面的泥还没干。", "用它挖开坟地里那座无名坟。"};

}  // namespace story::riverside
