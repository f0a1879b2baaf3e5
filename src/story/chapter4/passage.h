/*
 * One find and some talk in the passage, where the dizzying scent first reaches Lin and the walls
 * seem to move.
 */
#pragma once

#include "story/talk.h"
#include "story/tool.h"

namespace story::passage {

inline const Tool carvedArm{tool::CarvedArm, "手臂木雕", 1, "一条木头雕的手臂，摸着竟有些温热。",
                            "把它放进洞口石桌的凹槽。"};

inline const Talk dizzy{{cast::lin, "哪来的花香……头好晕。是我太累了吗？"}};
inline const Talk armsMove{{cast::linStartled, "墙上的手……动起来了！"}};
inline const Talk figureIsNearer{{cast::lin, "远处那个人影，是不是比刚才近了一点？"}};
// Tells the player which wall the sledgehammer is for.
inline const Talk draught{{cast::lin, "墙缝里有风，后面是空的。说不定能砸开。"}};

}  // namespace story::passage
