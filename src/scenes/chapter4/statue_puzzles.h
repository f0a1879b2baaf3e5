#pragma once

#include "scenes/mechanics/puzzle.h"

// The mechanisms of the four statues. Each sets up one opening of its close-up, and forgets it on closing.

/// Joy's eye is swiped the way that each statue looks.
void eyePuzzle(ui::Object window, SuccessOnce solved);
/// Wrath's dials must show the signs of his broken arm.
void dialPuzzle(ui::Object window, SuccessOnce solved);
/// Mirth must lose the teeth that the skull has lost.
void toothPuzzle(ui::Object window, SuccessOnce solved);
/// Sorrow's cards are turned up in pairs. `fitted` hears when the missing one is put in.
void cardPuzzle(SceneView& scene, ui::Object window, Action fitted, SuccessOnce solved);

struct Toothcom {
    int groupnum = 1;  ///< 1 in the upper row, 2 in the lower
    char hide = '1';   ///< '0' once it has been pushed out
};

struct Scene45CardGameCom {
    int nowcardnum = 0;
};
