/*
 * Finds and talk for making the talisman that breaks the seal by the gate. The tools form a chain
 * in which each hint names the next step: block, powder, ink, inked brush, talisman.
 */
#pragma once

#include "story/talk.h"
#include "story/tool.h"

namespace story::sideRoom {

inline const Tool ice{tool::Ice, "冰块", 1, "冻得结结实实，里面好像裹着什么东西。", "放进烧热的铁锅里化开。"};
inline const Tool cinnabarBlock{tool::CinnabarBlock, "朱砂块", 1, "一块鲜红的朱砂，这么大一块可没法直接用。",
                                "放进捣药盅里捣成粉。"};
// The liquor that turns this powder into ink comes from living_room.h, and inkRecipe gives the
// same two ingredients; the three texts have to agree.
inline const Tool cinnabarPowder{tool::CinnabarPowder, "朱砂粉", 1, "捣得细细的朱砂，最能镇邪。",
                                 "倒进砚台，再兑上白酒，就是朱砂墨。"};
inline const Tool brush{tool::Brush, "毛笔", 1, "笔头粘牢了，总算是一支能用的笔。",
                        "蘸上砚台里的朱砂墨，拓符要用。"};
// The order matters in the hint: the plaque's lines are painted red first, and the yellow paper is
// laid on them afterwards.
inline const Tool inkedBrush{tool::InkedBrush, "朱砂墨毛笔", 1, "吸饱了朱砂墨，还带着一股酒气。",
                             "用它把木牌上的纹路涂红，再把黄纸拖上去拓。"};
inline const Tool talisman{tool::Talisman, "符咒", 1, "我亲手拓的符，但愿真能破邪。",
                           "把它贴到大门旁的封印上。"};

// Lin says "again" because he has seen the carved dog by the road, in lane.h.
inline const Talk dogWorship{{cast::linCalm, "又是天狗。路口刻着还不够，连屋里都供着，真是古怪。"}};
inline const Talk changedHand{{cast::linStartled, "吓我一跳！它的手……怎么变了？"}};
inline const Talk tornPages{{cast::linCalm, "后面的都让人撕掉了。"}};
inline const Talk strayPlaque{{cast::lin, "这是道门拓符用的木牌，怎么会落在鬼域里？"}};
inline const Talk poorDrawing{{cast::lin, "画得歪歪扭扭的，这样的符根本不能用。"}};

// The full-width spaces at the start of each line indent the paragraphs and are part of the text.
inline constexpr const char* inkRecipe =
    "　　制朱砂墨，最省事的法子：将朱砂捣成细粉，兑入高度白酒，搅匀即可。\n"
    "　　朱砂画符，可驱邪，可破封。\n"
    "　　只是如今世道变了，这门手艺……";

}  // namespace story::sideRoom
