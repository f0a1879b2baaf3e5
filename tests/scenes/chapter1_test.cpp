/*
 * Plays the first chapter's steps from 3 to 32 and checks the hint, tools and reachable place they
 * leave.
 */
#include "support/walkthrough.h"

TEST_F(Play, Chapter1RunsFromTheArchwayToTheBrokenSeal) {
    Game& game = resume({.scene = "Scene10", .hintsDone = 3});
    walkthrough::play(game, 3, 32);
    EXPECT_EQ(game.currentHint(), 33);
    EXPECT_THAT(game.tools(), ElementsAre(tool::Hammer, tool::Lighter, tool::Knife));
    EXPECT_TRUE(game.reachable("Scene12/n12"));
}
