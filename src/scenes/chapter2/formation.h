#pragma once

#include "scenes/mechanics/scene_view.h"

/// Whether all five things are in their places and the incense burns.
bool formationIsReady();

/// Shows in the scene what has been placed.
void normalmatrixcondition(ui::Object view);

/// The formation's close-up. `judgesuccess` follows each placing, and the lighting.
void normalmatrixpartwindow(SceneView& scene, Action judgesuccess);
