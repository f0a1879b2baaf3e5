#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

/// Rows of ARGB words, not premultiplied; once swapped, ABGR words.
struct Pixels {
    int width = 0, height = 0;
    std::vector<uint32_t> argb;
    bool swapped = false;

    Pixels() = default;
    Pixels(int width, int height) : width(width), height(height), argb(width * height) {}

    /// Swaps red and blue, into the order that graphics devices commonly keep textures in, so that they copy
    /// what they are handed rather than convert it.
    void swapRedAndBlue();
};

/// Safe on any thread. Swapped, the pixels come as ABGR words.
Pixels decodePicture(const std::string& resource, bool swapped = false);

/// A cooked picture, decoded only when first drawn, or pixels that the game makes itself.
class Texture {
public:
    explicit Texture(std::string resource) : resource_(std::move(resource)) {}
    explicit Texture(Pixels pixels) : pixels_(std::move(pixels)) {}

    const std::string& resource() const { return resource_; }
    const Pixels& pixels() const;
    int revision() const { return revision_; }
    /// Replaces the pixels and has the screen redrawn.
    void apply(Pixels pixels);
    /// The same for pixels that are costly to make: they are made only if they come to be drawn.
    void applyLazily(std::function<Pixels()> make);

private:
    std::string resource_;
    mutable Pixels pixels_;
    mutable std::function<Pixels()> make_;
    int revision_ = 0;
};

}  // namespace engine
