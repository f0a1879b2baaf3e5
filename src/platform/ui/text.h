#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/geometry.h"
#include "platform/engine/texture.h"

namespace ui {

struct TextStyle {
    int size = 32;
    uint32_t color = 0xffffff;
    Vec2 align;  ///< 0 for left or top, 0.5 for the middle, 1 for right or bottom
    float leading = 1.4f;
    bool bold = false;
    std::optional<uint32_t> outline;
};

struct Letter {
    char32_t code;
    uint32_t color;
};
using Line = std::vector<Letter>;

/// The length of UTF-8 text in characters, and its beginning up to so many.
size_t characterCount(std::string_view text);
std::string firstCharacters(std::string_view text, size_t count);

/// Reads `[color=#RRGGBB]…[/color]`; other brackets are text.
Line parseMarkup(std::string_view markup, uint32_t color);
/// Breaks anywhere but inside a Latin word or number, before closing punctuation or after opening
/// punctuation.
std::vector<Line> breakLines(const Line& text, float width, const std::function<float(char32_t)>& advance);

/// The game's typeface at every size in use.
class Fonts {
public:
    /// The clear border around rendered text, which an outline may reach into.
    static constexpr int kMargin = 6;

    Fonts();
    ~Fonts();
    engine::Pixels render(std::string_view markup, const TextStyle& style, float width);

private:
    struct Faces;
    std::unique_ptr<Faces> faces_;
};

}  // namespace ui
