/*
 * Plays the old yard from order 58.3 to 66, with steps of scene32 in between. The ladder on n15
 * takes two tools in turn, the plank at 62.5 and the rope at 63, and scene32 uses the ladder at
 * 63.5. The well and the table box follow, each through a helper of its own.
 */
#include "support/walkthrough.h"

namespace {

void mendWith(Game& game, int tool) {
    game.press("Scene33/n15");
    game.use(tool, "top");
}

// The key goes to n8 inside the view and not to the view itself, unlike the tools in mendWith().
void unlockWell(Game& game) {
    game.open("Scene33/n14");
    game.use(tool::GoldKey, "top/n8");
}

void pressLock(Game& game) {
    game.press({"Scene33/n8", "top/n1"});
    // The dials belong to top/n1, where step 66 later presses n3.
    game.turnDials({{"n2", 3}, {"n3", 2}, {"n4", 1}, {"n5", 5}, {"n6", 2}});
}

const walkthrough::Scene oldYard{
    "Scene33",
    {{"Scene32", "n21"}, {"Scene34", "n22"}},
    {
        {58.3, Key::Scene33WindowFirstClickCondition, 1, [](Game& game) { game.open("Scene33/n12"); }},
        {58.6, Key::Scene33PepperGroundFirstClickCondition, 1,
         [](Game& game) {
             game.press({"Scene33/n5", "top"});
         }},
        {59, Key::Scene33PepperGroundShovelCondition, 2,
         [](Game& game) {
             game.press({"Scene33/n5", "top/n4"});
         }},
        {62, Key::Scene33DoorWoodCondition, 2,
         [](Game& game) {
             game.press({"Scene33/n6", "top/n1"});
         }},
        {62.5, Key::Scene33LadderBoardCondition, 1, [](Game& game) { mendWith(game, tool::Plank); }},
        {63, Key::Scene33LadderRopeCondition, 1, [](Game& game) { mendWith(game, tool::Rope); }},
        {65, Key::Scene33WellCondition, 1, unlockWell},
        {65.5, Key::Scene33TableBoxCondition, 1, pressLock},
        {66, Key::Scene33TableBoxCardCondition, 2,
         [](Game& game) {
             game.press({"Scene33/n8", "top/n1/n3"});
         }},
    }};

}  // namespace
