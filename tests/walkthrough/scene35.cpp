/*
 * Plays the cell from order 69.5 to 77, in turns with scene34. The wall box, the pillow and the
 * bed box work alike: one step opens the thing with dials or a tool, and the next presses a node
 * inside it. The pillow's scissors come after the step at 70 that has the scissors' key, and the
 * diary's small key after the bed box's at 74.
 */
#include "support/walkthrough.h"

namespace {

const walkthrough::Scene cell{
    "Scene35",
    {{"Scene34", "n15"}},
    {
        {69.5, Key::Scene35WallBoxCondition, 1,
         [](Game& game) {
             game.press("Scene35/n1");
             // Eight dials, with the numbers 2 to 9 used once each.
             game.turnDials(
                 {{"n4", 6}, {"n5", 5}, {"n6", 4}, {"n7", 9}, {"n8", 7}, {"n9", 3}, {"n10", 8}, {"n11", 2}});
         }},
        {70, Key::Scene35WallBoxScissorsCondition, 2,
         [](Game& game) {
             game.press({"Scene35/n1", "top/n2"});
         }},
        {70.5, Key::Scene35PillowCondition, 1,
         [](Game& game) {
             game.press("Scene35/n4");
             game.use(tool::Scissors, "top");
         }},
        {71, Key::Scene35PillowPaperCondition, 2,
         [](Game& game) {
             game.press({"Scene35/n4", "top/n6"});
         }},
        {73.5, Key::Scene35BedBoxCondition, 1,
         [](Game& game) {
             game.press("Scene35/n9");
             game.turnDials({{"n3", 2}, {"n4", 4}, {"n5", 1}, {"n6", 3}});
         }},
        {74, Key::Scene35BedBoxKeyCondition, 2,
         [](Game& game) {
             game.press({"Scene35/n9", "top/n7"});
         }},
        {75, Key::Scene35DiaryCondition, 1,
         [](Game& game) {
             game.press("Scene35/n7");
             game.use(tool::SmallKey, "top");
         }},
        {77, Key::Scene35GirlSaveCondition, 1,
         [](Game& game) {
             game.press("Scene35/n11");
             // Order 77 follows 76 in scene34, the step with the key of the chess box's key, so
             // the two must keep this sequence across the files.
             game.use(tool::TubeKey, "top");
         }},
    }};

}  // namespace
