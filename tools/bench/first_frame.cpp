// Preloaded into the game and the yardstick alike, to say when the first frame has been shown.
#include <dlfcn.h>

#include <cstdio>
#include <utility>

extern "C" void SDL_RenderPresent(void* renderer) {
    static const auto present = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    static bool first = true;
    present(renderer);
    if (std::exchange(first, false)) std::puts("shown"), std::fflush(stdout);
}
