/*
 * Turns marked-up text into placed letters and those into a picture. Typesetting measures with the
 * plain face, breaks the letters into lines and gives each one that shows a whole-pixel place;
 * rendering starts from that result, so both agree on where a letter stands. They share a cache of
 * open faces, filled on demand and keyed by size and outline width. The cache must be emptied
 * before the font library shuts down.
 */
#include <SDL_ttf.h>

#include <map>

#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/ui/text.h"

namespace ui {
namespace {

constexpr int kOutline = 2;

/// Lays the glyph's coverage, in that colour, over the pixels.
void stamp(engine::Pixels& pixels, TTF_Font* face, char32_t code, uint32_t color, int left, int top) {
    // The colour comes from the caller and the surface supplies just its alpha, so white will do.
    // A glyph that cannot be rendered is left out.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> glyph(
        TTF_RenderGlyph32_Blended(face, code, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!glyph) return;
    // The bounds cut the glyph off at the picture's edges: with left at -2, x starts at 2.
    for (int y = std::max(0, -top); y < std::min(glyph->h, pixels.height - top); ++y)
        for (int x = std::max(0, -left); x < std::min(glyph->w, pixels.width - left); ++x) {
            const uint32_t over = static_cast<const uint32_t*>(glyph->pixels)[y * glyph->pitch / 4 + x] >> 24;
            // This also keeps alpha above zero for the division in mixed.
            if (over == 0) continue;
            uint32_t& pixel = pixels.argb[(top + y) * pixels.width + left + x];
            // What was there keeps the share that the new coverage leaves: 128 over an opaque
            // pixel gives under 127 and alpha 255.
            const uint32_t under = (pixel >> 24) * (255 - over) / 255, alpha = over + under;
            const auto mixed = [&](int shift) {
                return ((color >> shift & 255) * over + (pixel >> shift & 255) * under) / alpha << shift;
            };
            pixel = alpha << 24 | mixed(16) | mixed(8) | mixed(0);
        }
}

}  // namespace

struct Fonts::Faces {
    std::map<std::pair<int, int>, std::shared_ptr<TTF_Font>> open;

    TTF_Font* get(const TextStyle& style, int outline) {
        // If opening fails, an empty entry stays behind and the next call tries again.
        auto& face = open[{style.size, outline}];
        if (face) return face.get();
        const std::string path = engine::Resources::current().pathOf("font.ttf");
        TTF_Font* opened = TTF_OpenFont(path.c_str(), style.size);
        if (!opened) throw engine::AssetError("missing or damaged asset: " + path);
        face.reset(opened, TTF_CloseFont);
        TTF_SetFontHinting(opened, TTF_HINTING_NONE);
        TTF_SetFontOutline(opened, outline);
        return opened;
    }
};

Fonts::Fonts() : faces_(std::make_unique<Faces>()) {
    if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
}

Fonts::~Fonts() {
    // Left to the member's own destruction, the fonts would be closed after TTF_Quit.
    faces_.reset();
    TTF_Quit();
}

Fonts::Typeset Fonts::typeset(std::string_view markup, const TextStyle& style, float width, size_t shown) {
    TTF_Font* face = faces_->get(style, 0);
    const auto advance = [&](char32_t code) {
        int pixels = 0;
        TTF_GlyphMetrics32(face, code, nullptr, nullptr, nullptr, nullptr, &pixels);
        return static_cast<float>(pixels);
    };
    Line letters = parseMarkup(markup, style.color);
    // Hidden letters still take part in line breaking, so a text revealed bit by bit does not
    // reflow.
    for (size_t i = 0; i < letters.size(); ++i) letters[i].shown = i < shown;
    const auto lines = breakLines(letters, width, advance);
    const int pitch = std::lround(style.size * style.leading);

    Typeset set{{},
                {static_cast<float>(static_cast<int>(width) + 2 * kMargin),
                 static_cast<float>(static_cast<int>(lines.size()) * pitch + 2 * kMargin)}};
    int top = kMargin + (pitch - TTF_FontHeight(face)) / 2;
    for (const Line& line : lines) {
        float spare = width;
        for (const Letter& letter : line) spare -= advance(letter.code);
        // With 30 pixels to spare, an align.x of 0, 0.5 or 1 moves the line by 0, 15 or 30.
        int left = kMargin + static_cast<int>(spare * style.align.x);
        for (const Letter& letter : line) {
            if (letter.shown) set.glyphs.push_back({letter.code, letter.color, {float(left), float(top)}});
            left += static_cast<int>(advance(letter.code));
        }
        top += pitch;
    }
    return set;
}

engine::Pixels Fonts::render(std::string_view markup, const TextStyle& style, float width, size_t shown) {
    const Typeset set = typeset(markup, style, width, shown);
    engine::Pixels pixels(static_cast<int>(set.size.x), static_cast<int>(set.size.y));
    // Clear pixels carry the edge's colour, so that scaling does not fringe the letters with black.
    std::ranges::fill(pixels.argb, style.outline.value_or(style.color));

    TTF_Font* face = faces_->get(style, 0);
    // All outlines go down before the first letter, or an outline could cover part of its
    // neighbour.
    for (const bool outlining : {true, false}) {
        if (outlining && !style.outline) continue;
        for (const Glyph& glyph : set.glyphs) {
            const int left = static_cast<int>(glyph.at.x), top = static_cast<int>(glyph.at.y);
            if (outlining)
                stamp(pixels, faces_->get(style, kOutline), glyph.code, *style.outline, left - kOutline,
                      top - kOutline);
            else
                stamp(pixels, face, glyph.code, glyph.color, left, top);
            // A second strike: the library's own emboldening clogs Chinese characters.
            if (style.bold && !outlining) stamp(pixels, face, glyph.code, glyph.color, left + 1, top);
        }
    }
    return pixels;
}

}  // namespace ui
