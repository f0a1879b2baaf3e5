#pragma once

#include "scenes/mechanics/scene_view.h"

/// The close-up of the old set, on which the bride comes nearer with every channel.
void openTelevision(SceneView& scene, Action changed);
