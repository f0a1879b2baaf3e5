/*
 * Plays the graveyard from order 35 to 51, with long gaps in which other scenes have their turn.
 * Two helpers carry the shared parts: one opens the box with the coloured buttons, the other
 * builds the steps that give a tool to the node under OG. The box is opened in three stages at
 * 41.2, 41.5 and 41.8, and the grave needs the shovel at 50.5 before 51 reaches into it.
 */
#include "support/walkthrough.h"

namespace {

// Leads both functions of step 41.5 to the same view, so that a changed path needs mending once.
void openColourBox(Game& game) {
    game.press({"Scene23/n3", "top/n9/n13"});
}

// Hammer and chisel go to the same node and differ in key and order alone. The tool is copied into
// the lambda, which runs later.
walkthrough::Step handOver(double order, int tool, SaveKey key) {
    return {order, key, 1, [tool](Game& game) {
                game.open("Scene23/n2");
                game.use(tool, "top/OG/n20");
            }};
}

const walkthrough::Scene graveyard{
    "Scene23",
    {{"Scene22", "n11"}, {"Scene25", "n10"}},
    {
        {35, Key::Scene23CrowbarCondition, 2, [](Game& game) { game.press("Scene23/n6"); }},
        {35.5, Key::Scene23BirdnestCondition, 2, [](Game& game) { game.use(tool::Pole, "Scene23/n1"); }},
        {36, Key::Scene23NestChiselCondition, 2,
         [](Game& game) {
             game.press({"Scene23/n13", "top/n1"});
         }},
        handOver(36.3, tool::Hammer, Key::Scene23CemeteryOldManHammerCondition),
        handOver(36.6, tool::Chisel, Key::Scene23CemeteryOldManChiselCondition),
        {37, Key::Scene23CemeteryWheelCondition, 2,
         [](Game& game) {
             game.open("Scene23/n16");
             game.press("top/n3");
         }},
        {41.2, Key::Scene23TableCondition, 1,
         [](Game& game) {
             game.open("Scene23/n3");
             game.use(tool::StoneDisc, "top/n16");
         }},
        {41.5, Key::Scene23TableBoxCondition, 1,
         [](Game& game) {
             openColourBox(game);
             // Twelve presses whose sequence and repeats both count: 7 is pressed twice, comes
             // back after 8, and two presses of 1 close the row. The number becomes the node's
             // name, so 3 presses top/btn3.
             for (const int button : {1, 2, 3, 3, 6, 6, 7, 7, 8, 7, 1, 1})
                 game.press("top/btn" + std::to_string(button));
         },
         [](Game& game) {
             openColourBox(game);
             game.press("top/n30");
         }},
        {41.8, Key::Scene23TableBoxButtonCondition, 2,
         [](Game& game) {
             game.press({"Scene23/n3", "top/n9/n11"});
         }},
        {42, Key::Scene23TableBoxBoardCondition, 2,
         [](Game& game) {
             game.press({"Scene23/n3", "top/n9/n12"});
         }},
        {50.5, Key::Scene23CemeteryGraveCondition, 1,
         [](Game& game) {
             game.press({"Scene23/n2", "top/n4"});
             // The mound lies in the view that top/n4 brings up, so both presses come before the
             // shovel.
             game.use(tool::Shovel, "top/mound");
         }},
        {51, Key::Scene23CemeteryGraveBoneAshCondition, 2,
         [](Game& game) {
             game.press({"Scene23/n2", "top/n4", "top/n7"});
         }},
    }};

}  // namespace
