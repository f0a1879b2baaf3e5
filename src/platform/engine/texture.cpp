/*
 * Turns cooked WebP pictures into pixel words and lets a texture put off costly pixels until they
 * are asked for. Each replacement raises the revision and requests a redraw.
 */
#include "platform/engine/texture.h"

#include <SDL_image.h>

#include <memory>

#include "platform/engine/clock.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"

namespace engine {

Pixels decodePicture(const std::string& resource, bool swapped) {
    const std::string bytes = Resources::current().read(resource);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, "WEBP"),
        SDL_FreeSurface);
    if (!surface)
        throw AssetError("cannot decode " + Resources::current().pathOf(resource) + ": " + IMG_GetError());
    Pixels pixels(surface->w, surface->h);
    pixels.swapped = swapped;
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      swapped ? SDL_PIXELFORMAT_ABGR8888 : SDL_PIXELFORMAT_ARGB8888, pixels.argb.data(),
                      surface->w * 4);
    return pixels;
}

void Pixels::swapRedAndBlue() {
    swapped = !swapped;
    // Alpha and green stay in place while the outer two bytes trade: 0xff112233 becomes
    // 0xff332211.
    for (uint32_t& pixel : argb) pixel = (pixel & 0xff00ff00) | (pixel >> 16 & 0xff) | (pixel & 0xff) << 16;
}

const Pixels& Texture::pixels() const {
    // The maker is cleared before it runs, so it is called once, even if it throws; the earlier
    // pixels then remain.
    if (make_) pixels_ = std::exchange(make_, nullptr)();
    return pixels_;
}

void Texture::apply(Pixels pixels) {
    pixels_ = std::move(pixels);
    // Also discards a pending maker, which would otherwise overwrite these pixels on the next
    // read.
    applyLazily(nullptr);
}

void Texture::applyLazily(std::function<Pixels()> make) {
    make_ = std::move(make);
    ++revision_;
    Clock::current().requestRedraw();
}

}  // namespace engine
