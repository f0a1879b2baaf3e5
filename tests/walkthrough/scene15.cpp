#include "support/walkthrough.h"

namespace {

/// Opens the close-up of a thing in the room, and uses the tool on a part of it.
auto useOn(int tool, std::string thing, std::string part) {
    return [=](Game& game) {
        game.press("Scene15/" + thing);
        game.use(tool, part);
    };
}

void solveChessLock(Game& game) {
    game.press("Scene15/n8");
    game.back();
    game.press({"Scene15/n10", "top/n9"});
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
        {25.5, Key::Scene15PenpylonsPenRodCondition, 1, useOn(tool::Glue, "n6", "top/n1")},
        {26, Key::Scene15PenpylonsPenRodCondition, 2, useOn(tool::BrushHead, "n6", "top/n1")},
        {27, Key::Scene15CupboardCondition, 1, solveChessLock},
        {28, Key::Scene15CupboardCinnabarblockCondition, 2,
         [](Game& game) {
             game.press({"Scene15/n10", "top/n10"});
         }},
        {28.5, Key::Scene15GrinderCondition, 1, useOn(tool::CinnabarBlock, "n7", "top")},
        {29, Key::Scene15GrinderCinnabarPowderCondition, 2,
         [](Game& game) {
             game.press({"Scene15/n7", "top/n5"});
         }},
        {29.5, Key::Scene15DeskInkstoneCondition, 1, useOn(tool::CinnabarPowder, "n9", "top/n1")},
        {30, Key::Scene15DeskInkstoneCondition, 2, useOn(tool::Liquor, "n9", "top/n1")},
        {30.3, Key::Scene15DeskInkstoneCondition, 3, useOn(tool::Brush, "n9", "top/n1")},
        {30.6, Key::Scene15DeskTalismanWoodCondition, 1, useOn(tool::InkedBrush, "n9", "top/n2")},
        {31, Key::Scene15DeskTalismanUseCondition, 2,
         [](Game& game) {
             game.press("Scene15/n9");
             game.drag("top/n3", {-220, 0});
         }},
    }};

}  // namespace
