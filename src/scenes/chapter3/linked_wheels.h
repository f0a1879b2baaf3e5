#pragma once

#include "scenes/mechanics/puzzle.h"

/// The box's three wheels, which its buttons turn two at a time until all show their last sign.
void linkedWheels(ui::Object box, SuccessOnce solved);
