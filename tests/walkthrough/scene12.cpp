/*
 * Registers Scene12, which links Scene11, Scene13 and Scene21, with steps that range from order 4
 * to 32. Most open a hotspot and use a tool in its close-up; the tile puzzle is either solved by
 * sortTiles or passed by its skip.
 */
#include "support/walkthrough.h"

namespace {

using walkthrough::use;

std::string tile(int number) {
    // Tiles 0 to 11 are the children n2 to n13.
    return "top/n" + std::to_string(number + 2);
}

/// Brings each tile home in turn, by exchanging it with the one that lies in its slot.
void sortTiles(Game& game) {
    // Tiles below `home` are already settled, so only later ones can lie in its slot. If none
    // does, the tile is home and nothing is pressed.
    for (int home = 0; home < 12; ++home)
        for (int other = home + 1; other < 12; ++other) {
            // The puzzle lies in a second close-up over the desk's. Once that has closed, there
            // are no tiles left to look up.
            if (game.closeUps().size() < 2) return;
            if (game.find(tile(other)).tags().indexnow != home) continue;
            game.press(tile(home));
            game.press(tile(other));
        }
}

const walkthrough::Scene gate{
    "Scene12",
    {{"Scene11", "n15"}, {"Scene13", "n11"}, {"Scene21", "n12"}},
    {
        {4, Key::Scene12LedgerFirstClickCondition, 1,
         [](Game& game) {
             game.press({"Scene12/n4", "top/n4"});
         }},
        {4.5, Key::Scene12BoxCondition, 1,
         [](Game& game) {
             game.press({"Scene12/n6", "top/n6"});
             game.turnDials({{"n4", 1}, {"n5", 4}, {"n6", 6}, {"n7", 4}});
         }},
        {5, Key::Scene12BoxHammerCondition, 2, use(tool::WoodenHandle, "Scene12/n6", "top/n9")},
        {6, Key::Scene12LadderGlassCondition, 1, use(tool::Hammer, "Scene12/n9", "top/n2")},
        {7, Key::Scene12DoorCondition, 1, use(tool::GlassShard, "Scene12/n2", "top")},
        {8.5, Key::Scene12DeskDonationCondition, 1,
         [](Game& game) {
             game.press({"Scene12/n4", "top/n6"});
             game.use(tool::WoodBlock, "top");
         }},
        {9, Key::Scene12DeskDonationCondition, 2,
         [](Game& game) {
             game.press({"Scene12/n4", "top/n6"});
             sortTiles(game);
         },
         [](Game& game) {
             game.press({"Scene12/n4", "top/n6", "top/n19"});
         }},
        {32, Key::Scene12SealExistCondition, 2,
         [](Game& game) {
             game.press("Canvas/FengYin02(Clone)");
             game.select(tool::Talisman);
             game.press("top");
         }},
    }};

}  // namespace
