/*
 * Plays the man's room, first as a whole up to the drawer's glue, then puzzle by puzzle with his
 * opening talk marked as heard. The drawer ties the room together, since it wants clues from three
 * puzzles here and one in Scene15. Places are opened as close-ups and left with back, so several
 * can be visited in one run.
 */
#include "support/walkthrough.h"

namespace {

// Takes the progress by value and appends to its keys, so a caller's own tools and keys survive
// alongside the finished talk.
Progress afterTheTalk(Progress progress = {}) {
    progress.scene = "Scene14";
    progress.keys.emplace_back(Key::Scene14TalkFinishCondition, 1);
    return progress;
}

TEST_F(Play, Scene14IsPlayedUntilTheDrawerGivesTheGlue) {
    Game& game = resume({.scene = "Scene14",
                         .keys = {{Key::Scene15FreezerCondition, 1}},
                         .tools = {{tool::Lighter, 3}, tool::Ice},
                         .hintsDone = 17});
    EXPECT_EQ(game.readTalk().size(), 10u);
    walkthrough::playScene(game);

    EXPECT_THAT(game.tools(),
                ElementsAre(tool::Lighter, tool::Knife, tool::Liquor, tool::BrushHead, tool::Glue));
    // Hint 21 is absent because it belongs to Scene15.
    for (const int hint : {17, 18, 19, 20, 22, 23, 24, 25}) EXPECT_TRUE(game.hintIsDone(hint)) << hint;

    // After a restart the emptied drawer opens no close-up, while the three dolls still tell their
    // colours.
    Game& again = restart();
    again.press("Scene14/n5");
    EXPECT_THAT(again.closeUps(), IsEmpty());
    for (const auto& [place, doll, colour] :
         {std::tuple("n9", "n15", "红色"), std::tuple("n12", "n9", "蓝色"),
          std::tuple("n4", "n37", "黄色")}) {
        again.press(std::string("Scene14/") + place);
        again.tap(std::string("top/") + doll);
        EXPECT_THAT(again.banner(), HasSubstr(colour));
        again.back();
    }
}

TEST_F(Play, Scene14NothingHiddenCanBeTappedEarly) {
    Game& game = resume(afterTheTalk());
    for (const auto& [place, secret] :
         {std::pair("n8", "n2"), {"n9", "n15"}, {"n11", "n2"}, {"n4", "n37"}, {"n12", "n9"}, {"n7", "n5"}}) {
        game.press(std::string("Scene14/") + place);
        EXPECT_FALSE(game.reachable(std::string("top/") + secret)) << place;
        game.back();
    }
}

TEST_F(Play, Scene14AColdPotLeavesTheIceInHand) {
    Game& game = resume(afterTheTalk({.tools = {tool::Ice}}));
    game.press("Scene14/n7");
    game.select(tool::Ice);
    game.tap("top");
    // The ice is refused with a banner and must not be spent, since it is needed once the pot is
    // hot.
    EXPECT_EQ(game.banner(), "现在放冰块好像没啥用");
    EXPECT_THAT(game.tools(), ElementsAre(tool::Ice));
}

TEST_F(Play, Scene14TheTelevisionNeedsPowerAndForgetsItsChannel) {
    Game& game = resume(afterTheTalk());
    game.press({"Scene14/n4", "top/n11"});
    EXPECT_EQ(game.find("top").page(), 0);

    game.press({"top/n9", "top/n10", "top/n11"});
    EXPECT_EQ(game.readTalk().size(), 2u);
    game.press({"top/n11", "top/n10"});
    EXPECT_EQ(game.find("top").page(), 2);
    EXPECT_FALSE(game.talk());

    game.back();
    game.press("Scene14/n4");
    // Page 1 is neither the dark set of page 0 nor the channel of page 2: the power is remembered
    // and the channel is not.
    EXPECT_EQ(game.find("top").page(), 1);
}

TEST_F(Play, Scene14TheRingsOpenInAnyOrderAfterAReset) {
    Game& game = resume(afterTheTalk());
    game.press({"Scene14/n11", "top/n3", "top/n4", "top/n6", "top/n9"});
    // The loop alternates five presses of each ring, and two more of n4 follow, making five and
    // seven. After the sixth n4 the cupboard is still shut, and the seventh opens it. The presses
    // before the loop are the false start that the reset clears.
    for (int pair = 0; pair < 5; ++pair) game.press({"top/n6", "top/n4"});
    game.press("top/n4");
    EXPECT_EQ(game.state(Key::Scene14CupboardCondition), 0);
    game.press("top/n4");
    EXPECT_TRUE(game.reachable("top/n2"));
}

TEST_F(Play, Scene14TheDrawerWantsEachOfItsFourClues) {
    const std::vector<SaveKey> clues{Key::Scene14PictureCondition, Key::Scene14CookingBenchCondition,
                                     Key::Scene14TvGameSuccessCondition, Key::Scene15FreezerCondition};
    for (const SaveKey& missing : clues) {
        Progress progress;
        // Comparing addresses within the one list picks out the missing clue, giving it 0 and the
        // other three 1. The drawer gets the same turns in each of the four rounds, so nothing but
        // that clue differs.
        for (const SaveKey& clue : clues) progress.keys.emplace_back(clue, &clue != &missing);
        Game& game = resume(afterTheTalk(progress));
        game.press("Scene14/n5");
        game.turnDials({{"n1", 4}, {"n3", 1}, {"n4", 3}, {"n5", 2}});
        EXPECT_THAT(game.tools(), IsEmpty()) << missing.name;
    }
}

}  // namespace
