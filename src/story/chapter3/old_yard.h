/*
 * Finds and talk in the yard of the past, where Lin overhears Ma selling a girl and resolves to
 * free her.
 */
#pragma once

#include "story/talk.h"
#include "story/tool.h"

namespace story::old_yard {

inline constexpr Speaker buyer{"", "..."};
inline constexpr Speaker oldMa{"npc_vom_zchei", "老马"};

inline const Tool spade{tool::Spade, "铁锹", 1, "村里家家都有的铁锹。", "用它挖开大门前的那块干土。"};
inline const Tool boards{tool::Plank, "木板", 1, "几块结实的木板。", "用它们修理院子里的梯子。"};
inline const Tool card{tool::Card, "卡片", 1, "一张打了四个圆孔的硬卡片。", "把它盖在卦摊那本书的星域图上。"};
// Made from the boards above and the rope of old_gate.h; it leads to the golden key, which opens
// the well.
inline const Tool ladder{tool::Ladder, "梯子", 1, "修好的梯子，踩上去应该不会散架。",
                         "把它架在大门旁的墙上，取下灯笼里的钥匙。"};

inline const Talk lockedWell{
    {cast::lin, "好好的一口井，为什么要上锁？"},
    {cast::lin, "井边脚印这么多，却连一点水渍都没有。"},
    {cast::lin, "底下有古怪。得悄悄下去，别惊动了人。"},
};
// The haggling runs from 8,000 offered to 12,000 asked and settles at 10,000. Lin knows the voice,
// and his last angry words on Ma throw back the plea "not my doing" from yard.h.
inline const Talk overheard{
    {buyer, "老马，说好的八千，你点点。那姑娘归我了。", "xhh5"},
    {oldMa, "八千是上回的价。这个年轻，还念过书，得一万二。", "pelq11"},
    {buyer, "你这不是坐地起价吗？一万，多一分都没有！", "xhh6"},
    {oldMa, "一万就一万。人可看紧了，跑了我不管。", "pelq12"},
    {buyer, "放心，她跑不了。来，喝酒！", "xhh7"},
    {cast::lin, "这个声音……是马德贵！"},
    {cast::linAngry, "原来他干的是拐卖人口的勾当。"},
    {cast::linAngry, "怪不得他会被拖进鬼域，还有脸说不关他的事！"},
    {cast::linAngry, "那姑娘一定就关在附近。"},
    {cast::linAngry, "我得找到她，把她救出去。"},
};

}  // namespace story::old_yard
