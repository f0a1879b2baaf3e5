/*
 * Each frame puts the object at a new random point, up to `magnitude` from the origin on each
 * axis, until the frame times add up to `duration`.
 */
#include "shell/camera_control.h"

engine::Routine CameraControl::Shake(float duration, float magnitude) {
    engine::World& world = engine::World::current();
    const Vec2 rest = gameObject().position;
    for (float elapsed = 0; elapsed < duration; elapsed += engine::Clock::current().frameTime()) {
        gameObject().position = Vec2{world.randomRange(-1, 1), world.randomRange(-1, 1)} * magnitude;
        co_await engine::nextFrame();
    }
    gameObject().position = rest;
}
