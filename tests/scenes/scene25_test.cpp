/*
 * Plays scene 25 with the censer's key from scene 24 at 2, and again at 1 to see what stays shut.
 * The first run also restarts to check that taken tools do not come back.
 */
#include "support/walkthrough.h"

namespace {

TEST_F(Play, Scene25TheBoatAndTheRiverGiveUpTheirTools) {
    Game& game = resume({.scene = "Scene25", .keys = {{Key::Scene24CenserCondition, 2}}});
    walkthrough::playScene(game);
    EXPECT_TRUE(game.hintIsDone(49));
    EXPECT_THAT(game.tools(), ElementsAre(tool::Pole, tool::Shovel, tool::Crank, tool::BarrelOfWater));

    Game& again = restart();
    EXPECT_FALSE(again.reachable("Scene25/n2"));
    again.press({"Scene25/n1", "top/n1/n8"});
    EXPECT_EQ(again.closeUps().size(), 1u);
    for (const auto gone : {"top/n1/n6", "top/n1/n7", "top/n1/n8/n10"})
        EXPECT_FALSE(again.reachable(gone)) << gone;
}

TEST_F(Play, Scene25UnlitIncenseIsNoClueAndBareHandsDrawNoWater) {
    // At 1 the incense is not yet lit, so it gives no clue to the box.
    Game& game = resume({.scene = "Scene25", .keys = {{Key::Scene24CenserCondition, 1}}});
    game.press({"Scene25/n5", "top"});
    EXPECT_THAT(game.tools(), IsEmpty());
    game.back();

    game.press("Scene25/n1");
    EXPECT_FALSE(game.reachable("top/n1/n8/n10"));
    game.press("top/n1/n8");
    game.tap("top/n9");
    EXPECT_EQ(game.banner(), "好像还缺了点什么线索，先去找找吧");
    game.settle();
    // Without the clue the dials do not even move: n9 stays at frame 0 and the box's key at 0.
    game.turnDials({{"n5", 3}, {"n6", 2}, {"n7", 4}, {"n8", 1}, {"n9", 4}});
    EXPECT_EQ(game.find("top/n9/n0").frame(), 0);
    EXPECT_EQ(game.state(Key::Scene25BoatBoxCondition), 0);
}

}  // namespace
