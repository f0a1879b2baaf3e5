/*
 * Plays the riverside in a short visit at 34.3 and 34.4 and a longer one from 48.5 to 50. The
 * steps on n1 go down through top/n1, and the box there has its dials turned before anything
 * inside it is pressed.
 */
#include "support/walkthrough.h"

namespace {

const walkthrough::Scene riverside{
    "Scene25",
    {{"Scene23", "n10"}},
    {
        {34.3, Key::Scene25BoatStickCondition, 2,
         [](Game& game) {
             game.press({"Scene25/n1", "top/n1/n6"});
         }},
        {34.4, Key::Scene25ShovelCondition, 2, [](Game& game) { game.press("Scene25/n2"); }},
        {48.5, Key::Scene25BoatBoxCondition, 1,
         [](Game& game) {
             game.press({"Scene25/n1", "top/n1/n8"});
             game.turnDials({{"n5", 3}, {"n6", 2}, {"n7", 4}, {"n8", 1}});
         }},
        {49, Key::Scene25BoatBoxHandleCondition, 2,
         [](Game& game) {
             game.press({"Scene25/n1", "top/n1/n8/n10"});
         }},
        {49.5, Key::Scene25BoatBarrelCondition, 2,
         [](Game& game) {
             game.press({"Scene25/n1", "top/n1/n7"});
         }},
        {.order = 50,
         .play =
             [](Game& game) {
                 // This step names its members because it sets order and play alone; the key and
                 // the number keep their defaults.
                 game.press("Scene25/n5");
                 game.use(tool::Barrel, "top");
             }},
    }};

}  // namespace
