/*
 * Follows scenes 31 to 33 as one stretch, from the smoke to the open well, then takes the puzzles
 * one by one. Several tests compare a close-up with the small picture of the same thing in the
 * scene, which has to change along with it. Others check that unfinished input is forgotten, or
 * that half a job survives a restart.
 */
#include "support/walkthrough.h"

namespace {

// Shared start for the lane tests, with the first talk already done so that it does not get in the
// way.
const Progress inTheLane{.scene = "Scene31", .keys = {{Key::Scene31FirstTalkCondition, 1}}, .hintsDone = 54};

TEST_F(Play, Scene31To33LeadFromTheSmokeToTheOpenWell) {
    Game& game = resume({.scene = "Scene31", .hintsDone = 54});
    game.wait(1);
    game.settle();
    EXPECT_EQ(game.readTalk().size(), 3u);
    walkthrough::play(game, 53.6, 67);
    EXPECT_EQ(game.currentHint(), 68);
    EXPECT_THAT(game.tools(), ElementsAre(tool::TenguEye));

    Game& again = restart();
    EXPECT_FALSE(again.find("Scene31/n12").visible());
    again.press("Scene31/n2");
    EXPECT_FALSE(again.reachable("top/n3"));
    again.back();
    walkthrough::goTo(again, "Scene33");
    EXPECT_TRUE(again.reachable("Scene33/n22"));
    EXPECT_FALSE(again.reachable("Scene33/n15"));
    // Page 1 with the spade hidden means the plants are parted and the spade is taken, and both
    // must survive the restart.
    EXPECT_EQ(again.find("Scene33/n5").page(), 1);
    EXPECT_FALSE(again.find("Scene33/n5/spade").visible());
}

TEST_F(Play, Scene33PartedPlantsShowTheSpadeUntilItIsTaken) {
    Game& game = resume({.scene = "Scene33", .hintsDone = 59});
    EXPECT_EQ(game.find("Scene33/n5").page(), 0);
    game.press({"Scene33/n5", "top"});
    EXPECT_EQ(game.find("Scene33/n5").page(), 1);
    EXPECT_TRUE(game.find("Scene33/n5/spade").visible());
    game.open("top/n4");
    EXPECT_FALSE(game.find("Scene33/n5/spade").visible());
}

TEST_F(Play, Scene31BlocksSlideByTheSwipeAndOnlyIntoRoom) {
    Game& game = resume(inTheLane);
    game.press({"Scene31/n3", "top/n2"});
    // swipe is the drag that is made and moves the shift it should cause. The rows run in order on
    // one board, so a row starts where the one before left the blocks.
    const struct {
        const char* block;
        Vec2 swipe, moves;
    } cases[] = {
        {"top/n5", {100, 0}, {0, 0}},      // against a block
        {"top/n6", {-100, 0}, {0, 0}},     // against the rim
        {"top/n6", {39, 0}, {0, 0}},       // too short
        {"top/n6", {42, 0}, {136, 0}},     // just long enough
        {"top/n6", {-100, 0}, {-136, 0}},  // back again
        {"top/n6", {360, 0}, {272, 0}},    // a long drag goes on
        {"top/n6", {-70, 0}, {-136, 0}},   // and does not throw the next swipe back
        {"top/n8", {0, 100}, {0, 132}},
    };
    // A cell is 136 wide and 132 high. Block n6 moves +136, -136, +272 and -136 in the rows below,
    // so it ends one cell right of this position and the reset has something to undo.
    const Vec2 start = game.find("top/n6").position();
    for (const auto& [block, swipe, moves] : cases) {
        const Vec2 before = game.find(block).position();
        // The length of the swipe decides: 39 is too short, 42 moves one cell and 360 moves two.
        // Without room the block stays where it is.
        game.drag(block, swipe);
        const Vec2 moved = game.find(block).position() - before;
        EXPECT_EQ(std::pair(moved.x, moved.y), std::pair(moves.x, moves.y)) << block << " by " << swipe.x;
    }
    game.press("top/n13");
    EXPECT_EQ(game.find("top/n6").position().x, start.x);
    game.drag("top/n9", {-100, 0});
    // start.x is n6's column, so n9 has to come to rest two cells to the right of it.
    EXPECT_EQ(game.find("top/n9").position().x, start.x + 272);
}

TEST_F(Play, Scene31BoxHidesTheBrushUntilItOpensOnce) {
    Game& game = resume(inTheLane);
    game.press("Scene31/n3");
    EXPECT_FALSE(game.reachable("top/n2/n3"));
    walkthrough::play(game, 53.8, 53.8);
    EXPECT_THAT(game.takeSounds(), Contains(HasSubstr("openbox")).Times(1));
}

TEST_F(Play, Scene31LaneShowsEachStepOfTheBoxAndTheStall) {
    Game& game = resume(inTheLane);
    // Order of the values: box page, brush, paper page, paper visible, book page. The check with
    // std::get<3> below relies on the paper's visibility being the fourth.
    const auto lane = [&] {
        return std::tuple(game.find("Scene31/n3").page(), game.find("Scene31/n3/brush").visible(),
                          game.find("Scene31/n2/paper").page(), game.find("Scene31/n2/paper").visible(),
                          game.find("Scene31/n2/book").page());
    };
    EXPECT_EQ(lane(), std::tuple(0, true, 0, true, 0));
    walkthrough::play(game, 53.8, 53.8);
    EXPECT_EQ(lane(), std::tuple(1, true, 0, true, 0));
    walkthrough::play(game, 54, 55);
    EXPECT_EQ(lane(), std::tuple(1, false, 1, true, 0));
    walkthrough::play(game, 56, 57);
    EXPECT_EQ(std::get<3>(lane()), false);
    // The book needs the card, so a second game is resumed at hint 67 with the card in hand.
    Game& later = resume({.scene = "Scene31",
                          .keys = {{Key::Scene31FirstTalkCondition, 1}},
                          .tools = {tool::Card},
                          .hintsDone = 67});
    later.press("Scene31/n2");
    later.press("top/n1");
    later.use(tool::Card, "top");
    EXPECT_EQ(later.find("Scene31/n2/book").page(), 1);
}

TEST_F(Play, Scene32KeepsDoorKeyAndBoxFromTheEmptyHanded) {
    Game& game = resume({.scene = "Scene32", .tools = {tool::Button}, .hintsDone = 61});
    game.press("Scene32/n19");
    EXPECT_EQ(game.readTalk().size(), 4u);
    // The four lines are spoken only the first time; from then on the door answers with a banner.
    game.tap("Scene32/n19");
    EXPECT_EQ(game.banner(), "现在还不能进去");
    EXPECT_FALSE(game.reachable("Scene32/n22"));
    // Opened twice with nothing to reach the key with, and the button must remain the only tool
    // held.
    game.open("Scene32/n1");
    game.open("Scene32/n1");
    EXPECT_THAT(game.tools(), ElementsAre(tool::Button));
    game.press("Scene32/n4");
    EXPECT_FALSE(game.reachable("top/n4"));
    game.back();

    // Page, button and rope of the small box in the scene. It goes from (0, false, true) to (0,
    // true, true) when the button is fitted, and to (1, true, false) when the box is open and the
    // rope taken.
    const auto boxInTheScene = [&] {
        return std::tuple(game.find("Scene32/n9").page(), game.find("Scene32/n9/button").visible(),
                          game.find("Scene32/n9/rope").visible());
    };
    EXPECT_EQ(boxInTheScene(), std::tuple(0, false, true));
    game.press("Scene32/n9");
    for (const char* child : {"top/n4", "top/n6", "top/n13"}) EXPECT_FALSE(game.reachable(child)) << child;
    game.use(tool::Button, "top");
    EXPECT_EQ(boxInTheScene(), std::tuple(0, true, true));
    // Three presses take the picture from frame 1 to 4. That progress is not kept: after closing
    // and opening again it is back at 1, while the fitted button stays.
    game.press("top/n6", 3);
    EXPECT_EQ(game.find("top/n10").frame(), 4);
    EXPECT_FALSE(game.reachable("top/n4"));
    game.back();
    game.press("Scene32/n9");
    EXPECT_EQ(game.find("top/n10").frame(), 1);
    // n13 opens the box without the presses, and must then be gone itself.
    game.press("top/n13");
    EXPECT_TRUE(game.reachable("top/n4"));
    EXPECT_FALSE(game.reachable("top/n13"));
    EXPECT_EQ(game.find("Scene32/n9").page(), 1);
    game.open("top/n4");
    EXPECT_EQ(boxInTheScene(), std::tuple(1, true, false));
}

TEST_F(Play, Scene32DugGroundShowsTheButtonUntilItIsTaken) {
    Game& game = resume({.scene = "Scene32", .keys = {{Key::Scene32LandCondition, 1}}, .hintsDone = 60});
    EXPECT_TRUE(game.find("Scene32/n4/button").visible());
    game.press("Scene32/n4");
    game.open("top/n4");
    EXPECT_FALSE(game.find("Scene32/n4/button").visible());
}

TEST_F(Play, Scene33PressLockForgetsEverythingAfterOnePressTooMany) {
    Game& game = resume({.scene = "Scene33", .hintsDone = 66});
    game.press({"Scene33/n8", "top/n1"});
    // The box wants n2 three times, n3 twice, n4 once, n5 five times and n6 twice. Here n2 and n4
    // are already right, so the next tap on n4 is one too many and wipes both.
    game.turnDials({{"n2", 3}, {"n4", 1}});
    game.tap("top/n4");
    EXPECT_EQ(game.banner(), "密码有误，请重新再试");
    // The four other counts are right now, but the box stays shut because the three presses of n2
    // were forgotten. Making them again opens it.
    game.turnDials({{"n6", 2}, {"n5", 5}, {"n4", 1}, {"n3", 2}});
    EXPECT_EQ(game.state(Key::Scene33TableBoxCondition), 0);
    game.press("top/n2", 3);
    EXPECT_TRUE(game.reachable("top/n1/n3"));
}

TEST_F(Play, Scene33LadderCanBeTiedBeforeItIsBoarded) {
    Game& game = resume({.scene = "Scene33", .tools = {tool::Rope, tool::Plank}, .hintsDone = 63});
    game.press("Scene33/n15");
    game.use(tool::Rope, "top");
    EXPECT_THAT(game.tools(), ElementsAre(tool::Plank));

    // The rope has been used but the plank has not, so the half-mended ladder has to come back
    // from the save.
    Game& again = restart();
    again.press("Scene33/n15");
    again.use(tool::Plank, "top");
    // One plank use sounds three times, and the finished ladder takes the plank's place among the
    // tools.
    EXPECT_THAT(again.takeSounds(), Contains(HasSubstr("scene33board")).Times(3));
    EXPECT_THAT(again.tools(), ElementsAre(tool::Ladder));
    EXPECT_TRUE(again.hintIsDone(63));
}

}  // namespace
