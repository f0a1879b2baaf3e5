/*
 * Finds in the ancestral hall, which go to the five-element formation, the stone table by the
 * graves and the diesel engine.
 */
#pragma once

#include "story/tool.h"

namespace story::hall {

inline const Tool bracelet{tool::Bracelet, "金属手镯", 1, "一只金属手镯，圈口很小，缠着褪色的红线。",
                           "放进五行阵，当五行里的“金”。"};
inline const Tool stoneDisc{tool::StoneDisc, "圆石牌", 1, "一块小小的圆石牌，雕着八瓣莲花。",
                            "坟地前的石桌缺了一块，把它放上去补全。"};
// The hint names two places for it, the hall's burner and the formation's fire, and the number is
// 2.
inline const Tool incense{tool::Incense, "香", 2, "一把线香，没有受潮，可以直接点燃。",
                          "祠堂的香炉要上香；五行阵里的“火”，也是它。"};
inline const Tool tape{tool::Tape, "胶带", 1, "一卷电工胶带，还粘得住。", "用它接好柴油机下面断开的电线。"};

}  // namespace story::hall
