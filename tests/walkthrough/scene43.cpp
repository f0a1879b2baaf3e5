/*
 * Plays the golden room, with the treasure box's rings as its main puzzle. openBoardWithBeads()
 * brings the board up with both beads in place, and the turns in kTurns are then pressed in their
 * listed order. The clock at 96 follows the same idea: parts that are already in place are left
 * out, so a step can begin from a half-finished state.
 */
#include "support/walkthrough.h"

namespace {

/// The turns that the hint lists: the ring, and so many steps clockwise.
constexpr std::pair<int, int> kTurns[] = {
    {1, 2},  {3, 2},  {2, 8}, {1, -3}, {3, 2},  {2, 5},  {1, -5}, {3, 3}, {2, -2}, {3, 3}, {2, -4},
    {1, -3}, {2, -2}, {3, 1}, {2, 1},  {1, -4}, {2, -1}, {1, 4},  {2, 1}, {3, 1},  {1, 6}, {2, -4},
};

void openBoardWithBeads(Game& game) {
    game.press({"Scene43/n6", "top/n1"});
    // The saved state tells whether a bead is in already. Each is checked by itself, so with only
    // the red one placed just the blue one is used.
    if (!game.state(Key::Scene43TreasureBoxRedBallCondition)) game.use(tool::RedBead, "top");
    if (!game.state(Key::Scene43TreasureBoxBlueBallCondition)) game.use(tool::BlueBead, "top");
}

const walkthrough::Scene goldenRoom{
    "Scene43",
    {{"Scene42", "n15"}, {"Scene44", "n6"}},
    {
        {82, Key::Scene43KnifeCondition, 2,
         [](Game& game) {
             game.press({"Scene43/n6", "top/n2"});
         }},
        {83, Key::Scene43GoldmanRedgemstoneCondition, 2,
         [](Game& game) {
             game.press("Scene43/n2");
             game.use(tool::File, "top/n1");
         }},
        {84, Key::Scene43GoldFlowerBlueBallCondition, 2,
         [](Game& game) {
             game.press({"Scene43/n5", "top/n3"});
         }},
        {84.5, Key::Scene43PictureGetClueCondition, 1, [](Game& game) { game.press("Scene43/n9"); }},
        {85, Key::Scene43TreasureBoxCondition, 1,
         [](Game& game) {
             openBoardWithBeads(game);
             // The sign picks the button and the size gives the number of presses: {1, -3} presses
             // top/group1nibtn three times, {2, 8} presses top/group2shunbtn eight times.
             for (const auto& [ring, steps] : kTurns)
                 game.press("top/group" + std::to_string(ring) + (steps > 0 ? "shunbtn" : "nibtn"),
                            std::abs(steps));
         },
         [](Game& game) {
             // The second function needs the same board but presses n75 instead of going through
             // the turns.
             openBoardWithBeads(game);
             game.press("top/n75");
         }},
        {93, Key::Scene43pictureCondition, 1,
         [](Game& game) {
             game.press("Scene43/n9");
             game.use(tool::Coin, "top/n3");
         }},
        {96, Key::Scene43ClockCondition, 1,
         [](Game& game) {
             game.press({"Scene43/n10", "top/n4"});
             // Both hands have to be on the clock before the dials named long and short are
             // turned.
             if (!game.state(Key::Scene43ClockLongPointerCondition)) game.use(tool::LongHand, "top");
             if (!game.state(Key::Scene43ClockShortPointerCondition)) game.use(tool::ShortHand, "top");
             game.turnDials({{"long", 3}, {"short", 8}});
         }},
    }};

}  // namespace
