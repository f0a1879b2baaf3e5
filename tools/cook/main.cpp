#include <cstdlib>
#include <iostream>

#include "cook/cook.h"

namespace {

/// Drawn layers are kept beside the compiler's cache, so that every build folder shares them.
std::filesystem::path cacheFolder() {
    if (const char* cache = std::getenv("XDG_CACHE_HOME")) return std::filesystem::path(cache) / "yeguiren";
    if (const char* home = std::getenv("HOME")) return std::filesystem::path(home) / ".cache/yeguiren";
    return "cook-cache";
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 4) throw std::runtime_error("usage: cook ASSETS OUTPUT FONT");
    if (const int drawn = cook::cookAll({argv[1], argv[2], cacheFolder(), argv[3]}))
        std::cout << "drew " << drawn << " layers\n";
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
