#pragma once

#include "scenes/mechanics/scene_view.h"

/// Opens the colour puzzle that locks the box in the stone table.
void boxgamepartwindow(SceneView& scene, ui::Object tablebox);
