// Plays the walkthrough into a real window, with real sound decoding and synced saves, and times its frames.
#include <SDL.h>

#include <chrono>
#include <fstream>

#include "platform/sdl/mixer.h"
#include "platform/sdl/renderer.h"
#include "support/walkthrough.h"

namespace {

using Time = std::chrono::steady_clock;

double mebibytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    double kibibytes = 0;
    for (std::string word; status >> word;)
        if (word == field) status >> kibibytes;
    return kibibytes / 1024;
}

}  // namespace

/// The argument N draws only every Nth changed frame, to get through sooner; what is loaded is the same. The
/// game is played through twice in one process, so that whatever grows from one playthrough to the next
/// shows.
int main(int argc, char** argv) {
    const int stride = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Renderer* target = SDL_CreateRenderer(SDL_CreateWindow("bench", 0, 0, 750, 1334, 0), -1, 0);
    if (!target) return 1;
    sdl::Mixer mixer;
    sdl::Renderer renderer(target);

    std::vector<double> times;
    std::map<std::string, double> slowest;
    for (const char* playthrough : {"first", "second"}) {
        const TempFolder saves;
        Game game({.saveFolder = saves.path(), .printLog = false, .realDevices = true});
        int changed = 0;
        game.onFrame = [&] {
            if (!game.platform().takeRedraw() || changed++ % stride != 0) return;
            renderer.draw(game.platform().shake());
            game.platform().awaitSaves();
            SDL_RenderPresent(target);
            times.push_back(
                std::chrono::duration<double, std::milli>(Time::now() - game.frameStart()).count());
            slowest[game.scene()] = std::max(slowest[game.scene()], times.back());
        };

        game.pressStart();
        std::printf("memory after each chapter of the %s playthrough:", playthrough);
        for (const auto& chapter : walkthrough::kChapters) {
            walkthrough::play(game, 0, chapter.lastStep);
            std::printf(" %.0f", mebibytes("VmRSS:"));
        }
        walkthrough::playEnding(game, walkthrough::Ending::Revenge);
        std::printf(" MiB; peak so far %.0f MiB\n", mebibytes("VmHWM:"));
    }

    std::ranges::sort(times);
    const auto over = [&](double limit) { return times.end() - std::ranges::upper_bound(times, limit); };
    std::printf(
        "%zu frames drawn: median %.1f ms, 99th percentile %.1f ms, slowest %.1f ms; %td over 16.7 ms, %td "
        "over 50 ms\n",
        times.size(), times[times.size() / 2], times[times.size() * 99 / 100], times.back(), over(16.7),
        over(50));
    for (const auto& [scene, time] : slowest)
        if (time > 50)
            std::printf("  %s: %.0f ms\n", scene.empty() ? "outside the scenes" : scene.c_str(), time);
}
