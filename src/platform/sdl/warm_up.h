#pragma once

#include <SDL_pixels.h>
#include <SDL_rect.h>

#include <compare>
#include <set>

struct SDL_Renderer;
struct SDL_Texture;

namespace sdl {

/// What a graphics driver may make code of its own for: how a picture is blended and filtered, whether each
/// of its sides is a power of two, and whether it reaches past the edge of the screen.
struct Way {
    int blend, scale;
    bool powerOfTwoWide, powerOfTwoHigh, pastTheEdge;
    auto operator<=>(const Way&) const = default;
};

/// One picture as the device draws it.
struct Placing {
    SDL_Rect clip;
    SDL_FRect place;
    double degrees = 0;
    bool mirrored = false, additive = false;
    SDL_Color tint{255, 255, 255, 255};
};

/// A graphics device copies pixels in the order it keeps them and converts the rest, at about three times the
/// cost. The common order is ABGR; a renderer in memory draws ARGB faster. Says whether this one takes ABGR.
bool takesSwapped(SDL_Renderer* target);

/// Draws the picture, and says in which way.
Way drawPicture(SDL_Renderer* target, SDL_Texture* texture, const Placing& placing);

/// Draws, once, each way in which the frames draw.
std::set<Way> drawEachWay(SDL_Renderer* device);

/// A graphics driver may make its code for a way of drawing only when it first meets it, which holds that
/// frame up by a tenth of a second or more, and keep that code on disk for the next time. The warm-up is a
/// program of its own, beside the game's: it draws each way once, with a device of the same kind in a hidden
/// window, and leaves the code in the driver's cache, where the frames that follow find it. In a process of
/// its own, what the driver takes for it never adds to the game's memory. Where the program or a second
/// window cannot be had, the frames meet the driver's costs themselves, as they would have anyway.
class WarmUp {
public:
    /// Starts the warm-up for the device that draws into the window.
    explicit WarmUp(SDL_Renderer* target);
    /// Stops it if it is still at work.
    ~WarmUp();
    WarmUp(const WarmUp&) = delete;
    WarmUp& operator=(const WarmUp&) = delete;

    bool done();

private:
    int process_ = -1;
};

/// The warm-up program's work, for the renderer that SDL calls by this name. Returns its exit status.
int warmUp(const char* driver);

}  // namespace sdl
