/*
 * Plays the side room from order 20.5 to 31, taking turns with the living room: 22 here is
 * followed by 23 there, and 25 there by 25.5 here. A key may come back with a higher number, as
 * the inkstone's does with 1, 2 and 3 at 29.5, 30 and 30.3, so orders and numbers must climb
 * together.
 */
#include "support/walkthrough.h"

namespace {

using walkthrough::use;

void solveChessLock(Game& game) {
    game.press("Scene15/n8");
    // The next path starts at the scene again, not at top, so the view of n8 is left first.
    game.back();
    game.press({"Scene15/n10", "top/n9"});
    // Ten pieces move along y only, with the sign taken from the piece's number: 3 is odd and goes
    // by -80, 4 is even and goes by 80.
    for (int piece : {0, 3, 4, 7, 8, 10, 13, 15, 16, 18})
        game.drag("top/" + std::to_string(piece), {0, piece % 2 ? -80.f : 80.f});
}

const walkthrough::Scene sideRoom{
    "Scene15",
    {{"Scene13", "n17"}, {"Scene14", "n18"}},
    {
        {20.5, Key::Scene15FreezerCondition, 1,
         [](Game& game) {
             game.press({"Scene15/n11", "top"});
         }},
        {21, Key::Scene15FreezerIceBlockCondition, 2,
         [](Game& game) {
             game.press({"Scene15/n11", "top/n3"});
         }},
        {22, Key::Scene15DogStatueFirstClickCondition, 1,
         [](Game& game) {
             game.press({"Scene15/n5", "top/n10"});
         }},
        {25.5, Key::Scene15PenpylonsPenRodCondition, 1, use(tool::Glue, "Scene15/n6", "top/n1")},
        {26, Key::Scene15PenpylonsPenRodCondition, 2, use(tool::BrushHead, "Scene15/n6", "top/n1")},
        {27, Key::Scene15CupboardCondition, 1, solveChessLock},
        {28, Key::Scene15CupboardCinnabarblockCondition, 2,
         [](Game& game) {
             game.press({"Scene15/n10", "top/n10"});
         }},
        {28.5, Key::Scene15GrinderCondition, 1, use(tool::CinnabarBlock, "Scene15/n7", "top")},
        {29, Key::Scene15GrinderCinnabarPowderCondition, 2,
         [](Game& game) {
             game.press({"Scene15/n7", "top/n5"});
         }},
        {29.5, Key::Scene15DeskInkstoneCondition, 1, use(tool::CinnabarPowder, "Scene15/n9", "top/n1")},
        {30, Key::Scene15DeskInkstoneCondition, 2, use(tool::Liquor, "Scene15/n9", "top/n1")},
        {30.3, Key::Scene15DeskInkstoneCondition, 3, use(tool::Brush, "Scene15/n9", "top/n1")},
        {30.6, Key::Scene15DeskTalismanWoodCondition, 1, use(tool::InkedBrush, "Scene15/n9", "top/n2")},
        {31, Key::Scene15DeskTalismanUseCondition, 2,
         [](Game& game) {
             game.press("Scene15/n9");
             // The second argument is an offset, not a target: -220 along x, with y unchanged.
             game.drag("top/n3", {-220, 0});
         }},
    }};

}  // namespace
