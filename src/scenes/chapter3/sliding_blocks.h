#pragma once

#include "scenes/mechanics/puzzle.h"

/// Makes the package's block items carry their place on the board. Call before the close-up is created.
void bindSlidingBlocks();

/// The puzzle in the lid of the box: "n1" to "n10" are swiped about, "n13" resets them and "n14" skips.
void slidingBlocks(SceneView& scene, ui::Object closeUp, SuccessOnce solved);
