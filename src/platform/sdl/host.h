#pragma once

#include <functional>

namespace sdl {

/// Opens the window, has `boot` fill the object tree, and plays until the window is closed.
/// Returns the program's exit status; a failure is one line in the log.
int run(const char* title, const std::function<void()>& boot);

}  // namespace sdl
