/*
 * Finds and talk in the golden room, an illusion brought on by a flower's scent. Lin grows dizzier
 * until a sharp smell makes the gold fade.
 */
#pragma once

#include "story/talk.h"
#include "story/tool.h"

namespace story::golden_room {

using namespace cast;

inline const Tool redBead{tool::RedBead, "红色珠子", 1, "从金人帽子上撬下来的珠子，里面裹着一轮小太阳。",
                          "嵌到金屋那只宝箱的盖子上。"};
// Comes before the red bead, which is prised off with it; the red and blue beads then go into the
// same chest lid.
inline const Tool file{tool::File, "小锉刀", 1, "满屋金子里唯一的铁器，头很尖。",
                       "用它撬下金人帽子上的红色珠子。"};
inline const Tool blueBead{tool::BlueBead, "蓝色珠子", 1, "金莲花心里的珠子，凉丝丝的，里面浮着一弯月牙。",
                           "嵌到金屋那只宝箱的盖子上。"};

inline const Talk soMuchGold{
    {lin, "好多金子……随便抓一把，都够把道观翻修一遍了。"},
    {lin, "就是这头，怎么还是晕乎乎的。"},
};

inline const Talk sweetGold{
    {lin, "明明是金子打的花，怎么会这么香？"},
    {lin, "越闻越晕……不过，晕得还挺舒服。"},
};

// The clock needs both hands, the long one from cave_mouth.h and the short one from waking_cave.h.
inline const Talk stuckInTheClock{
    {lin, "钟肚子里好像卡着什么东西，只露出一个角。"},
    {lin, "小门打不开。也许得先把指针找回来。"},
};

inline const Talk chokingSmell{
    {lin, "咳，咳咳！什么味儿，这么呛！"},
    {lin, "金子怎么在褪色……这是怎么回事？"},
};

}  // namespace story::golden_room
