#pragma once

#include <future>
#include <map>

#include "platform/ui/layout.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace sdl {

/// From design pixels to a screen of that size: as large as fits, centred. Input goes through its inverse.
Matrix fitDesign(Vec2 screen);

/// Draws the stage with an SDL renderer, in a window or into memory.
class Renderer {
public:
    /// A window would rather keep its pace than wait for a picture that is still faint; a screenshot waits.
    enum class Pace { Live, Still };

    explicit Renderer(SDL_Renderer* target, Pace pace = Pace::Live);

    /// `shake` is how far the camera has moved, in design pixels.
    void draw(Vec2 shake);
    /// After the graphics device has lost its textures.
    void forgetTextures() { uploads_.clear(); }

private:
    struct Upload {
        std::shared_ptr<SDL_Texture> texture;
        std::future<engine::Pixels> decoding;
        int revision = 0;
    };

    void upload(const std::vector<ui::Sprite>& sprites);
    std::shared_ptr<SDL_Texture> makeTexture(const engine::Pixels& pixels) const;
    void drawSprite(const ui::Sprite& sprite, const Matrix& view, const Rect& frame);

    SDL_Renderer* target_;
    float mayBeLateBelow_;
    ui::Fonts fonts_;
    std::shared_ptr<engine::Texture> white_;
    std::map<std::weak_ptr<engine::Texture>, Upload, std::owner_less<>> uploads_;
};

}  // namespace sdl
