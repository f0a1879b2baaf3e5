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
    bool shown = true;  ///< false: it takes its place, but is not drawn yet
};
using Line = std::vector<Letter>;

/// A letter laid out, and the top left of where it is drawn in the picture of its text.
struct Glyph {
    char32_t code;
    uint32_t color;
    Vec2 at;

    bool operator==(const Glyph&) const = default;
};

/// The length of UTF-8 text in characters.
size_t characterCount(std::string_view text);

/// Reads `[color=#RRGGBB]…[/color]`; other brackets are text.
Line parseMarkup(std::string_view markup, uint32_t color);
/// The letters of marked-up text, and its beginning up to so many of them, with the markup among them.
size_t letterCount(std::string_view markup);
std::string firstLetters(std::string_view markup, size_t count);
/// Breaks anywhere but inside a Latin word or number, before closing punctuation or after opening
/// punctuation.
std::vector<Line> breakLines(const Line& text, float width, const std::function<float(char32_t)>& advance);

/// The game's typeface at every size in use.
class Fonts {
public:
    /// The clear border around rendered text, which an outline may reach into.
    static constexpr int kMargin = 6;

    /// Where the letters of a text go in its picture, and the picture's size.
    struct Typeset {
        std::vector<Glyph> glyphs;
        Vec2 size;
    };

    Fonts();
    ~Fonts();
    /// The whole text is laid out, and only its first `shown` letters are drawn: each stands where it will
    /// stand once all of them show.
    Typeset typeset(std::string_view markup, const TextStyle& style, float width, size_t shown = kAll);
    engine::Pixels render(std::string_view markup, const TextStyle& style, float width, size_t shown = kAll);

    static constexpr size_t kAll = std::string::npos;

private:
    struct Faces;
    std::unique_ptr<Faces> faces_;
};

}  // namespace ui
