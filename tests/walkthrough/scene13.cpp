/*
 * Registers Scene13 and its chain of steps, in which things taken here or elsewhere are used on
 * the door and the machine. Several steps share a key and differ in the state they wait for, so
 * one hotspot is visited repeatedly as its state rises. Their order matters: a tool has to be in
 * hand before the step that uses it.
 */
#include "support/walkthrough.h"

namespace {

using walkthrough::use;

auto take(const char* hotspot, const char* item) {
    return [=](Game& game) {
        game.open(hotspot);
        game.open(item);
    };
}

/// The two peppers go into the machine in either order: this puts in whichever is still in hand.
void addPepper(Game& game) {
    // Serves steps 11.6 and 12. With both peppers in hand the red one goes first; the next call no
    // longer finds it and takes the green. A saved game with only one left works the same way.
    const auto held = game.tools();
    const bool red = std::ranges::find(held, tool::RedPepper) != held.end();
    use(red ? tool::RedPepper : tool::GreenPepper, "Scene13/n8", "top/n1")(game);
}

// Scene14 and Scene15 both lie behind n14; goTo checks where it has arrived and plans again from
// there.
const walkthrough::Scene yard{
    "Scene13",
    {{"Scene12", "n13"}, {"Scene14", "n14"}, {"Scene15", "n14"}},
    {
        {7.5, Key::Scene13DoorUmbrellaCondition, 2, take("Scene13/n3", "top/n1")},
        {8, Key::Scene13DoorHoleCondition, 1, use(tool::Umbrella, "Scene13/n3", "top/n7")},
        {9.5, Key::Scene13ToolBoxCondition, 1,
         [](Game& game) {
             game.press({"Scene13/n2", "top/n3"});
             game.turnDials({{"n3", 1}, {"n4", 2}, {"n5", 3}, {"n6", 4}});
         }},
        {9.8, Key::Scene13ToolBoxLighterCondition, 2, take("Scene13/n2", "top/n5")},
        {10, Key::Scene13ToolBoxSawCondition, 2, take("Scene13/n2", "top/n4")},
        {11.2, Key::Scene13RedPepperCondition, 2, take("Scene13/n20", "top/n1")},
        {11.4, Key::Scene13GreenPepperCondition, 2, take("Scene13/n20", "top/n2")},
        {11.6, Key::Scene13PopcornmachineCloseCondition, 1, addPepper},
        {12, Key::Scene13PopcornmachineCloseCondition, 2, addPepper},
        {12.5, Key::Scene13BucketCondition, 2, [](Game& game) { game.open("Scene13/n7"); }},
        {13, Key::Scene13PopcornmachineBucketCondition, 1, use(tool::IronBucket, "Scene13/n8", "top/n11")},
        {13.5, Key::Scene13PopPopcornmachineFireWoodCondition, 1,
         use(tool::Firewood, "Scene13/n8", "top/n11")},
        {14, Key::Scene13PopPopcornmachineFireWoodCondition, 2, use(tool::Lighter, "Scene13/n8", "top/n11")},
        {15, Key::Scene13PopcornmachineMakeSmokeFinishCondition, 1,
         [](Game& game) {
             game.press("Scene13/n8");
             game.press("top/n6", 3);
             game.press("top/n5", 5);
         }},
        {15.5, Key::Scene13DoorHoleCondition, 2, use(tool::BambooTube, "Scene13/n3", "top/n7")},
        {16, Key::Scene13DoorHoleCondition, 3, use(tool::PopcornMachine, "Scene13/n3", "top/n7")},
    }};

}  // namespace
