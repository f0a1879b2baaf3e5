#pragma once

#include "scenes/mechanics/scene_view.h"

/// Gives the engine as seen in the scene the look of its repairs.
void dieselenginecondition(ui::Object engine);

/// The engine's close-up: three repairs in any order, and then the crank. `started` comes with touch off.
void dieselenginepartwindow(SceneView& scene, ui::Object engine, Action started);
