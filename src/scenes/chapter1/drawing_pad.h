#pragma once

#include "scenes/mechanics/scene_view.h"

/// The yellow paper seen close. The inked brush draws on it, but nothing drawn by hand is good enough.
void openDrawingPad(SceneView& scene);
