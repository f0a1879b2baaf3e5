#pragma once

#include "scenes/mechanics/puzzle.h"

/// The hanging box's three wheels, which turn up and down and stop at their ends.
void symbolLock(SceneView& scene, ui::Object closeUp, ClueGate clue, SuccessOnce solved);
