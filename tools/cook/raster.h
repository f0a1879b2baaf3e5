#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/geometry.h"

namespace cook {

/// An SVG drawn at one pixel a unit and trimmed to what it covers.
class Raster {
public:
    /// The SVG's viewBox is the canvas and this much around it, or filters would fray the art at its edge.
    static constexpr int kMargin = 8;

    Raster(const std::string& svg, Rect canvas, const std::string& place);

    Rect bounds() const { return trimmed_.moved(canvas_.origin()); }
    /// Without glows and soft shadows: what a finger can hit.
    Rect solidBounds() const { return solid_.moved(canvas_.origin()); }
    /// Alternating runs of clear and solid cells over the bounds, row by row.
    std::vector<int> mask() const;
    /// Its colour if it is nothing but one plain rectangle.
    std::optional<Color> plainColor() const;
    std::string webp() const;

private:
    uint32_t at(int x, int y) const;
    Rect extentOf(uint32_t leastAlpha) const;

    Rect canvas_, trimmed_, solid_;
    std::vector<uint32_t> pixels_;  ///< ARGB, not premultiplied
};

}  // namespace cook
