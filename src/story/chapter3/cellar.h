/*
 * Two cellar finds that serve to free the girl: an axe for the chain, a key for the shackles.
 */
#pragma once

#include "story/tool.h"

namespace story::cellar {

inline const Tool axe{tool::Axe, "斧子", 1, "一把沉甸甸的斧子，刃口磨得雪亮。", "用它砍断铁门上的锁链。"};
inline const Tool tubeKey{tool::TubeKey, "管状钥匙", 1, "一把空心的管状钥匙，不像是开门用的。",
                          "用它打开姑娘手上的镣铐。"};

}  // namespace story::cellar
