#pragma once

#include "scenes/mechanics/puzzle.h"

/// The cupboard's lock: two knobs, each turning two of three rings, until the picture across them is whole.
void openRingLock(SceneView& scene, SuccessOnce solved);
