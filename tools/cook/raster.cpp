/*
 * Draws an SVG into a pixel buffer and derives everything else from those pixels. The constructor
 * does all the drawing: librsvg paints through Cairo straight into pixels_, the colours are then
 * divided by their alpha, and two extents are measured. The public methods only read that finished
 * state. The hit mask, the plain colour and the WebP go through at(), which counts from the corner
 * of trimmed_, so they share one origin and size.
 */
#include "cook/raster.h"

#include <librsvg/rsvg.h>
#include <webp/encode.h>

#include <array>
#include <memory>

#include "cook/xml.h"
#include "platform/ui/hit_mask.h"

namespace cook {
namespace {

// Alpha out of 255: the first decides what belongs to the trimmed picture, the second what counts
// as solid, both in the extent and in the mask.
constexpr uint32_t kFaintest = 2, kSolid = 150;
constexpr float kQuality = 76;

// unique_ptr skips the release for a null pointer, so a result can be wrapped before it is
// checked.
template <class T, class Release>
auto owned(T* pointer, Release release) {
    return std::unique_ptr<T, Release>(pointer, release);
}

// Cairo stores colours multiplied by alpha, while WebP wants them straight. Half of alpha is added
// to round to nearest: a channel of 64 under alpha 128 gives (64 * 255 + 64) / 128 = 128. Alpha 0
// must leave early, or the division would fail, and the cap at 255 keeps a channel from spilling
// into its neighbour's bits.
uint32_t straightened(uint32_t pixel) {
    const uint32_t alpha = pixel >> 24;
    if (alpha == 0 || alpha == 255) return pixel;
    const auto channel = [&](int shift) {
        return std::min(255u, ((pixel >> shift & 255) * 255 + alpha / 2) / alpha) << shift;
    };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

using Channels = std::array<float, 4>;

// Weighting by alpha keeps the colour of nearly invisible pixels from counting as a visible
// difference.
Channels premultiplied(uint32_t pixel) {
    const float alpha = pixel >> 24;
    return {(pixel & 255) * alpha / 255, (pixel >> 8 & 255) * alpha / 255, (pixel >> 16 & 255) * alpha / 255,
            alpha};
}

/// Whether no pixel stands out from the mean of those two steps to each side of it.
bool isSmooth(const WebPPicture& picture) {
    constexpr float kNoticeable = 6;
    const auto at = [&](int x, int y) { return premultiplied(picture.argb[y * picture.argb_stride + x]); };
    // The outer two rows and columns are left out because they lack a neighbour two steps away.
    for (int y = 2; y < picture.height - 2; ++y)
        for (int x = 2; x < picture.width - 2; ++x) {
            const Channels here = at(x, y), left = at(x - 2, y), right = at(x + 2, y), above = at(x, y - 2),
                           below = at(x, y + 2);
            // An even gradient passes however steep it is: neighbours of 90, 110, 100 and 100
            // average to a centre of 100. A thin line of 120 on 100 differs by 20 and fails.
            for (size_t c = 0; c < here.size(); ++c)
                if (std::abs(here[c] - (left[c] + right[c] + above[c] + below[c]) / 4) > kNoticeable)
                    return false;
        }
    return true;
}

}  // namespace

Raster::Raster(const std::string& svg, Rect canvas, const std::string& place)
    : canvas_(canvas.grown({kMargin, kMargin})) {
    const int width = canvas_.width, height = canvas_.height;
    // New elements are zero, so the drawing starts fully transparent. The surface borrows this
    // memory, so the vector must not be resized while the surface lives.
    pixels_.resize(width * height);
    const auto surface =
        owned(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels_.data()),
                                                  CAIRO_FORMAT_ARGB32, width, height, width * 4),
              cairo_surface_destroy);
    const auto cairo = owned(cairo_create(surface.get()), cairo_destroy);
    GError* error = nullptr;
    const auto handle =
        owned(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
              g_object_unref);
    const RsvgRectangle viewport{0, 0, canvas_.width, canvas_.height};
    if (!handle || !rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, &error))
        throw CookError(place + ": " + owned(error, g_error_free)->message);
    // Cairo may hold back drawing until a flush, so this must come before the pixels are read
    // directly.
    cairo_surface_flush(surface.get());
    std::ranges::transform(pixels_, pixels_.begin(), straightened);
    trimmed_ = extentOf(kFaintest);
    solid_ = extentOf(kSolid);
}

// Unchecked: callers keep x and y within the size of trimmed_. The casts keep the index in whole
// numbers, as large floats would lose single pixels.
uint32_t Raster::at(int x, int y) const {
    return pixels_[(static_cast<int>(trimmed_.y) + y) * static_cast<int>(canvas_.width) +
                   static_cast<int>(trimmed_.x) + x];
}

Rect Raster::extentOf(uint32_t leastAlpha) const {
    Rect extent;
    // The margin is skipped, so whatever spills into it never widens the extent. A canvas 100 wide
    // is drawn 116 wide and columns 8 to 107 are searched.
    for (int y = kMargin; y < canvas_.height - kMargin; ++y)
        for (int x = kMargin, width = canvas_.width; x < width - kMargin; ++x)
            if (pixels_[y * width + x] >> 24 >= leastAlpha)
                extent = extent.joined({float(x), float(y), 1, 1});
    return extent;
}

std::vector<int> Raster::mask() const {
    const int width = trimmed_.width, height = trimmed_.height, cell = ui::HitMask::kCell;
    std::vector<int> runs{0};
    for (int top = 0; top < height; top += cell)
        for (int left = 0; left < width; left += cell) {
            bool solid = false;
            // One solid pixel makes the whole cell solid. Cells at the right and bottom edges may
            // be cut short.
            for (int y = top; y < std::min(top + cell, height); ++y)
                for (int x = left; x < std::min(left + cell, width); ++x) solid |= at(x, y) >> 24 >= kSolid;
            // Runs at even indices are clear and those at odd ones solid, so an even count means
            // that the last run is solid. A mask that begins solid keeps the initial 0: solid,
            // solid, clear becomes 0, 2, 1. Runs carry on across row ends.
            if (solid != (runs.size() % 2 == 0)) runs.push_back(0);
            ++runs.back();
        }
    return runs;
}

std::optional<Color> Raster::plainColor() const {
    // The comparison is exact and includes alpha, so a single softened edge pixel is enough to
    // give no colour.
    for (int y = 0; y < trimmed_.height; ++y)
        for (int x = 0; x < trimmed_.width; ++x)
            if (at(x, y) != at(0, 0)) return {};
    Color color = Color::rgb(at(0, 0));
    color.a = (at(0, 0) >> 24) / 255.f;
    return color;
}

std::string Raster::webp() const {
    WebPConfig config;
    WebPPicture picture;
    WebPMemoryWriter writer;
    WebPMemoryWriterInit(&writer);
    if (!WebPConfigPreset(&config, WEBP_PRESET_DRAWING, kQuality) || !WebPPictureInit(&picture))
        throw CookError("libwebp is not the version this was built with");
    config.use_sharp_yuv = 1;  // keeps thin cinnabar lines red
    config.method = 4;
    config.alpha_quality = 84;
    // Must be set before WebPPictureAlloc, which otherwise allocates YUV planes and leaves argb
    // null.
    picture.use_argb = 1;
    picture.width = trimmed_.width;
    picture.height = trimmed_.height;
    picture.writer = WebPMemoryWrite;
    picture.custom_ptr = &writer;
    // These two release the buffers on every way out, including the throws below. The returned
    // string copies the bytes before they run.
    const auto freePicture = owned(&picture, WebPPictureFree);
    const auto freeWriter = owned(&writer, WebPMemoryWriterClear);
    if (!WebPPictureAlloc(&picture)) throw std::bad_alloc();
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) picture.argb[y * picture.argb_stride + x] = at(x, y);
    // Light, fog and shadow lose nothing at half the size; the game stretches a picture to its box.
    if (std::min(picture.width, picture.height) >= 64 && isSmooth(picture))
        WebPPictureRescale(&picture, picture.width / 2, picture.height / 2);
    if (!WebPEncode(&config, &picture)) throw CookError("a picture could not be encoded");
    return {reinterpret_cast<const char*>(writer.mem), writer.size};
}

}  // namespace cook
