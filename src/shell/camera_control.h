#pragma once

#include "platform/engine/world.h"

class CameraControl : public engine::Behaviour {
public:
    /// Jolts the whole picture; the caller starts the routine.
    engine::Routine Shake(float duration, float magnitude);
};
