/*
 * Runs one frame in a fixed order: the store and the world open it, the clock moves on, the queued
 * touches reach the pointer, the world closes it, and the store commits what was requested. Both
 * kinds of step go through advance and differ only in whether the commit runs aside. The other
 * methods tell the host when to wake and when to draw.
 */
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
    advance(seconds, false);
}

void Platform::stepSavingAside(float seconds) {
    advance(seconds, true);
}

void Platform::advance(float seconds, bool savingAside) {
    store_.beginFrame();
    world_.beginFrame(seconds);
    clock_.advance(seconds);
    // After the clock, so that what a tap starts is not charged the time that the host slept before it.
    if (beforeTouches) beforeTouches();
    // The queue is emptied before it is worked through, so a touch queued meanwhile waits for the
    // next frame, while one queued by beforeTouches still acts in this one.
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
    store_.endFrame(savingAside);
    committedFor_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - committing).count();
}

void Platform::awaitSaves() {
    const auto waiting = std::chrono::steady_clock::now();
    store_.finishCommit();
    // Adds to what advance measured, which starts afresh with each frame.
    committedFor_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - waiting).count();
}

// With nothing busy and no redraw wanted, a clock that is idle for 0.25 gives 0.25, while 5 or no
// value gives 1.
double Platform::idleFor() const {
    return world_.busy() || clock_.wantsRedraw()
               ? 0
               : std::min(clock_.idleFor().value_or(kLongestSleep), kLongestSleep);
}

bool Platform::takeRedraw() {
    const bool shaken = std::exchange(drawnShake_, shake()) != shake();
    // Both the clock and the shake have been asked by the time of the return, so neither change is
    // left over to cause a second redraw.
    return clock_.takeRedraw() || shaken;
}

Vec2 Platform::shake() const {
    const engine::GameObject* camera = engine::find("Stage Camera");
    // A camera at 0.05 units gives 10 pixels; without a camera there is no shake.
    return camera ? camera->position * kPixelsPerCameraUnit : Vec2{};
}
