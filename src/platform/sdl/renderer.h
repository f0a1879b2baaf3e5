#pragma once

#include <deque>
#include <map>
#include <optional>
#include <set>

#include "platform/sdl/decoder.h"
#include "platform/sdl/warm_up.h"
#include "platform/ui/layout.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace sdl {

/// From design pixels to a screen of that size: as large as fits, centred. Input goes through its inverse.
Matrix fitDesign(Vec2 screen);

/// Draws the stage with an SDL renderer, in a window or into memory.
class Renderer {
public:
    /// A window keeps its pace: it waits only briefly for a picture that should show, and not at all for one
    /// still faint, and draws it when it comes. A screenshot waits for everything.
    enum class Pace { Live, Still };

    /// By default pictures are decoded from the game's assets, and textures take whichever of ARGB and ABGR
    /// words the device copies without converting; `swapped` says which instead.
    explicit Renderer(SDL_Renderer* target, Pace pace = Pace::Live, Decoder::Decode decode = {},
                      std::optional<bool> swapped = {});

    /// `shake` is how far the camera has moved, in design pixels.
    void draw(Vec2 shake);
    /// After the graphics device has lost its textures.
    void forgetTextures();

    /// What the last frame drew, for measuring it against the machine: the screen pixels that its pictures
    /// covered, each picture counted over again, and its pictures, each once, the largest first.
    long blendedPixels() const { return blended_; }
    const std::vector<std::shared_ptr<SDL_Texture>>& picturesDrawn() const { return drawn_; }
    /// How often, since it was made, a frame has held itself up for a picture that was late.
    int waitsForLatePictures() const { return waits_; }
    /// The ways in which its frames have drawn so far.
    const std::set<Way>& waysDrawn() const { return ways_; }

private:
    struct Upload {
        std::shared_ptr<SDL_Texture> texture;
        std::shared_ptr<Decoder::Job> decoding;
        bool waitedFor = false;
        std::string resource;
        int revision = 0;
        double lastDrawn = 0;  ///< on the game's clock
    };
    struct Kept {
        std::string resource;
        std::shared_ptr<SDL_Texture> texture;
        long pixels;
    };

    void upload(const std::vector<ui::Sprite>& sprites);
    void keep(std::string resource, std::shared_ptr<SDL_Texture> texture);
    void retire(std::shared_ptr<SDL_Texture> texture);
    std::shared_ptr<SDL_Texture> takeKept(const std::string& resource);
    std::shared_ptr<SDL_Texture> makeTexture(const engine::Pixels& pixels);
    /// Into the texture if it is of their size, and into a new one if not.
    void refill(std::shared_ptr<SDL_Texture>& texture, const engine::Pixels& pixels);
    std::shared_ptr<SDL_Texture> takeKeptOfSize(int width, int height);
    std::shared_ptr<SDL_Texture> takeOut(std::deque<Kept>::iterator kept);
    void drawSprite(const ui::Sprite& sprite, const Matrix& view, const Rect& frame);
    void count(const std::shared_ptr<SDL_Texture>& texture, const Rect& place, Vec2 across, const Rect& clip);

    SDL_Renderer* target_;
    bool swapped_;  ///< whether textures take ABGR words rather than ARGB
    engine::Pixels swapping_;
    bool live_;
    float mayBeLateBelow_;
    int waits_ = 0;
    ui::Fonts fonts_;
    std::shared_ptr<engine::Texture> white_;
    std::map<std::weak_ptr<engine::Texture>, Upload, std::owner_less<>> uploads_;
    std::deque<Kept> kept_;                              ///< the most recently released last
    std::vector<std::shared_ptr<SDL_Texture>> retired_;  ///< to be let go of over the next frames
    long keptPixels_ = 0, retiredPixels_ = 0;
    std::set<std::string, std::less<>> released_, regulars_;  ///< regulars have come back once released
    long blended_ = 0;
    std::vector<std::shared_ptr<SDL_Texture>> drawn_;
    Decoder decoder_;
    std::set<Way> ways_;
    bool warmingUp_ = false;
    std::optional<WarmUp> warmUp_;
};

}  // namespace sdl
