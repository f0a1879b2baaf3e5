#pragma once

#include "scenes/mechanics/scene_view.h"

// What more than one of the chapter's scenes needs to know.

enum Censer { Empty, Filled, Burning };

/// Its smoke brings out the signs in the hall that open the chest on the boat.
inline bool censerBurns() {
    return stateOf(Key::Scene24CenserCondition) >= Burning;
}

inline bool chapter2IsOver() {
    return isSet(Key::Scene21LastPlotFinisCondition);
}

inline bool chapter3IsOver() {
    return isSet(Key::Scene35LastPlotTalkFinishCondition);
}
