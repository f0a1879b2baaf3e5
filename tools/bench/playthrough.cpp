// Plays the walkthrough into a real window, with real sound decoding and synced saves, and times its frames,
// each beside the floor of this machine: SDL's renderer alone, blending as many pixels in one frame as the
// game's frame did, from the frame's own pictures.
#include <SDL.h>

#include <chrono>
#include <fstream>

#include "platform/sdl/mixer.h"
#include "platform/sdl/renderer.h"
#include "support/walkthrough.h"

namespace {

using Time = std::chrono::steady_clock;

constexpr int kWidth = 750, kHeight = 1334;

double mebibytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    double kibibytes = 0;
    for (std::string word; status >> word;)
        if (word == field) status >> kibibytes;
    return kibibytes / 1024;
}

/// Starts the peak memory afresh, where the kernel allows it.
bool resetPeak() {
    std::ofstream clear("/proc/self/clear_refs");
    return static_cast<bool>(clear << "5" << std::flush);
}

double millisecondsSince(Time::time_point start) {
    return std::chrono::duration<double, std::milli>(Time::now() - start).count();
}

/// The floor: a cleared window, whole-window copies of the pictures, the largest first, each in turn, blended
/// over it until so many pixels are covered, the rest as a band across the top, and the window shown. Nothing
/// else.
double drawFloor(SDL_Renderer* target, const std::vector<std::shared_ptr<SDL_Texture>>& pictures,
                 long pixels) {
    const auto start = Time::now();
    SDL_RenderSetClipRect(target, nullptr);
    SDL_SetRenderDrawColor(target, 0, 0, 0, 255);
    SDL_RenderClear(target);
    for (size_t next = 0; !pictures.empty() && pixels >= kWidth; ++next) {
        SDL_Texture* picture = pictures[next % pictures.size()].get();
        SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(picture, 255, 255, 255);
        SDL_SetTextureAlphaMod(picture, 255);
        SDL_SetTextureScaleMode(picture, SDL_ScaleModeNearest);
        if (pixels >= long(kWidth) * kHeight) {
            SDL_RenderCopy(target, picture, nullptr, nullptr);
            pixels -= long(kWidth) * kHeight;
        } else {
            const SDL_Rect band{0, 0, kWidth, int(pixels / kWidth)};
            SDL_RenderCopy(target, picture, &band, &band);
            pixels = 0;
        }
    }
    SDL_RenderPresent(target);
    return millisecondsSince(start);
}

struct Frame {
    double game, floor, floorOfOne, commit;  ///< ms; the commit of its saves is part of the game's time
    long pixels;
    std::string scene;
    int playthrough;

    double ratio() const { return game / floor; }
    double ratioToOne() const { return game / floorOfOne; }
};

template <class T>
T at(const std::vector<T>& sorted, double share) {
    return sorted[std::min(sorted.size() - 1, static_cast<size_t>(sorted.size() * share))];
}

std::string sceneName(const std::string& scene) {
    return scene.empty() ? "outside the scenes" : scene;
}

}  // namespace

/// The argument N draws only every Nth changed frame, to get through sooner; what is loaded is the same. The
/// game is played through twice in one process, so that whatever grows from one playthrough to the next
/// shows. A second argument, the bare window's memory in MiB, is what the peak is measured against.
int main(int argc, char** argv) {
    const int stride = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
    const double bareWindow = argc > 2 ? std::atof(argv[2]) : 0;
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Renderer* target = SDL_CreateRenderer(SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, 0), -1, 0);
    if (!target) return 1;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(target, &info);
    std::printf("SDL's renderer: %s, %s\n", info.name, SDL_GetCurrentVideoDriver());
    sdl::Mixer mixer;
    sdl::Renderer renderer(target);

    std::vector<Frame> frames;
    double slowestUndrawn = 0, slowestUndrawnCommit = 0;
    std::optional<double> firstFrame;
    std::string slowestUndrawnScene;
    std::vector<double> peaks;
    for (const char* playthrough : {"first", "second"}) {
        const bool peakOfItsOwn = resetPeak();
        const TempFolder saves;
        Game game({.saveFolder = saves.path(), .printLog = false, .realDevices = true});
        int changed = 0;
        game.onFrame = [&] {
            if (!game.platform().takeRedraw() || changed++ % stride != 0) {
                if (const double update = millisecondsSince(game.frameStart()); update > slowestUndrawn)
                    slowestUndrawn = update, slowestUndrawnCommit = game.platform().committedFor() * 1000,
                    slowestUndrawnScene = game.scene();
                return;
            }
            renderer.draw(game.platform().shake());
            game.platform().awaitSaves();
            SDL_RenderPresent(target);
            const double drawn = millisecondsSince(game.frameStart());
            const long pixels = renderer.blendedPixels();
            const double commit = game.platform().committedFor() * 1000;
            if (!firstFrame) {
                // The process's first picture sets the graphics device up, as the bare window's does: it
                // belongs to the first-frame figure, not to these.
                firstFrame = drawn;
                return;
            }
            const auto& pictures = renderer.picturesDrawn();
            const double floor = drawFloor(target, pictures, pixels);
            const double floorOfOne =
                drawFloor(target, {pictures.begin(), pictures.begin() + !pictures.empty()}, pixels);
            frames.push_back({drawn, floor, floorOfOne, commit, pixels, game.scene(), int(peaks.size())});
        };

        game.pressStart();
        std::printf("memory after each chapter of the %s playthrough:", playthrough);
        for (const auto& chapter : walkthrough::kChapters) {
            walkthrough::play(game, 0, chapter.lastStep);
            std::printf(" %.0f", mebibytes("VmRSS:"));
        }
        walkthrough::playEnding(game, walkthrough::Ending::Revenge);
        peaks.push_back(mebibytes("VmHWM:"));
        std::printf(" MiB; peak %s %.0f MiB\n", peakOfItsOwn ? "of this playthrough" : "so far",
                    peaks.back());
        std::fflush(stdout);
    }
    const double peak = std::ranges::max(peaks);
    std::printf("peak memory %.0f MiB", peak);
    if (bareWindow > 0) std::printf(", %.0f MiB above the bare window (aim: within 100)", peak - bareWindow);
    std::printf("; the second playthrough's peak %+.1f MiB from the first (aim: within 2)\n",
                peaks[1] - peaks[0]);

    std::vector<double> game, floor, ratios, ratiosToOne, screens;
    for (const Frame& frame : frames) {
        game.push_back(frame.game);
        floor.push_back(frame.floor);
        ratios.push_back(frame.ratio());
        ratiosToOne.push_back(frame.ratioToOne());
        screens.push_back(double(frame.pixels) / (kWidth * kHeight));
    }
    for (auto* values : {&game, &floor, &ratios, &ratiosToOne, &screens}) std::ranges::sort(*values);
    const double median = at(game, 0.5);
    std::printf(
        "%zu frames drawn after the first (%.1f ms), each followed by its floor (median %.1f screens of "
        "pixels blended):\n",
        frames.size(), firstFrame.value_or(0), at(screens, 0.5));
    std::printf(
        "  as multiples of their floor: median %.2f (aim 1.3), 99th percentile %.2f (aim 2), slowest %.2f\n",
        at(ratios, 0.5), at(ratios, 0.99), ratios.back());
    std::printf(
        "  against a floor of copies of the frame's one largest picture alone: median %.2f, 99th percentile "
        "%.2f\n",
        at(ratiosToOne, 0.5), at(ratiosToOne, 0.99));
    std::printf("  the slowest frame is %.2f times the median frame (aim: none over 4)\n",
                game.back() / median);
    std::printf(
        "  on this machine at this load: median %.1f ms (floor %.1f ms), 99th percentile %.1f ms (floor %.1f "
        "ms), "
        "slowest %.1f ms; %td of %zu over 16.7 ms\n",
        median, at(floor, 0.5), at(game, 0.99), at(floor, 0.99), game.back(),
        game.end() - std::ranges::upper_bound(game, 16.7), game.size());
    std::ranges::sort(frames, std::greater{}, &Frame::game);
    // The graphics driver makes its code for each new way of drawing the first time that it meets it, and the
    // second playthrough, in the same process, meets none.
    std::printf("  the slowest frame of each playthrough:");
    for (const int playthrough : {0, 1})
        if (const auto slowest = std::ranges::find(frames, playthrough, &Frame::playthrough);
            slowest != frames.end())
            std::printf("%s %.1f ms in %s, %.2f times the median", playthrough ? ";" : "", slowest->game,
                        sceneName(slowest->scene).c_str(), slowest->game / median);
    std::printf("\n  the slowest frames:");
    for (size_t i = 0; i < std::min<size_t>(8, frames.size()); ++i)
        std::printf(
            "%s %s %.1f ms (%.1f times its floor, %.1f times the median, %.1f ms of it committing saves)",
            i ? ";" : "", sceneName(frames[i].scene).c_str(), frames[i].game, frames[i].ratio(),
            frames[i].game / median, frames[i].commit);
    std::printf("\n");
    std::ranges::sort(frames, std::greater{}, &Frame::ratio);
    std::printf("  the frames farthest above their floor:");
    for (size_t i = 0; i < std::min<size_t>(5, frames.size()); ++i)
        std::printf("%s %s %.2f times (%.1f ms)", i ? ";" : "", sceneName(frames[i].scene).c_str(),
                    frames[i].ratio(), frames[i].game);
    std::printf(
        "\n  the slowest update of a frame left undrawn: %.1f ms, in %s, %.1f ms of it committing saves\n",
        slowestUndrawn, sceneName(slowestUndrawnScene).c_str(), slowestUndrawnCommit);
    std::vector<double> commits;
    for (const Frame& frame : frames)
        if (frame.commit > 0.5) commits.push_back(frame.commit);
    std::ranges::sort(commits);
    const auto besides =
        std::ranges::max_element(frames, {}, [](const Frame& frame) { return frame.game - frame.commit; });
    if (!commits.empty())
        std::printf(
            "  %zu drawn frames committed saves, waiting for the disk a median %.1f ms, at most %.1f ms; "
            "beside the commits, the slowest frame is %.2f times the median (%s)\n",
            commits.size(), at(commits, 0.5), commits.back(), (besides->game - besides->commit) / median,
            sceneName(besides->scene).c_str());
}
