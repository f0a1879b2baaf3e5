/*
 * Plays the old gate from order 56 to 64, in turns with scene31 and scene33. Two small helpers
 * open a node and then either use a tool on the view or turn its wheels. The box on n9 must get
 * its button at 60.3 before the wheels are turned at 60.6, and 61 presses n4 in the same view
 * after that.
 */
#include "support/walkthrough.h"

namespace {

// The tool goes to the view as a whole, so the hotspot has to be pressed first to bring it up.
void useIn(Game& game, const char* hotspot, int tool) {
    game.press(hotspot);
    game.use(tool, "top");
}

void turnWheels(Game& game) {
    game.press("Scene32/n9");
    // All three wheels get the number 4.
    game.turnDials({{"n6", 4}, {"n8", 4}, {"n7", 4}});
}

const walkthrough::Scene oldGate{
    "Scene32",
    {{"Scene31", "n23"}, {"Scene33", "n22"}},
    {
        {56, Key::Scene32RedPacketCondition, 2, [](Game& game) { game.press("Scene32/n12"); }},
        {58, Key::Scene32DoorCondition, 1, [](Game& game) { useIn(game, "Scene32/n11", tool::RedPacket); }},
        {59.5, Key::Scene32LandCondition, 1, [](Game& game) { useIn(game, "Scene32/n4", tool::Spade); }},
        {60, Key::Scene32LandButtonCondition, 2,
         [](Game& game) {
             game.press({"Scene32/n4", "top/n4"});
         }},
        {60.3, Key::Scene32BoxCondition, 1, [](Game& game) { useIn(game, "Scene32/n9", tool::Button); }},
        {60.6, Key::Scene32BoxCondition, 2, turnWheels,
         [](Game& game) {
             game.press({"Scene32/n9", "top/n13"});
         }},
        {61, Key::Scene32BoxRopeCondition, 2,
         [](Game& game) {
             game.press({"Scene32/n9", "top/n4"});
         }},
        {63.5, Key::Scene32LadderCondition, 1, [](Game& game) { game.use(tool::Ladder, "Scene32/n18"); }},
        {64, Key::Scene32KeyCondition, 2, [](Game& game) { game.press("Scene32/n1"); }},
    }};

}  // namespace
