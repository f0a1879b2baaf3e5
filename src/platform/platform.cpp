#include "platform/platform.h"

#include <chrono>

namespace {
constexpr float kPixelsPerCameraUnit = 200;
/// Short enough that a message from the Java side is not kept waiting.
constexpr double kLongestSleep = 1;
}  // namespace

Platform::Platform(const Setup& setup)
    : resources_(setup.assetFolder),
      store_(setup.saveFolder, setup.durableSaves),
      world_(setup.seed, setup.wallMilliseconds) {}

void Platform::step(float seconds) {
    store_.beginFrame();
    world_.beginFrame(seconds);
    clock_.advance(seconds);
    // After the clock, so that what a tap starts is not charged the time that the host slept before it.
    for (const auto& [what, point] : std::exchange(touches_, {})) {
        switch (what) {
            case Touch::Press:
                pointer_.press(point);
                break;
            case Touch::Move:
                pointer_.move(point);
                break;
            case Touch::Release:
                pointer_.release(point);
                break;
            case Touch::Cancel:
                pointer_.cancel();
                break;
        }
    }
    world_.endFrame();
    const auto committing = std::chrono::steady_clock::now();
    store_.endFrame();
    committedFor_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - committing).count();
}

double Platform::idleFor() const {
    return world_.busy() || clock_.wantsRedraw()
               ? 0
               : std::min(clock_.idleFor().value_or(kLongestSleep), kLongestSleep);
}

bool Platform::takeRedraw() {
    const bool shaken = std::exchange(drawnShake_, shake()) != shake();
    return clock_.takeRedraw() || shaken;
}

Vec2 Platform::shake() const {
    const engine::GameObject* camera = engine::find("Stage Camera");
    return camera ? camera->position * kPixelsPerCameraUnit : Vec2{};
}
