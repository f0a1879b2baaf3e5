#pragma once

#include <filesystem>

namespace cook {

struct Folders {
    std::filesystem::path assets, output, cache, font;
};

/// Makes the output folder hold exactly what the game loads, and returns how many layers had to be drawn.
/// Throws for a broken file, naming it and the line.
int cookAll(const Folders& folders);

}  // namespace cook
