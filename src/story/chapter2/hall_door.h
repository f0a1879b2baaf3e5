/*
 * Finds outside the ancestral hall, among them the key to its door, which a crow had carried off.
 */
#pragma once

#include "story/talk.h"
#include "story/tool.h"

namespace story::hall_door {

inline const Tool oldKey{tool::OldKey, "老旧钥匙", 1, "一把生了铜绿的老钥匙，不知乌鸦从哪儿叼来的。",
                         "用它打开祠堂的大门。"};
inline const Tool diesel{tool::Diesel, "柴油", 1, "村里存着备用的柴油，还有大半桶。",
                         "把它倒进大槐树下的柴油机。"};
// The name is spoken again in closingLines and in coffin_hall.h, so the spelling must match there.
inline const Tool tablet{tool::WoodenTag, "木牌", 1, "一块做工精细的木牌，刻着一个名字：许念秋。",
                         "放进五行阵，当五行里的“木”。"};

inline const Talk somethingInItsBeak{{cast::lin, "这鸟嘴里亮闪闪的，好像叼着什么。"}};

}  // namespace story::hall_door
