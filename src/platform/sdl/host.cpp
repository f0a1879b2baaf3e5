/*
 * Runs the game in an SDL window: `run` builds a `Host`, lets `boot` fill the object tree, then
 * loops until the player quits. Each turn of the loop steps the platform, draws if something
 * changed, and sleeps until the next planned frame or until input. Events become touches, switches
 * to or from the background, or requests to redraw. A standard exception from any of this ends as
 * a log line and exit status 1.
 */
#include "platform/sdl/host.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "platform/engine/log.h"
#include "platform/java/bridge.h"
#include "platform/platform.h"
#include "platform/sdl/mixer.h"
#include "platform/sdl/renderer.h"

namespace sdl {
namespace {

using Touch = Platform::Touch;

constexpr double kFrame = 1 / 60.0;
/// After a stall the game loses the time rather than racing to make it up.
constexpr double kLongestCatchUp = 0.1;

// Ties what SDL made to the call that releases it. Throwing on null lets a half-built `Host`
// unwind: if the renderer cannot be made, the window is still destroyed and SDL shut down.
template <class T>
std::shared_ptr<T> required(T* made, void (*release)(T*)) {
    if (!made) throw std::runtime_error(SDL_GetError());
    return {made, release};
}

struct Video {
    Video() {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    }
    ~Video() { SDL_Quit(); }
};

double secondsNow() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / SDL_GetPerformanceFrequency();
}

/// Where SDL keeps the saves. When it cannot make that folder, the game plays on without keeping progress
/// there, and tries again with every save.
std::string saveFolder() {
    if (const std::unique_ptr<char, void (*)(void*)> made(SDL_GetPrefPath("", "yeguiren"), SDL_free); made)
        return made.get();
    engine::log(engine::Level::Warning, std::string("cannot make the folder for saves: ") + SDL_GetError());
#ifdef __linux__
    // The folder that SDL would have made.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::string(data) + "/yeguiren/";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/yeguiren/";
#endif
    return "";
}

Platform::Setup setupOfThisMachine() {
    return {.assetFolder = engine::Resources::besideProgram(),
            .saveFolder = saveFolder(),
            .seed = std::random_device()(),
            .wallMilliseconds = [] {
                // Dividing one duration by another gives a plain count, here the milliseconds
                // within the current second, from 0 to 999: 12345 gives 345.
                return static_cast<int>(std::chrono::system_clock::now().time_since_epoch() /
                                        std::chrono::milliseconds(1) % 1000);
            }};
}

SDL_Window* openWindow(const char* title) {
    SDL_Rect display{0, 0, 1280, 800};
    SDL_GetDisplayUsableBounds(0, &display);
    // The scale that fits the design into the display, with 8% of its height left free, and never
    // above 1, so a large display does not enlarge the window.
    const Vec2 size = kDesignSize * std::min(1.f, fitDesign({float(display.w), display.h * 0.92f}).a);
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    return SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::lround(size.x),
                            std::lround(size.y), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

class Host {
public:
    explicit Host(const char* title)
        : window_(required(openWindow(title), SDL_DestroyWindow)),
          target_(required(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC),
                           SDL_DestroyRenderer)) {
        engine::Resources::current().checkAll();
#ifdef __ANDROID__
        java_.emplace(SDL_AndroidGetJNIEnv());
#endif
    }

    void play() {
        for (double last = secondsNow(), planned = 0; !quit_;) {
            const double now = secondsNow();
            // A planned sleep counts in full, an unplanned delay for at most 0.1 s: after a plan
            // of 2 s, a gap of 5 s counts as 2.1. `last` moves on in the background too, so that
            // time is not made up on return.
            if (!inBackground_) frame(std::min(now - last, planned + kLongestCatchUp));
            last = now;
            planned = inBackground_ ? 0 : platform_.idleFor();
            waitForInput(now + (inBackground_ ? 1 : std::max(planned, kFrame)), now + kFrame);
        }
    }

private:
    /// The disk takes the frame's saves while it is drawn, and has them before it is shown.
    void frame(double seconds) {
        platform_.stepSavingAside(static_cast<float>(seconds));
        // Asked after the step, to draw its changes at once, and before drawing, as the renderer
        // requests another redraw while pictures are still being decoded.
        const bool changed = platform_.takeRedraw();
        if (changed) renderer_.draw(platform_.shake());
        platform_.awaitSaves();
        if (changed) SDL_RenderPresent(target_.get());
    }

    /// Input cuts a long sleep short, but never brings the next frame before `earliest`.
    void waitForInput(double deadline, double earliest) {
        // Once the deadline has passed, the timeout is 0, which only polls, so events already
        // queued are still handled before the next frame.
        for (SDL_Event event;
             !quit_ &&
             SDL_WaitEventTimeout(&event, std::max(0l, std::lround((deadline - secondsNow()) * 1000)));)
            if (handle(event)) deadline = earliest;
    }

    // True if the event should bring the next frame forward; false leaves the sleep as planned.
    bool handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT:
                return quit_ = true;
            // SDL reports the first finger as the mouse, and no other.
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) return false;
                return touch(event.button.state == SDL_PRESSED ? Touch::Press : Touch::Release,
                             event.button.x, event.button.y);
            case SDL_MOUSEMOTION:
                return (event.motion.state & SDL_BUTTON_LMASK) &&
                       touch(Touch::Move, event.motion.x, event.motion.y);
            case SDL_APP_WILLENTERBACKGROUND:
                return setInBackground(true);
            case SDL_APP_DIDENTERFOREGROUND:
                return setInBackground(false);
            case SDL_RENDER_DEVICE_RESET:
                // The device has lost its textures, so the next draw must decode and upload them
                // anew.
                renderer_.forgetTextures();
                return redraw();
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                    event.window.event == SDL_WINDOWEVENT_HIDDEN)
                    return setInBackground(true);
                if (event.window.event == SDL_WINDOWEVENT_RESTORED ||
                    event.window.event == SDL_WINDOWEVENT_MAXIMIZED ||
                    event.window.event == SDL_WINDOWEVENT_SHOWN)
                    return setInBackground(false);
                return redraw();
            default:
                return false;
        }
    }

    bool touch(Touch what, int x, int y) {
        int width = 0, height = 0;
        SDL_GetWindowSize(window_.get(), &width, &height);
        // Mouse events come in window units, not the output pixels that the renderer draws in,
        // hence the window's size here. With the design at half size behind a left bar of 20, x =
        // 120 becomes 200.
        platform_.touch(what, fitDesign({float(width), float(height)}).inverse() * Vec2{float(x), float(y)});
        return true;
    }

    bool setInBackground(bool inBackground) {
        mixer_.suspend(inBackground_ = inBackground);
        // The finger's release may never be reported once the game is away, so a press under way
        // is cancelled.
        if (inBackground) platform_.touch(Touch::Cancel, {});
        return redraw();
    }

    static bool redraw() {
        engine::Clock::current().requestRedraw();
        return true;
    }

    // The order matters, as members are destroyed in reverse: the renderer's textures go before
    // the device they belong to, that before its window, and SDL itself shuts down last.
    Video video_;
    std::shared_ptr<SDL_Window> window_;
    std::shared_ptr<SDL_Renderer> target_;
    Mixer mixer_;
    Platform platform_{setupOfThisMachine()};
    Renderer renderer_{target_.get()};
    std::optional<java::Bridge> java_;
    bool quit_ = false, inBackground_ = false;
};

}  // namespace

// By the time the handler runs, `host` has already been destroyed.
int run(const char* title, const std::function<void()>& boot) try {
    Host host(title);
    boot();
    host.play();
    return 0;
} catch (const std::exception& error) {
    engine::log(engine::Level::Error, error.what());
    return 1;
}

}  // namespace sdl
