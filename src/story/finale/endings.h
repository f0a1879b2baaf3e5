/*
 * Closing texts for the two outcomes. The narrated passages are plain strings, the spoken scenes
 * are Talks, and the visit to the parents grows out of the lawful ending.
 */
#pragma once

#include "story/talk.h"

namespace story::endings {

inline constexpr const char* afterTheLaw =
    "　　许念秋放下了恨，往轮回里去了。马德贵和老道士被押上法庭，一桩一桩认了罪。"
    "她的女儿被送进了福利院，很爱笑，眉眼和她一个样。\n"
    "　　警方顺着两人的供词，捣毁了整个团伙，可仍有几个人连夜逃往境外。"
    "山外的夜还长，还有人家，在门口留着灯。";

// Her silent lines are replies, so the pauses belong to the exchange. Lin promises here to hide
// her death, and the scenes with the parents keep to that.
inline const Talk aboutTheChild{
    {cast::lin, "鬼域里的日子不走，孩子还是这么小。送去你爸妈那儿吧。你的事，我一个字也不提。"},
    {cast::xuSorrowful, "……"},
    {cast::lin, "就让他们当你还在远方。你也一起去，他们看不见你，有什么话，你说，我替你讲。"},
    {cast::xuSorrowful, "……"},
};

inline constexpr const char* theWayHome = "　　趁她的魂魄还没有散尽，我抱起孩子，带着她，走上了回家的路。";

// Lin says he does not know where she is, as the parents must not learn that she is dead.
inline const Talk atTheDoor{
    {cast::lin, "叔叔，阿姨。这是念秋的女儿，她托我送回来。", "hro20"},
    {cast::mother, "都当妈了？这孩子，这么久，连个电话也不打。", "kuemq1"},
    {cast::father, "哼，她心里还有这个家？有本事，一辈子别回来！", "kuefq"},
    {cast::mother, "别听他的，门口的灯他天天留着。小师傅，她人在哪儿？", "kuemq2"},
    {cast::lin, "……我也不知道。不过她是个好人，好人会平安的。"},
};

// Her own line is wordless because the parents cannot see her; Lin speaks the two quoted messages
// for her, first to the father, then to the mother.
inline const Talk herLastWords{
    {cast::lin, "不管在哪儿，她心里一直记挂着二老。", "hro21"},
    {cast::mother, "平安就好。天冷了，也不知道她穿得暖不暖。", "kuemq3"},
    {cast::xuSorrowful, "……"},
    {cast::lin, "她让我带句话：“爸，少抽点烟。那天摔门走，是我不对。”", "hro22"},
    {cast::lin, "“妈，我不冷。往后早点睡，别再等我了。”", "hro23"},
};

// The sugar tells of the father: he grumbles that it is sweet, yet scrapes the plate.
inline const Talk inTheKitchen{
    {cast::linUnseen, "油热了。先下鸡蛋，还是先下番茄？", "hro24"},
    {cast::xuUnseen, "先下鸡蛋，火小一点。再放两勺糖……我爸嘴上嫌甜，回回都是他把盘子刮干净。"},
    {cast::linUnseen, "好，两勺糖。你慢慢说，我都照做。", "hro25"},
};

// Complete in itself: it settles the gang's fate and the child's, which the other ending spreads
// over several scenes.
inline constexpr const char* afterHerRevenge =
    "　　那一夜她报了仇，马德贵和老道士，从此再没人见过，地上只落下马德贵的账本。"
    "我把它交给了警察，照着上面的名字，整个团伙都落了网。\n"
    "　　她最后的心愿也了了：女儿留在了外公外婆身边，平平安安。门口那盏灯，还照旧亮着。";

}  // namespace story::endings
