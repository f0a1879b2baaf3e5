/*
 * Talk for the last meeting at the village archway, where Ma and the Taoist face the ghost and Lin
 * either holds her back or lets her act.
 */
#pragma once

#include "story/talk.h"

namespace story::confrontation {

inline const Talk outOfTheCoffin{
    {cast::linResolute, "总算从棺材里爬出来了。棺底还压着一把桃木剑。", "hro15"},
    {cast::linResolute, "这座牌坊……是村口。绕了一夜又回到这儿，手机也总算有了信号。"},
};

inline const Talk sheBarsTheWay{
    {cast::maTerrified, "是她！她怎么还在？你不是说她魂飞魄散了吗！", "pelq10"},
    {cast::taoistTerrified, "坏了！那小子和女鬼联手了！", "xdr8"},
    {cast::xuAngry, "马德贵，你欠我的，今夜拿命来还！", "zqo"},
};

// The choice for justice by law; afterTheLaw in endings.h tells what follows.
inline const Talk theLaw{
    {cast::linResolute, "许姑娘，住手。我已经报警了，天一亮，警察就到。", "hro16"},
    {cast::linResolute, "他们的罪，要在太阳底下一条一条地算。我一定还你公道。", "hro17"},
    {cast::xuCold, "公道？我喊到嗓子出血的时候，公道在哪儿？让开。我要亲手讨。"},
    {cast::linResolute, "恨蒙住你的眼了。人鬼殊途，你该上路了。得罪。", "hro18"},
};

// The opposite choice, which leads to afterHerRevenge.
inline const Talk herRevenge{
    {cast::linResolute, "冤有头，债有主。这两个人，交给你了。", "hro19"},
};

}  // namespace story::confrontation
