#pragma once

#include "cook/component.h"

namespace cook {

/// Turns a `ui:transition` into one track per target and property, each step with all its values spelt out.
Json compileTransition(Element transition, const Draft& owner);

}  // namespace cook
