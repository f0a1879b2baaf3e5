#pragma once

#include "scenes/mechanics/scene_view.h"

/// Opens the close-up of the hall's tangram and the niche behind it; `changed` is told of each saved step.
void openTangramWall(SceneView& hall, Action changed);
