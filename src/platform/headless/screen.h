#pragma once

#include <memory>
#include <string>

#include "platform/engine/geometry.h"
#include "platform/engine/texture.h"

namespace headless {

/// A screen in memory, drawn by the same code as the window.
class Screen {
public:
    Screen(int width, int height);
    ~Screen();

    engine::Pixels draw(Vec2 shake = {});

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

void writePng(const engine::Pixels& pixels, const std::string& file);

}  // namespace headless
