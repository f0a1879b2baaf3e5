/*
 * Plays on from the first chapter through the third and checks that its hints are done, its tools
 * used up and the fourth chapter's talk made ready.
 */
#include "support/walkthrough.h"

TEST_F(Play, Chapter3RunsFromTheVillageEntranceToTheRescueAndOpensChapter4) {
    // Chapter 4 opens only on the formation that chapter 2 leaves behind.
    Game& game = resume({.scene = "Scene10", .hintsDone = 3});
    walkthrough::play(game, 3, 53);
    ASSERT_EQ(game.scene(), "Scene31");

    bool sawTheEndCard = false;
    // The card is no longer awaited once play() returns, so each frame is watched for it.
    game.onFrame = [&] { sawTheEndCard |= game.isOpen("SectionEnd"); };
    walkthrough::play(game, 53, 77);
    game.onFrame = {};

    EXPECT_TRUE(sawTheEndCard);
    for (int hint = 0; hint <= 77; ++hint) EXPECT_TRUE(game.hintIsDone(hint)) << hint;
    for (const int id : game.tools())
        EXPECT_LT(id, tool::WritingBrush) << "a tool of this chapter is left over";
    EXPECT_EQ(game.scene(), "Scene21");
    EXPECT_EQ(game.state(Key::Scene21FourthChapterStartTalkPlayCondition), 1);
}
