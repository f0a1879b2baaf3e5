/*
 * Finds and talk at the cave mouth, where the diary's last page sets Lin looking for the
 * soul-nursing coffin.
 */
#pragma once

#include "story/talk.h"
#include "story/tool.h"

namespace story::cave_mouth {

// The number is 2 and the hint names two walls; the draughty one is pointed out in passage.h.
inline const Tool sledgehammer{tool::Sledgehammer, "大铁锤", 2, "一把沉甸甸的大铁锤，什么墙都经不住它两下。",
                               "甬道里有两堵墙要砸：木雕后面的，和透风的。"};
inline const Tool rootlessWater{tool::RootlessWater, "无根水", 1, "一瓶从天上接来、没沾过地的水。",
                                "和粉末一起倒进养魂棺。"};
// Ground from the petal and the leaf of waking_cave.h; the coffin needs it together with the
// rootless water.
inline const Tool powder{tool::GroundPowder, "研磨出的粉末", 1, "花瓣和草叶碾成的细粉，闻着又甜又苦。",
                         "和无根水一起倒进养魂棺。"};
inline const Tool longHand{tool::LongHand, "长指针", 1, "钟表上较长的那根指针。", "把它装到梦里的钟上。"};
inline const Tool coin{tool::Coin, "硬币", 1, "一枚普通的硬币，边缘磨得很薄。",
                       "用它拧开梦里那幅画上的螺丝。"};

inline const Talk skeleton{{cast::lin, "这儿怎么躺着一具白骨？看这样子，像是让人从背后下了黑手。"}};
// The arm-shaped hollow takes carvedArm from passage.h.
inline const Talk groove{{cast::lin, "桌上凿了个手臂形状的槽……是什么机关吗？"}};
inline const Talk dollsNote{{cast::lin, "吓我一跳！还捎了张字条……这是想帮我？"}};
inline const Talk lastPage{{cast::lin, "养魂棺……许念秋伤得那么重，会不会就躲在里面？"}};

}  // namespace story::cave_mouth
