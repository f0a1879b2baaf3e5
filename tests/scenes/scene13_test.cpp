/*
 * Starts Scene13 from saved keys at different stages of its puzzles, so that each test plays just
 * the steps it is about. Keys carry the order of events between scenes: what was solved in Scene12
 * unlocks the toolbox, and what was heard in Scene14 decides where the open door leads. Some tests
 * restart the game to check that progress was saved in time.
 */
#include "story/chapter1/yard.h"
#include "support/walkthrough.h"

namespace {

// Bucket, fire and lid are already dealt with here, so the machine takes turns of the crank at
// once.
const Progress kReadyToCrank{.scene = "Scene13",
                             .keys = {{Key::Scene13PopcornmachineBucketCondition, 1},
                                      {Key::Scene13PopPopcornmachineFireWoodCondition, 2},
                                      {Key::Scene13PopcornmachineCloseCondition, 2}}};

TEST_F(Play, Scene13IsPlayedUntilTheManOpensHisDoor) {
    Game& game = resume({.scene = "Scene13",
                         .keys = {{Key::Scene12DeskDonationCondition, 2}},
                         .tools = {tool::BambooTube, tool::Firewood},
                         .hintsDone = 8});
    EXPECT_FALSE(game.reachable("Scene13/n14"));
    walkthrough::playScene(game);

    EXPECT_EQ(game.scene(), "Scene14");
    EXPECT_THAT(game.tools(), ElementsAre(tool::WoodBlock, tool::Lighter, tool::Saw));
    EXPECT_THAT(game.takeSounds(),
                testing::IsSupersetOf({HasSubstr("pelq3"), HasSubstr("popcornboom"), HasSubstr("opendoor")}));
    // Hints 9 and 11 are left out because they belong to other scenes: 9 is the tile desk of
    // Scene12 and 11 is met in Scene11.
    for (const int hint : {8, 10, 12, 13, 14, 15, 16}) EXPECT_TRUE(game.hintIsDone(hint)) << hint;
}

TEST_F(Play, Scene13TheWindowSpeaksOfCallingOnlyOnceHeHasCalledAtTheDoor) {
    using namespace story::yard;
    for (const bool calledFirst : {false, true}) {
        // Each pass resumes afresh, so a knock in one pass cannot colour the other.
        Game& game = resume({.scene = "Scene13"});
        if (calledFirst) {
            game.press("Scene13/n3");
            EXPECT_THAT(game.readTalk(), Contains(knocking.front().text));
            game.back();
        }
        game.press("Scene13/n1");
        const Talk& expected = calledFirst ? shadowAtTheWindow : shadowBeforeKnocking;
        EXPECT_THAT(game.readTalk(), ElementsAre(expected[0].text, expected[1].text)) << calledFirst;
    }
}

TEST_F(Play, Scene13TheOpenDoorLeadsToTheManUntilHeHasBeenHeard) {
    // Two saved states times two ways through the door make four runs. Both ways must agree:
    // Scene14 while the talk there is unheard, Scene15 afterwards.
    for (const auto& [heard, room] : {std::pair(0, "Scene14"), std::pair(1, "Scene15")})
        for (const char* way : {"Scene13/n3", "Scene13/n14"}) {
            Game& game = resume(
                {.scene = "Scene13",
                 .keys = {{Key::Scene13DoorHoleCondition, 3}, {Key::Scene14TalkFinishCondition, heard}}});
            game.press(way);
            EXPECT_EQ(game.scene(), room) << way;
        }
}

TEST_F(Play, Scene13TheToolboxStaysShutUntilTheDonationBoxIsOpen) {
    // The key is at 1, which is the desk with its block in but its tiles unsolved. The toolbox
    // wants the next stage, 2.
    Game& game = resume({.scene = "Scene13", .keys = {{Key::Scene12DeskDonationCondition, 1}}});
    game.press("Scene13/n2");
    EXPECT_FALSE(game.reachable("top/n4") || game.reachable("top/n5"));
    game.press("top/n3");
    game.tap("top/n3");
    EXPECT_THAT(game.banner(), HasSubstr("线索"));
    game.turnDials({{"n4", 2}, {"n5", 3}, {"n6", 4}});
    EXPECT_EQ(game.state(Key::Scene13ToolBoxCondition), 0);
}

TEST_F(Play, Scene13TheFireNeedsBucketThenWoodAndThePeppersMayComeLast) {
    Game& game = resume(
        {.scene = "Scene13",
         .tools = {
             {tool::Lighter, 4}, tool::Firewood, tool::IronBucket, tool::GreenPepper, tool::RedPepper}});
    game.press("Scene13/n8");
    // Wood before the bucket is refused and stays in hand, the bucket goes in, and the lighter
    // finds nothing to light. That is why the key is still 0 and the wood can be used again below.
    for (const int early : {tool::Firewood, tool::IronBucket, tool::Lighter}) game.use(early, "top/n11");
    EXPECT_EQ(game.state(Key::Scene13PopPopcornmachineFireWoodCondition), 0);

    game.use(tool::Firewood, "top/n11");
    game.use(tool::Lighter, "top/n11");
    game.use(tool::GreenPepper, "top/n1");
    // One pepper is not enough; the second one frees the crank.
    EXPECT_FALSE(game.reachable("top/n6"));
    game.use(tool::RedPepper, "top/n1");
    EXPECT_TRUE(game.reachable("top/n6"));
    EXPECT_EQ(game.find("Scene13/n8").page(), 3);
    EXPECT_THAT(game.tools(), ElementsAre(tool::Lighter));
}

TEST_F(Play, Scene13OneTurnTooManyStartsTheCountAgainAndAHastyOneIsIgnored) {
    Game& game = resume(kReadyToCrank);
    game.press({"Scene13/n8", "top/n5"});
    // Three turns of n6 are wanted, so the fourth spoils the count. It also wipes the earlier turn
    // of n5, which needs all five again below.
    game.press("top/n6", 4);
    EXPECT_THAT(game.readTalk(), ElementsAre(HasSubstr("从头")));

    game.press("top/n6", 2);
    // A tap does not wait for the turn to end, so the press after it comes too soon and is
    // dropped. Were it counted, it would be a fourth turn and start the count again.
    game.tap("top/n6");
    game.press("top/n6");
    game.press("top/n5", 4);
    EXPECT_THAT(game.tools(), IsEmpty());
    game.press("top/n5");
    EXPECT_THAT(game.tools(), ElementsAre(tool::PopcornMachine));
}

TEST_F(Play, Scene13QuittingJustAfterTheLastTurnDoesNotLoseTheMachine) {
    Game& game = resume(kReadyToCrank);
    game.press("Scene13/n8");
    game.press("top/n5", 5);
    game.press("top/n6", 2);
    game.tap("top/n6");
    // Half a second is too short for the machine to finish. The completed count must already be
    // saved by then, for the restarted game to hand over the machine.
    game.wait(0.5);

    Game& again = restart();
    walkthrough::play(again, 15, 15);
    EXPECT_THAT(again.tools(), ElementsAre(tool::PopcornMachine));
}

}  // namespace
