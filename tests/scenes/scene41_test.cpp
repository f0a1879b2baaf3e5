/*
 * Plays Scene41 from saved progress and checks what its close-ups show, give out and remember.
 * Each test hands resume just the keys, tools and finished hints it starts from, drives the scene
 * by node path, and reads back banners, talk, sounds, tools or keys. Paths under "top" are used
 * once a press has opened something, so the order of presses matters. Where a result must outlive
 * quitting, the test calls restart and carries on with the game that returns.
 */
#include "support/walkthrough.h"

namespace {

constexpr const char* kClueMissing = "好像还缺了点什么线索，先去找找吧";

TEST_F(Play, Scene41DiaryTurnsBothWaysAndIsRemarkedOnOnce) {
    Game& game = resume({.scene = "Scene41", .hintsDone = 78});
    game.open("Scene41/n0");
    game.press({"top/n2", "top/n18"});
    EXPECT_TRUE(game.hintIsDone(78));
    EXPECT_FALSE(game.reachable("top/n6"));

    // These four presses bring the remark the first time. The same four at the end of the test
    // must bring no talk, so the remark does not repeat when the reader passes that place again.
    game.press("top/n17", 4);
    EXPECT_THAT(game.readTalk(), ElementsAre(HasSubstr("养魂棺")));
    // Reaching n6 depends on the page: it is out of reach after the first n18, in reach after this
    // run, and out of reach again two n18 presses later.
    game.press({"top/n17", "top/n18", "top/n18", "top/n6"});
    EXPECT_THAT(game.find("top/n4").text(), HasSubstr("护魂液"));
    game.press("top");
    EXPECT_TRUE(game.find("top/page2").visible());
    EXPECT_FALSE(game.find("top/page1").visible());

    game.press("top/n18", 2);
    EXPECT_FALSE(game.reachable("top/n6"));
    game.press("top/n17", 4);
    EXPECT_FALSE(game.talk());
}

TEST_F(Play, Scene41ArmLowersTheBoxWithTheHammerOnTop) {
    Game& game = resume({.scene = "Scene41", .tools = {tool::CarvedArm}, .hintsDone = 80});
    // Taken before the arm is used, as the starting height. Screen y grows downward, so the
    // lowered box has the larger y, and the margin of 200 below rules out a slight shift.
    const float high = game.find("Scene41/n1").position().y;
    game.tap("Scene41/n1");
    EXPECT_EQ(game.banner(), "太高了，够不着");

    game.press("Scene41/n8");
    game.use(tool::CarvedArm, "top/n8");
    EXPECT_THAT(game.closeUps(), IsEmpty());
    const float low = game.find("Scene41/n1").position().y;
    EXPECT_GT(low, high + 200);

    Game& again = restart();
    // The lowered position has to come from the saved progress, since the arm is not used again
    // after the restart.
    EXPECT_FLOAT_EQ(again.find("Scene41/n1").position().y, low);
    again.press("Scene41/n1");
    EXPECT_FALSE(again.reachable("top/n4"));
    again.open("top/n3");
    EXPECT_THAT(again.tools(), ElementsAre(tool::Sledgehammer));
    EXPECT_EQ(again.currentHint(), 81);
}

TEST_F(Play, Scene41LocksStayShutWhileAnyClueIsUnseen) {
    // Compared with the last test in this file, Scene43pictureCondition and
    // Scene45CoffinGetClueCondition are left out. Both locks tried below must stay shut.
    Game& game = resume({.scene = "Scene41",
                         .keys = {{Key::Scene41CeilBoxCondition, 1},
                                  {Key::Scene43ClockCondition, 1},
                                  {Key::Scene43PictureGetClueCondition, 1},
                                  {Key::Scene42HoleGetClueCondition, 1}}});
    game.press({"Scene41/n10", "top/n41"});
    EXPECT_THAT(game.takeSounds(), Contains(HasSubstr("shock")));
    EXPECT_EQ(game.readTalk().size(), 1u);
    EXPECT_EQ(game.find("top/n41/n0/n32").url(), "ui://changjing4-1/yellow-0");
    game.tap("top/n40");
    EXPECT_EQ(game.banner(), kClueMissing);
    game.settle();
    game.turnDials({{"n40", 3}, {"n41", 3}, {"n42", 1}});
    // Shows that the turns went through, so n4 is out of reach because of the clues and not
    // because the wheels stood still.
    EXPECT_EQ(game.find("top/n40/n0/n32").url(), "ui://changjing4-1/red-4");
    EXPECT_FALSE(game.reachable("top/n4"));

    game.back();
    game.press({"Scene41/n1", "top/n5"});
    game.turnDials({{"n11", 4}, {"n14", 5}, {"n15", 1}});
    // The key keeps the value 1 it was seeded with, although the wheels were turned.
    EXPECT_EQ(game.state(Key::Scene41CeilBoxCondition), 1);
}

TEST_F(Play, Scene41SymbolWheelsStopAtTheirEnds) {
    Game& game = resume({.scene = "Scene41",
                         .keys = {{Key::Scene41CeilBoxCondition, 1},
                                  {Key::Scene43ClockCondition, 1},
                                  {Key::Scene43pictureCondition, 1},
                                  {Key::Scene44GrassPartCondition, 2},
                                  {Key::Scene44FlowerPartCondition, 2}}});
    game.press({"Scene41/n1", "top/n5"});
    // Surplus turns are deliberate: n11 gets 3 here and 3 presses below, 6 together, and n14 gets
    // 7, against 4 and 5 in the test above. A wheel that stops at its end swallows the surplus,
    // while one that wrapped round would land elsewhere.
    game.turnDials({{"n13", 2}, {"n15", 1}, {"n14", 7}, {"n11", 3}, {"n10", 2}});
    EXPECT_EQ(game.find("top/n1/n1/n8").url(), "ui://changjing4-1/2117-07");
    game.press("top/n11", 3);

    // The wheels' own close-up has closed by itself, which leaves just the box.
    EXPECT_THAT(game.closeUps(), ElementsAre("CJ4-1_Component_2116_lv02"));
    EXPECT_FALSE(game.reachable("top/n5"));
    game.press({"top/n4", "CheckToolView/n2"});
    EXPECT_THAT(game.readTalk(), ElementsAre(HasSubstr("护魂液")));
}

TEST_F(Play, Scene41GrinderKeepsTheLeafUntilThePetalComes) {
    Game& game = resume({.scene = "Scene41", .tools = {tool::SoulPetal, tool::OneLeaf}, .hintsDone = 98});
    EXPECT_FALSE(game.find("Scene41/n9/leaf").visible());
    game.press("Scene41/n9");
    game.use(tool::OneLeaf, "top");
    EXPECT_TRUE(game.find("Scene41/n9/leaf").visible());

    // The leaf goes in before the restart and the petal after it, so a half-filled grinder must be
    // saved. Inside the close-up n8 stands for the leaf and n7 for the petal, told apart by alpha.
    Game& again = restart();
    EXPECT_TRUE(again.find("Scene41/n9/leaf").visible());
    EXPECT_FALSE(again.find("Scene41/n9/petal").visible());
    again.press("Scene41/n9");
    EXPECT_EQ(again.find("top/n8").alpha(), 1);
    EXPECT_EQ(again.find("top/n7").alpha(), 0);
    again.use(tool::SoulPetal, "top");
    EXPECT_THAT(again.tools(), ElementsAre(tool::GroundPowder));
    EXPECT_TRUE(again.hintIsDone(98));
    for (const auto each : {"Scene41/n9/leaf", "Scene41/n9/petal"})
        EXPECT_FALSE(again.find(each).visible()) << each;
    // Leaving and reopening shows that the leaf was used up and is not drawn back in from the
    // save.
    again.back();
    again.press("Scene41/n9");
    EXPECT_EQ(again.find("top/n8").alpha(), 0);
}

TEST_F(Play, Scene41GivesEverythingOnceTheCluesAreSeen) {
    Game& game = resume({.scene = "Scene41",
                         .keys = {{Key::Scene43ClockCondition, 1},
                                  {Key::Scene43pictureCondition, 1},
                                  {Key::Scene43PictureGetClueCondition, 1},
                                  {Key::Scene42HoleGetClueCondition, 1},
                                  {Key::Scene45CoffinGetClueCondition, 1}},
                         .tools = {tool::CarvedArm, tool::SoulPetal, tool::OneLeaf},
                         .hintsDone = 78});
    // The bound lies just short of hint 92, so that hint is still open when the call returns. The
    // second call has no bound and plays the rest.
    walkthrough::playScene(game, 91.9);
    EXPECT_FALSE(game.hintIsDone(92));
    walkthrough::playScene(game);
    // ElementsAre wants the exact list, so this also proves that the arm, the petal and the leaf
    // were spent.
    EXPECT_THAT(game.tools(), ElementsAre(tool::Sledgehammer, tool::LongHand, tool::Coin, tool::RootlessWater,
                                          tool::GroundPowder));
    for (int hint : {78, 80, 92, 97, 98}) EXPECT_TRUE(game.hintIsDone(hint)) << hint;
}

}  // namespace
