#pragma once

#include "scenes/mechanics/scene_view.h"

/// Opens the book from the Taoist's bag, on its cover. Its last page is the formation's clue.
void bookpartwindow(SceneView& scene);
