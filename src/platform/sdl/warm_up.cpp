/*
 * Draws single pictures through SDL and reports the combination of state each one used, and runs a
 * separate process that goes through those combinations ahead of need. The program's warmUp and
 * anything else that calls drawPicture set the device up by the same calls, so what the one has
 * drawn matches what the other asks for. On the game's side a WarmUp holds the process id from the
 * spawn until the process is reaped, and done() and the destructor both work from it. Only desktop
 * Linux starts a process; elsewhere a WarmUp is done from the start.
 */
#include "platform/sdl/warm_up.h"

#include <SDL.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#if defined(__linux__) && !defined(__ANDROID__)
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;
#endif

namespace sdl {
namespace {

/// The side of the warm-up's hidden window.
constexpr int kSide = 256;

/// The index of the renderer that SDL calls by this name.
int driverNamed(std::string_view name) {
    for (int driver = 0; driver < SDL_GetNumRenderDrivers(); ++driver)
        if (SDL_RendererInfo info{}; SDL_GetRenderDriverInfo(driver, &info) == 0 && info.name == name)
            return driver;
    return -1;
}

/// Each way of drawing, in all that matters to a driver, of one picture of the size given.
void drawEachWay(SDL_Renderer* device, int width, int height, std::set<Way>& drawn) {
    const std::shared_ptr<SDL_Texture> texture(
        SDL_CreateTexture(device, takesSwapped(device) ? SDL_PIXELFORMAT_ABGR8888 : SDL_PIXELFORMAT_ARGB8888,
                          SDL_TEXTUREACCESS_STATIC, width, height),
        SDL_DestroyTexture);
    if (!texture) return;
    // The alpha is the top byte in both formats, so the picture is half transparent (0x80)
    // whichever was chosen, and blending has work to do.
    const std::vector<Uint32> pixels(size_t(width) * height, 0x80c0a080);
    SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), width * 4);
    const SDL_Rect whole{0, 0, kSide, kSide}, part{8, 8, kSide / 2, kSide / 2};
    // At 64 by 64, `exact` keeps its size on whole pixels and is drawn unfiltered, `scaled`
    // becomes 108.8 by 83.2 and is filtered, and `pastTheEdge` starts left of and above the
    // screen.
    const SDL_FRect exact{4, 4, float(width), float(height)}, scaled{4.5f, 4.5f, width * 1.7f, height * 1.3f},
        pastTheEdge{-40.5f, -30.5f, width * 3.3f, height * 3.1f};
    for (const bool additive : {false, true})
        for (const SDL_Color tint : {SDL_Color{255, 255, 255, 255}, SDL_Color{200, 170, 140, 120}}) {
            SDL_SetRenderDrawColor(device, 0, 0, 0, 255);
            SDL_RenderSetClipRect(device, nullptr);
            SDL_RenderClear(device);
            // In the 256-pixel window these six give three different Ways for each blend:
            // unfiltered, filtered, and filtered past the edge. With two blends and four sizes
            // that makes 24. Clip, turn, mirroring and tint are varied as well, though a Way does
            // not record them.
            for (const Placing& placing :
                 {Placing{.clip = whole, .place = exact}, Placing{.clip = part, .place = exact},
                  Placing{.clip = whole, .place = scaled},
                  Placing{.clip = whole, .place = scaled, .degrees = 30},
                  Placing{.clip = whole, .place = exact, .mirrored = true},
                  Placing{.clip = whole, .place = pastTheEdge}})
                drawn.insert(drawPicture(
                    device, texture.get(),
                    {placing.clip, placing.place, placing.degrees, placing.mirrored, additive, tint}));
            // SDL may hold draws back in a batch, and no frame is presented here, so this is what
            // hands them to the driver.
            SDL_RenderFlush(device);
        }
}

}  // namespace

bool takesSwapped(SDL_Renderer* target) {
    // Zeroed, so that a failed query leaves no flags and no formats, and the answer is false.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(target, &info);
    const auto formats = std::span(info.texture_formats, info.num_texture_formats);
    return info.flags & SDL_RENDERER_ACCELERATED &&
           std::ranges::find(formats, SDL_PIXELFORMAT_ABGR8888) != formats.end();
}

Way drawPicture(SDL_Renderer* target, SDL_Texture* texture, const Placing& placing) {
    // Clip, blend, tint and scale mode stay set on the target and the texture after the call. Each
    // call sets them all again before it copies, so nothing carries over from the picture before.
    SDL_RenderSetClipRect(target, &placing.clip);
    const SDL_BlendMode blend = placing.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureColorMod(texture, placing.tint.r, placing.tint.g, placing.tint.b);
    SDL_SetTextureAlphaMod(texture, placing.tint.a);
    // Filtering is wasted on a picture that lands pixel for pixel.
    int width = 0, height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    const SDL_FRect& place = placing.place;
    // A 64 by 64 texture placed at (4, 4) at its own size is exact; at (4.5, 4.5) it is not, since
    // each screen pixel would then fall between texels.
    const bool exact = placing.degrees == 0 && place.w == float(width) && place.h == float(height) &&
                       place.x == std::floor(place.x) && place.y == std::floor(place.y);
    const SDL_ScaleMode scale = exact ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    SDL_SetTextureScaleMode(texture, scale);
    SDL_RenderCopyExF(target, texture, nullptr, &place, placing.degrees, nullptr,
                      placing.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    int screenWidth = 0, screenHeight = 0;
    SDL_GetRendererOutputSize(target, &screenWidth, &screenHeight);
    // Touching the edge is not passing it: on a screen 256 wide, a picture 64 wide at x = 192 ends
    // at 256 and counts as inside.
    const bool pastTheEdge = place.x < 0 || place.y < 0 || place.x + place.w > float(screenWidth) ||
                             place.y + place.h > float(screenHeight);
    return {blend, scale, std::has_single_bit(unsigned(width)), std::has_single_bit(unsigned(height)),
            pastTheEdge};
}

/// Drivers make one code for a side that is a power of two and another for one that is not.
std::set<Way> drawEachWay(SDL_Renderer* device) {
    std::set<Way> drawn;
    // 64 is a power of two and 96 is not, so the four pairs cover both answers for each side.
    for (const int width : {64, 96})
        for (const int height : {64, 96}) drawEachWay(device, width, height, drawn);
    return drawn;
}

WarmUp::WarmUp(SDL_Renderer* target) {
#if defined(__linux__) && !defined(__ANDROID__)
    SDL_RendererInfo info{};
    const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
    // A renderer without a window ends here too. process_ then stays -1, which done() takes as
    // finished.
    if (!base || !SDL_RenderGetWindow(target) || SDL_GetRendererInfo(target, &info) != 0) return;
    std::string program = std::string(base.get()) + "yeguiren_warm_up", driver = info.name;
    char* arguments[] = {program.data(), driver.data(), nullptr};
    // The id is kept only if the spawn succeeded. The program receives its own path and the
    // driver's name, the two arguments its main insists on.
    if (pid_t process = 0; posix_spawn(&process, program.c_str(), nullptr, nullptr, arguments, environ) == 0)
        process_ = process;
#else
    (void)target;
#endif
}

WarmUp::~WarmUp() {
#if defined(__linux__) && !defined(__ANDROID__)
    // Must come before kill: process_ may be -1, and kill takes -1 to mean every process it may
    // signal.
    if (done()) return;
    kill(process_, SIGTERM);
    // Waits for the end, so that no dead child is left unreaped.
    waitpid(process_, nullptr, 0);
#endif
}

// The wait does not block: it gives 0 while the process runs, and its id or -1 once it is gone.
// The id is then dropped, because the system may give it to another process.
bool WarmUp::done() {
#if defined(__linux__) && !defined(__ANDROID__)
    // Gone, or never started.
    if (process_ > 0 && waitpid(process_, nullptr, WNOHANG) != 0) process_ = -1;
#endif
    return process_ <= 0;
}

int warmUp(const char* driver) {
    // So that the game can stop it.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The hint has to be set before this, as SDL installs its handlers here. With them SIGTERM
    // would become an event that nothing reads, and ~WarmUp would wait for the drawing to finish.
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    int status = 1;
    if (SDL_Window* window = SDL_CreateWindow("", 0, 0, kSide, kSide, SDL_WINDOW_HIDDEN)) {
        // Given -1, SDL would choose a driver itself and the wrong one might be warmed up, so an
        // unknown name leaves the status at 1.
        if (const int index = driverNamed(driver); index >= 0)
            if (SDL_Renderer* device = SDL_CreateRenderer(window, index, 0)) {
                drawEachWay(device);
                SDL_DestroyRenderer(device);
                status = 0;
            }
        SDL_DestroyWindow(window);
    }
    SDL_Quit();
    return status;
}

}  // namespace sdl
