#pragma once

#include <map>
#include <nlohmann/json.hpp>

#include "cook/library.h"

namespace cook {

using Json = nlohmann::json;

/// A run of art as an SVG that stands alone, and what came of drawing it.
struct Layer {
    std::string svg, place;
    Rect canvas;
    bool drawn = true;  ///< false for a tap area

    std::string id{};
    Rect bounds{}, solidBounds{};
    Json look{};  ///< its "picture" or "fill", and its hit "mask"
};

/// Wraps sibling elements in their ancestors and adds everything they refer to.
Layer cutLayer(Library& library, Source& source, const std::vector<Element>& run, Rect canvas, bool drawn);

/// Draws each distinct layer once, on all cores, and remembers it in a cache folder.
class Kiln {
public:
    explicit Kiln(fs::path cache) : cache_(std::move(cache)) {}

    /// The layer's results are there after the next `fire`.
    const Layer& add(Layer layer);
    /// Returns how many layers were not in the cache.
    int fire();
    fs::path pictureOf(const Layer& layer) const { return cache_ / (layer.id + ".webp"); }
    const std::map<std::string, Layer>& layers() const { return layers_; }

private:
    bool recall(Layer& layer) const;
    void bake(const Layer& layer) const;

    fs::path cache_;
    std::map<std::string, Layer> layers_;
    std::vector<Layer*> waiting_;
};

}  // namespace cook
