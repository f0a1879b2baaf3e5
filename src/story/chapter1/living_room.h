/*
 * Finds and talk inside the house where Ma is hiding, from the first questions put to him to the
 * scare that Lin drives off.
 */
#pragma once

#include "story/talk.h"
#include "story/tool.h"

namespace story::living_room {

// The number is 2 where the hint names two jobs: the picture on the wall and, later, the grain
// sack.
inline const Tool knife{tool::Knife, "小刀", 2, "很锋利的小刀，不知是谁藏在嫁衣后面的。",
                        "用它划开墙上的年画。往后割谷袋也用得上。"};
inline const Tool liquor{tool::Liquor, "高度白酒", 1, "这度数，一瓶下去能躺上三天。", "调朱砂墨正用得上。"};
// Glue and brush head belong together: with a brush shaft they make the brush in side_room.h.
inline const Tool glue{tool::Glue, "胶水", 1, "强力胶水，千万别沾到手上。", "用它把毛笔头粘到笔杆上。"};
inline const Tool brushHead{tool::BrushHead, "毛笔头", 1, "一个毛笔头，化开以后毛还挺顺。",
                            "把它粘到笔杆上。"};

// Ma gives himself away by first saying he is not close to the ghost, then that he does not know
// her. The bracketed last line is Lin's thought, and it ties this voice to the one in dream.h.
inline const Talk meetingMa{
    {cast::lin, "所以，你以为我是那女鬼变的，来骗你开门？"},
    {cast::maAfraid, "对不住，小兄弟，我是真吓怕了。", "pelq7"},
    {cast::lin, "怪了。一扇木门而已，她为什么不直接闯进来？"},
    {cast::maAfraid, "这，这我哪知道啊。", "pelq9"},
    {cast::lin, "你叫什么？怎么会在这鬼域里？"},
    {cast::maAfraid, "我叫马德贵。你说的鬼域，是个啥？", "pelq8"},
    {cast::lin, "说了你也不懂。那女鬼的事，你知道多少？"},
    {cast::maAfraid, "不……不清楚。我跟她又不熟……不是，不认识！"},
    {cast::lin, "行吧，我自己找找线索。"},
    {cast::lin, "（这嗓音我在梦里听过。女鬼偏偏把他拖进鬼域，他肯定瞒着什么。）"},
};

inline const Talk figureOnTheScreen{
    {cast::lin, "嗯？"},
    {cast::lin, "巷子那头刚才是不是站着个人？我眼花了？"},
};

inline const Talk scareRepelled{
    {cast::lin, "雕虫小技，也敢班门弄斧！"},
    {cast::lin, "也不打听打听，我可是正经道士。退！"},
};

}  // namespace story::living_room
