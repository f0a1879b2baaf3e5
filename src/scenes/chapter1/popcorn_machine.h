#pragma once

#include "scenes/mechanics/scene_view.h"

/// Gives the machine in the yard the look of its saved state.
void showPopcornMachineInYard(ui::Object machine);

/// The close-up in which it is put together, fired and cranked. `changed` is called after every saved step.
void openPopcornMachine(SceneView& scene, Action changed);
