#pragma once

#include "story/tool.h"

namespace story {

/// Found in chapter 3, and given at the start of chapter 4 to whoever passed it by.
inline const Tool tenguEye{tool::TenguEye, "天狗右眼", 1, "天狗的右眼，握在手里微微发烫。先贴身收着吧。",
                           "把它嵌回天狗浮雕的右眼。"};

}  // namespace story
