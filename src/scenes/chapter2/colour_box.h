#pragma once

#include "scenes/mechanics/scene_view.h"

/// Opens the colour puzzle that locks the box in the stone table; `opened` shows the box open.
void boxgamepartwindow(SceneView& scene, Action opened);
