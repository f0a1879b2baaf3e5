/*
 * Finds and talk in the real cave, where Lin wakes from the golden room. Dream and waking affect
 * each other: a picture taken down in one falls in the other, and a hand found here fits the clock
 * there.
 */
#pragma once

#include "story/talk.h"
#include "story/tool.h"

namespace story::waking_cave {

using namespace cast;

inline const Tool shortHand{tool::ShortHand, "短指针", 1, "一根较短的钟表指针，漆成红色。",
                            "装到梦里的那座钟上。"};
// One half of the powder; the leaf below is the other, and both hints name the grinder.
inline const Tool soulPetal{tool::SoulPetal, "引魂花花瓣", 1, "从没见过的花，隔着手套也闻得到那股甜香。",
                            "和一叶草的叶子一起，放进研磨器里碾碎。"};
inline const Tool oneLeaf{tool::OneLeaf, "一叶草叶子", 1, "从没见过的草，叶边全是细刺，气味冲鼻。",
                          "和引魂花的花瓣一起，放进研磨器里碾碎。"};
// The number is 2 and there are two plants to pick, both of which Lin refuses to touch with bare
// hands.
inline const Tool silkGloves{tool::SilkGloves, "蚕丝手套", 2, "一副织得极密的蚕丝手套，针都扎不透。",
                             "戴上它，去摘引魂花的花瓣和一叶草的叶子。"};
// Carved with a tear, which marks it as the part for the weeping statue.
inline const Tool smallBlock{tool::SmallBlock, "小木块", 1, "一块做工精细的小木块，刻着一滴眼泪。",
                             "补到那尊哭泣的石像上，它的机关才完整。"};

inline const Talk onlyAnIllusion{
    {lin, "金子呢？刚才那些……全是幻觉？"},
    {lin, "是这株小草把我呛醒的。看来它就是破幻的解药。"},
};

inline const Talk anotherSkeleton{
    {lin, "又是一具骷髅。牙都掉了好几颗，还像在笑。"},
    {lin, "难道他就是日记里那位不肯醒的师兄？"},
};

inline const Talk dreamAndWaking{
    {lin, "我在梦里卸了画，这里的壁画也跟着掉了。梦和现实竟是通的，怎么做到的？"},
};

inline const Talk stingingGrass{
    {lin, "只长一片叶子，这应该就是一叶草了。"},
    {lin, "嘶——跟针扎似的，空着手可碰不得。"},
};

// The warning doubles as a hint: touching the flower may lead back into the golden room.
inline const Talk luringFlower{
    {lin, "就是这股香味，把我熏进了那场金子梦。小心碰一碰，怕是还能再回去。"},
    {lin, "那片红花瓣，空手是摘不得了。"},
};

}  // namespace story::waking_cave
