/*
 * Checks the four statues of the hall in Scene45 and the coffin they raise. Each statue has its
 * own puzzle, swipes, dials, teeth or cards, and may wait for a clue or a part. The tests seed the
 * statues already solved through inHall, solve or fail the next one, and use restart to see that
 * lights, coffin and half-done steps are kept.
 */
#include "support/walkthrough.h"

namespace {

constexpr const char* kClueMissing = "好像还缺了点什么线索，先去找找吧";
// Screen y grows downward, so an upward swipe has a negative y.
constexpr Vec2 kUp{0, -120}, kDown{0, 120}, kLeft{-120, 0}, kRight{120, 0};

// Sets each flag to 1, so a key that needs another value cannot be passed this way. The entry talk
// counts as heard.
Progress inHall(std::initializer_list<SaveKey> flags, std::vector<HeldTool> tools = {}) {
    Progress progress{.scene = "Scene45", .tools = std::move(tools), .hintsDone = 87};
    progress.keys.emplace_back(Key::Scene45FirstEnterTalkCondition, 1);
    for (const SaveKey flag : flags) progress.keys.emplace_back(flag, 1);
    return progress;
}

// Lets the game settle after each swipe, so one is finished before the next begins. Tests that
// need a swipe to overlap with its judging call drag and wait themselves.
void swipe(Game& game, std::initializer_list<Vec2> swipes) {
    for (const Vec2 by : swipes) {
        game.drag("top/n1", by);
        game.settle();
    }
}

TEST_F(Play, Scene45EyeWantsTheOtherStatuesSeenAndForgetsAWrongCode) {
    // Two of the other three statues count as seen. The third, zhu-03, is left out here and
    // visited further down.
    Game& game =
        resume(inHall({Key::Scene45ColumnnuFirstClickCondition, Key::Scene45ColumnaiFirstClickCondition}));
    game.press({"Scene45/zhu-01", "top/n1"});
    game.drag("top/n1", kDown);
    game.wait(0.8);
    EXPECT_EQ(game.banner(), kClueMissing);
    // With the first swipe this makes down, left, left, right, the very code that succeeds at the
    // end of the test. It fails here because a statue is still unseen.
    swipe(game, {kLeft, kLeft, kRight});
    EXPECT_EQ(game.state(Key::Scene45ColumnxiCondition), 0);

    game.tidyUp();
    game.press("Scene45/zhu-03");
    game.back();
    game.press({"Scene45/zhu-01", "top/n1"});
    // Down, left, left, up is wrong in its last step. The wrong code must be dropped as a whole,
    // so the next swipes count from the first place again.
    swipe(game, {kDown, kLeft, kLeft});
    game.drag("top/n1", kUp);
    game.wait(0.8);
    EXPECT_EQ(game.banner(), "好像不是这么摆弄的，再试试吧");

    // A diagonal counts as vertical. A nudge adds nothing, even if its judge falls within the next swipe.
    swipe(game, {{90, 90}, kLeft});
    game.drag("top/n1", {20, 0});
    game.wait(0.55);
    swipe(game, {{-200, 0}});
    game.drag("top/n1", {20, 0});
    // Empties the recorded sounds, so the count below covers just the last swipe. That swipe
    // completes down, left, left, right, the nudges having added nothing.
    game.takeSounds();
    swipe(game, {kRight});
    EXPECT_EQ(std::ranges::count(game.takeSounds(), "lightball"), 1);
    EXPECT_THAT(game.readTalk(), ElementsAre(HasSubstr("机关"), HasSubstr("剩下三尊")));
    EXPECT_THAT(game.closeUps(), IsEmpty());

    Game& again = restart();
    EXPECT_TRUE(again.find("Scene45/light_red").visible());
    EXPECT_FALSE(again.find("Scene45/light_green").visible());
    again.press({"Scene45/guancai", "Scene45/zhu-01", "top/n1"});
    EXPECT_THAT(again.closeUps(), ElementsAre("CJ4-5_Component_2140_lv02"));
}

TEST_F(Play, Scene45DialsAndTeethStayShutWithoutTheirClues) {
    Game& game = resume(inHall({}));
    game.press({"Scene45/zhu-02", "top/n1"});
    game.turnDials({{"n2", 3}, {"n3", 5}, {"n4", 1}, {"n5", 6}});
    EXPECT_EQ(game.state(Key::Scene45ColumnnuCondition), 0);
    game.tidyUp();

    game.press({"Scene45/zhu-03", "top/n1"});
    game.tap("top/n1");
    EXPECT_EQ(game.banner(), kClueMissing);
    // With n1, tapped above, these are the seven teeth that open the statue in the next test. The
    // clue is missing here, so the key stays 0.
    game.press({"top/n4", "top/n5", "top/n7", "top/n10", "top/n11", "top/n16"});
    EXPECT_EQ(game.state(Key::Scene45ColumnleCondition), 0);
}

TEST_F(Play, Scene45ResetBringsBackAToothThatIsStillMoving) {
    Game& game = resume(inHall({Key::Scene44SkeletonFirstClickCondition, Key::Scene45ColumnxiCondition}));
    game.press({"Scene45/zhu-03", "top/n1"});
    // Measured while the tooth is still in its row, to compare with its place in mid-movement and
    // after the reset.
    const float inRow = game.find("top/n9").position().y;
    // n2 is one tooth too many: the seven right ones are pressed as well, yet the statue stays
    // shut.
    game.press({"top/n2", "top/n1", "top/n4", "top/n5", "top/n7", "top/n10", "top/n11", "top/n16"});
    EXPECT_EQ(game.state(Key::Scene45ColumnleCondition), 0);
    game.tap("top/n9");
    game.wait(0.3);
    EXPECT_GT(game.find("top/n9").position().y, inRow);
    game.press("top/n19");
    EXPECT_FLOAT_EQ(game.find("top/n9").position().y, inRow);

    // The same seven teeth in another order open the statue, so the set counts and not the
    // sequence. It also shows that the reset took back n2.
    game.press({"top/n16", "top/n1", "top/n4", "top/n5", "top/n7", "top/n10", "top/n11"});
    EXPECT_TRUE(game.hintIsDone(89));
    EXPECT_THAT(game.closeUps(), IsEmpty());
    // This is the second statue solved, and it passes without talk, unlike the first and the last.
    EXPECT_FALSE(game.talk());
}

TEST_F(Play, Scene45CardsWaitForTheBlockAndTheLastStatueRaisesTheCoffin) {
    // Three statues are already solved, so the card puzzle is the last one and its solution raises
    // the coffin.
    Game& game = resume(
        inHall({Key::Scene45ColumnxiCondition, Key::Scene45ColumnnuCondition, Key::Scene45ColumnleCondition},
               {tool::SmallBlock}));
    // The cards are pressed before the block is in place, and n19 is still out of reach
    // afterwards.
    game.press({"Scene45/zhu-04", "top/n1", "top/n45", "top/n43"});
    game.tap("top/n1");
    EXPECT_EQ(game.banner(), "好像还缺了点零件，先去找找吧");
    EXPECT_FALSE(game.reachable("top/n19"));

    game.use(tool::SmallBlock, "top/n1");
    EXPECT_THAT(game.tools(), IsEmpty());
    EXPECT_EQ(game.find("top/n1").page(), 0);
    game.press("top/n19", 2);
    EXPECT_EQ(game.find("top/n19").page(), 1);
    EXPECT_TRUE(game.reachable("top/n19")) << "a card is not its own pair";

    game.press({"top/n43", "top", "top/n45"});
    EXPECT_THAT(game.takeSounds(), Contains("movestone"));
    EXPECT_THAT(game.readTalk(), ElementsAre(HasSubstr("养魂棺"), HasSubstr("卡着")));
    // Once the coffin is up, the statue no longer opens a close-up.
    game.press("Scene45/zhu-01");
    EXPECT_THAT(game.closeUps(), IsEmpty());
    EXPECT_TRUE(restart().find("Scene45/guancai/body").visible());
}

TEST_F(Play, Scene45PowderMayGoInBeforeTheWater) {
    // With the four statue keys set the coffin can be opened from the start.
    Game& game = resume(inHall({Key::Scene45ColumnxiCondition, Key::Scene45ColumnnuCondition,
                                Key::Scene45ColumnaiCondition, Key::Scene45ColumnleCondition},
                               {tool::RootlessWater, tool::GroundPowder}));
    game.open("Scene45/guancai");
    game.tap("top/n1");
    EXPECT_EQ(game.banner(), "得先找到护魂液才行");
    game.use(tool::GroundPowder, "top/n1");
    // The missing water sound shows that the powder went in alone. The restart then checks that
    // this half-done state is saved, with the heap still visible.
    EXPECT_THAT(game.takeSounds(), Not(Contains("addwater")));

    Game& again = restart();
    again.press("Scene45/guancai");
    EXPECT_EQ(again.find("top/heap").alpha(), 1);
    again.select(tool::RootlessWater);
    again.press("top/n1");
    EXPECT_THAT(again.takeSounds(), testing::IsSupersetOf({"addwater", "mofazhen"}));
    EXPECT_THAT(again.readTalk(), testing::SizeIs(5));
    EXPECT_THAT(again.tools(), IsEmpty());

    Game& cured = restart();
    cured.press("Scene45/zhu-01");
    // The restart comes after the cure, so the ghost must be restored from the save. Moving on to
    // Scene51 must then close this scene.
    EXPECT_EQ(cured.find("Scene45/ghost").alpha(), 1);
    walkthrough::goTo(cured, "Scene51");
    EXPECT_FALSE(cured.isOpen("Scene45"));
}

}  // namespace
