/*
 * Plays scene 22 from its first step to its last and then probes the order of its puzzles. Things
 * that were taken are looked for again after a restart, which shows that taking them was saved.
 * The other tests resume partway, with just the keys and tools their step needs.
 */
#include "support/walkthrough.h"

namespace {

TEST_F(Play, Scene22GivesUpItsKeyDieselAndTablet) {
    Game& game = resume({"Scene22", {}, {tool::Wheel, tool::Knife, tool::Crowbar, tool::BoxButton}, 34});
    EXPECT_FALSE(game.reachable("Scene22/n12"));
    walkthrough::playScene(game);
    EXPECT_THAT(game.tools(), ElementsAre(tool::Diesel, tool::WoodenTag));
    for (const int hint : {34, 38, 39, 40, 43, 44}) EXPECT_TRUE(game.hintIsDone(hint)) << hint;

    Game& again = restart();
    EXPECT_TRUE(again.reachable("Scene22/n12"));
    EXPECT_FALSE(again.reachable("Scene22/n4"));
    again.press("Scene22/n5");
    for (const char* gone : {"top/n12", "top/n18", "top/bird01/n9"})
        EXPECT_FALSE(again.reachable(gone)) << gone;
    again.back();
    again.press({"Scene22/n8", "top/n2"});
    for (const char* gone : {"top/n7", "top/n8"}) EXPECT_FALSE(again.reachable(gone)) << gone;
}

TEST_F(Play, Scene22KeepsEachThingBehindTheStepBeforeIt) {
    Game& game = resume({"Scene22", {}, {tool::Knife, tool::Crowbar}, 34});
    game.press("Scene22/n5");
    EXPECT_FALSE(game.reachable("top/n13"));
    EXPECT_FALSE(game.reachable("top/bird01/n9"));
    game.back();

    game.press("Scene22/n8");
    EXPECT_FALSE(game.reachable("top/n2"));
    game.use(tool::Crowbar, "top/stone");
    game.press("top/n2");
    EXPECT_FALSE(game.reachable("top/n8"));
    // A plain tap and a short wait catch the banner while it shows. The two close-ups already open
    // must stay the only ones.
    game.tap("top/n7");
    game.wait(0.5);
    EXPECT_EQ(game.banner(), "缺少东西，没办法开启");
    EXPECT_EQ(game.closeUps().size(), 2u);
}

TEST_F(Play, Scene22LastDialComesRoundAfterEightTurns) {
    Game& game =
        resume({"Scene22", {{Key::Scene22StoneCondition, 1}, {Key::Scene22IronBoxCondition, 1}}, {}, 44});
    game.press({"Scene22/n8", "top/n2", "top/n7"});
    // Dial n6 gets 2 turns and later 6, eight in all, which brings it back to where it began. The
    // box therefore stays at 1, and the ninth turn counts like a first one and opens it.
    game.turnDials({{"n6", 2}, {"n2", 2}, {"n3", 4}, {"n4", 1}, {"n6", 6}});
    EXPECT_EQ(game.state(Key::Scene22IronBoxCondition), 1);
    game.press("top/n6");
    EXPECT_TRUE(game.reachable("top/n8"));
}

TEST_F(Play, Scene22QuittingAsTheCrowFliesLosesNoKey) {
    Game& game = resume({"Scene22", {{Key::Scene22CartCondition, 1}}, {tool::Knife}, 39});
    game.press("Scene22/n5");
    game.select(tool::Knife);
    game.tap("top/n13");
    // Ends the run while the crow is still in flight, before the key was picked up. After the
    // restart the key has to be waiting at n9.
    game.wait(2.5);

    Game& again = restart();
    again.press({"Scene22/n5", "top/bird01/n9"});
    EXPECT_THAT(again.tools(), ElementsAre(tool::OldKey));
}

}  // namespace
