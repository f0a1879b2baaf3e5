/*
 * Finds and talk in the yard, where Lin fails to talk the man inside into opening up and smokes
 * him out instead. The bucket, both peppers, firewood and the sawn tube all serve the popcorn
 * machine.
 */
#pragma once

#include "story/talk.h"
#include "story/tool.h"

namespace story::yard {

inline const Tool woodBlock{tool::WoodBlock, "小木块", 1, "做工很细的木块，像是一幅画里的一角。",
                            "大门外桌上的礼金箱，正好缺这么一块。"};
// The hole in its side is what lets it serve as the stove that machineWithoutStove finds lacking.
inline const Tool bucket{tool::IronBucket, "铁桶", 1, "坑坑洼洼的铁桶，侧面掏了个口子。",
                         "装到爆米花机下面当炉子。"};
inline const Tool greenPepper{tool::GreenPepper, "青辣椒", 1, "长足了个儿的青辣椒，闻着就冲。",
                              "和红辣椒一起放进爆米花机。"};
inline const Tool redPepper{tool::RedPepper, "红辣椒", 1, "熟透的红辣椒，摸一下都辣手。",
                            "和青辣椒一起放进爆米花机。"};
inline const Tool saw{tool::Saw, "锯子", 1, "保养得不错，锯齿还很利。", "回村口的巷子，把那根竹筒锯下来。"};
inline const Tool lighter{tool::Lighter, "打火机", 4, "喜宴上发的普通打火机，还有不少气。",
                          "点木柴、点灶膛、点香，都靠它。"};
// The hooked handle is the point of the item: it draws out the block lying in the cat hole.
inline const Tool umbrella{tool::Umbrella, "长柄雨伞", 1, "一把长柄雨伞，伞柄弯得像个钩子。",
                           "用它把猫洞里的木块勾出来。"};
// This is the machine after firing, already hot and full of pepper smoke, so its hint goes
// straight to the tube in the cat hole.
inline const Tool popcornMachine{tool::PopcornMachine, "爆米花机", 1, "烧得通红，里头憋着一肚子辣椒烟。",
                                 "接到猫洞的竹筒上，把烟灌进屋去。"};

// The first string is the one oldMa has in old_yard.h: this is Ma, shown just as a man because Lin
// has not yet learned his name.
inline constexpr Speaker manInside{"npc_vom_zchei", "男人"};
inline constexpr Speaker manChoking{"npc_vom_zchei02", "男人"};

/// At the window, after he has called at the house door, and before, when only the gate went unanswered.
inline const Talk shadowAtTheWindow{
    {cast::lin, "窗户上明明有个人影，可怎么喊都不开门。"},
    {cast::lin, "得想个法子，让他自己把门打开。"},
};
// Lin mentions knocking at the front gate, which the version above leaves out.
inline const Talk shadowBeforeKnocking{
    {cast::lin, "窗户上明明有个人影。刚才在大门外敲门，他也不应。"},
    {cast::lin, "躲着不见人……得想个法子，让他自己把门打开。"},
};

// Two entries share a row, so read left to right: Lin, the man, Lin, the man, then Lin twice.
inline const Talk knocking{
    {cast::lin, "有人吗？麻烦开一下门！", "hro8"},   {manInside, "走开！别过来！别来找我！", "pelq3"},
    {cast::lin, "大叔，我是过路的。你这是怎么了？"}, {manInside, "求你放过我吧，不关我的事啊！", "pelq4"},
    {cast::lin, "吓成这样，说什么他也听不进去。"},   {cast::lin, "既然不让我进，那只好请他出来了。"},
};

inline const Talk machineWithoutStove{{cast::lin, "老式爆米花机，好些年没见了。底下生火的铁桶怎么没了？"}};

// Refers to smokeRecipe in gate.h, and tells the player that the turns start again from nothing.
inline const Talk crankedTooFar{{cast::lin, "好像跟纸条上写的不一样……算了，从头再摇。"}};

inline const Talk smokedOut{
    {cast::lin, "这一炉辣椒烟灌进去，我看你开不开门。"},
    {manChoking, "咳，咳咳！这是什么东西！", "pelq5"},
    {cast::lin, "咳咳……好家伙，这烟连我都受不了。", "hro9"},
    {manChoking, "咳！哪个缺德鬼干的！", "pelq6"},
};

}  // namespace story::yard
