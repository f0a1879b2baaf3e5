/*
 * Finds and talk in the lane at the village entrance, around Lin's first brush with the ghost in
 * red.
 */
#pragma once

#include "story/talk.h"
#include "story/tool.h"

namespace story::lane {

inline const Tool bambooTube{tool::BambooTube, "长竹筒", 1, "侧面开了个洞的竹筒，总该派得上用场。",
                             "把它接到屋门的猫洞上。"};
inline const Tool woodenHandle{tool::WoodenHandle, "木头手柄", 1,
                               "一根缠着红布的木柄，不知是从哪儿掉下来的。",
                               "大门外椅子上的铁箱里，有个锤头正缺把儿。"};

inline const Talk afterTheGhost{
    {cast::lin, "红衣厉鬼！这里是鬼域，怕是一个活人都不剩了。", "hro5"},
    {cast::lin, "幸好，师父留下的金钱剑还在。", "hro6"},
    {cast::lin, "还是挂在外面吧，保命要紧。", "hro7"},
};

// The tube stays put until it is cut with the saw from yard.h; bambooTube is the piece he then
// carries.
inline const Talk longBamboo{{cast::lin, "这竹筒侧面有个洞。可惜太长了，眼下带不走。"}};

// Lin refers to the ghost's sudden retreat, so this makes sense only once she has appeared.
inline const Talk heavenlyDog{
    {cast::lin, "刻的是天狗。别处躲都来不及，这村子倒把它供在路口。"},
    {cast::lin, "刚才那女鬼突然退走，莫非是怕它？"},
};

}  // namespace story::lane
