/*
 * Draws into memory with SDL's software renderer: the surface lies directly over the pixel array,
 * so what sdl::Renderer draws lands in the pixels that draw hands back as a copy.
 */
#include "platform/headless/screen.h"

#include <SDL_image.h>

#include "platform/sdl/renderer.h"

namespace headless {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface surfaceOver(engine::Pixels& pixels) {
    return {SDL_CreateRGBSurfaceWithFormatFrom(pixels.argb.data(), pixels.width, pixels.height, 32,
                                               pixels.width * 4, SDL_PIXELFORMAT_XRGB8888),
            SDL_FreeSurface};
}

}  // namespace

// Members are built from top to bottom and each one after the pixels uses the one before it, so
// their order matters; they are destroyed in reverse.
struct Screen::Parts {
    engine::Pixels pixels;
    Surface surface = surfaceOver(pixels);
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> target{
        SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer};
    sdl::Renderer renderer{target.get(), sdl::Renderer::Pace::Still};
};

Screen::Screen(int width, int height) : parts_(new Parts{{width, height}}) {}

Screen::~Screen() = default;

engine::Pixels Screen::draw(Vec2 shake) {
    parts_->renderer.draw(shake);
    // SDL may batch drawing commands, and without the flush the copy could miss the last of them.
    SDL_RenderFlush(parts_->target.get());
    return parts_->pixels;
}

void writePng(const engine::Pixels& pixels, const std::string& file) {
    engine::Pixels copy = pixels;
    if (IMG_SavePNG(surfaceOver(copy).get(), file.c_str()) != 0)
        throw std::runtime_error("cannot write " + file + ": " + IMG_GetError());
}

}  // namespace headless
