/*
 * Finds and talk at the gate in the past, where men at cards let nobody in without a gift of
 * money.
 */
#pragma once

#include "story/talk.h"
#include "story/tool.h"

namespace story::old_gate {

inline constexpr Speaker doorman{"", "男人"};

// Becomes the redPacket of old_lane.h once something written is put inside.
inline const Tool emptyPacket{tool::EmptyPacket, "红包袋", 1, "一只红白两色的红包袋，里面是空的。",
                              "在卦摊的画纸上写好字，再用它装起来。"};
inline const Tool button{tool::Button, "按钮", 1, "一枚小按钮，还不知道是哪儿掉的。",
                         "用它修好大门前椅子上的箱子。"};
// Needed along with the boards of old_yard.h to mend the ladder.
inline const Tool rope{tool::Rope, "绳子", 1, "一捆旧麻绳，还算结实。", "用它修理院子里的梯子。"};
// The lantern's warmth in the description shows where it was hidden; somethingInTheLantern says it
// hangs too high, hence the ladder.
inline const Tool goldKey{tool::GoldKey, "金色钥匙", 1, "一把金色的钥匙，被灯笼烘得温热。",
                          "用它打开井口的锁。"};

inline const Talk goAway{{doorman, "去去去，别耽误我们打牌！", "xhh1"}};
inline const Talk noGiftNoEntry{
    {doorman, "喜酒早散了，谁也不许进！", "xhh2"},
    {doorman, "空着手来，想闹事啊？礼金往那个箱子里放！", "xhh3"},
    {cast::lin, "……"},
    {cast::lin, "看来不塞个红包，这门是进不去了。"},
};
inline const Talk giftAccepted{
    {doorman, "这钱就当给新郎补彩礼了。进去吧，别吵我们兄弟打牌。", "xhh4"},
    {cast::lin, "……"},
};
inline const Talk somethingInTheLantern{{cast::lin, "灯笼里好像藏着东西。太高了，得想个法子取下来。"}};

}  // namespace story::old_gate
