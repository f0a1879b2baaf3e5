#pragma once

#include "story/talk.h"
#include "story/tool.h"

namespace story {

/// Comes with the bamboo tube, by way of the inspect view.
inline const Tool firewood{tool::Firewood, "木柴", 1, "锯竹筒时剩下的边角料，干得很透。",
                           "塞到爆米花机底下，正好当柴烧。"};

/// What Lin says when he has looked at a new tool; empty for most.
Talk closingLines(int toolId);

}  // namespace story
