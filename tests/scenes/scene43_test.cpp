/*
 * Checks the puzzles of Scene43: the bead board, the picture and the clock. Most tests start from
 * the dreaming helper, put tools in place and compare positions, angles and keys before and after.
 * The board tests measure the balls themselves, and the last test reads the clock's answer from
 * the artwork of another scene, so that the drawing and the code cannot drift apart.
 */
#include <pugixml.hpp>

#include "support/walkthrough.h"

namespace {

// Marks the entry talk as already heard, so a test can press at once. The first test resumes
// without it and has two lines to read.
Progress dreaming(std::vector<std::pair<SaveKey, int>> keys, std::vector<HeldTool> tools = {}) {
    keys.emplace_back(Key::Scene43FirstEnterTalkCondition, 1);
    return {.scene = "Scene43", .keys = keys, .tools = tools};
}

// The balls are children of the open board named by plain numbers, from 1 to 44.
Vec2 ball(Game& game, int number) {
    return game.find("top/" + std::to_string(number)).position();
}

float distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

TEST_F(Play, Scene43TheHintedTurnsOpenTheBoxAndEndTheDream) {
    Game& game = resume({.scene = "Scene43", .hintsDone = 82});
    EXPECT_EQ(game.readTalk().size(), 2u);
    walkthrough::playScene(game, 85);

    EXPECT_EQ(game.scene(), "Scene44");
    EXPECT_EQ(game.currentHint(), 86);
    EXPECT_THAT(game.tools(), IsEmpty());
}

TEST_F(Play, Scene43TheBoardWaitsForBothBeadsAndCanThenBeSkipped) {
    Game& game = resume(dreaming({}, {tool::RedBead, tool::BlueBead}));
    game.press({"Scene43/n6", "top/n1"});
    game.use(tool::BlueBead, "top");
    EXPECT_TRUE(game.find("top/1").visible());
    EXPECT_FALSE(game.find("top/2").visible());

    const Vec2 before = ball(game, 1);
    game.tap("top/group1shunbtn");
    EXPECT_EQ(game.banner(), "好像还缺了点零件，先去找找吧");
    // With one bead in place this press must neither move a ball nor open the box. After the
    // second bead the same button is pressed again and the talk follows.
    game.press("top/n75");
    EXPECT_EQ(ball(game, 1), before);
    EXPECT_EQ(game.state(Key::Scene43TreasureBoxCondition), 0);

    game.use(tool::RedBead, "top");
    game.press({"top/n80", "top", "top/n75"});
    EXPECT_TRUE(game.talk());

    // Quitting during the talk leaves the open box as the way on.
    Game& again = restart();
    again.press("Scene43/n6");
    EXPECT_EQ(again.scene(), "Scene44");
}

TEST_F(Play, Scene43BallsOrbitIntoTheirSlotsWithoutAJumpAndResetPutsThemBack) {
    Game& game = resume(dreaming(
        {{Key::Scene43TreasureBoxRedBallCondition, 1}, {Key::Scene43TreasureBoxBlueBallCondition, 1}}));
    game.press({"Scene43/n6", "top/n1"});
    std::vector<Vec2> start;
    for (int number = 1; number <= 44; ++number) start.push_back(ball(game, number));

    game.press("top/group2shunbtn");
    // Each pair reads "ball, slot": ball 7 must stand where ball 27 started, which is start[26]
    // because numbers begin at 1. Ball 4 is paired with its own slot to show that balls outside
    // the turned group stay put.
    for (const auto& [moved, slot] : {std::pair{7, 27}, {3, 30}, {26, 7}, {29, 3}, {30, 17}, {4, 4}})
        EXPECT_EQ(ball(game, moved), start[slot - 1]) << moved;
    game.press("top/n74");
    for (int number = 1; number <= 44; ++number) EXPECT_EQ(ball(game, number), start[number - 1]) << number;

    std::vector<Vec2> last = start;
    float longestStep = 0;
    game.onFrame = [&] {
        // exchange stores the ball's present position and returns the one from the frame before,
        // so the distance is one frame's travel. Both calls to ball fall within the same frame and
        // agree, whichever argument is evaluated first.
        for (int number = 1; number <= 44; ++number)
            longestStep = std::max(longestStep, distance(std::exchange(last[number - 1], ball(game, number)),
                                                         ball(game, number)));
    };
    game.press({"top/group1shunbtn", "top/group2nibtn", "top/group3shunbtn", "top/group1nibtn"});
    // The callback holds references to locals of this test, so it has to be cleared before they go
    // out of scope.
    game.onFrame = {};
    // The two bounds work together: more than 1 proves that movement was seen frame by frame, and
    // less than 5 rules out a ball leaping to its slot.
    EXPECT_GT(longestStep, 1);
    EXPECT_LT(longestStep, 5);
}

TEST_F(Play, Scene43ThePictureGivesItsDigitAtOnceAndItsChartForTheCoin) {
    Game& game = resume(dreaming({}, {tool::Coin}));
    game.press("Scene43/n9");
    // The digit's clue is recorded on merely opening the picture, before the coin is used.
    EXPECT_EQ(game.state(Key::Scene43PictureGetClueCondition), 1);
    game.tap("top/n5");
    EXPECT_EQ(game.banner(), "螺丝拧的很死");
    game.use(tool::Coin, "top/n9");
    EXPECT_TRUE(game.hintIsDone(93));
    EXPECT_THAT(game.tools(), IsEmpty());

    Game& again = restart();
    again.press("Scene43/n9");
    // The parts that came off stay off after a restart, and tapping n9 now names the red digits
    // instead of the tight screws.
    for (const auto fallen : {"top/n3", "top/n6", "top/n10"}) EXPECT_FALSE(again.reachable(fallen)) << fallen;
    again.tap("top/n9");
    EXPECT_EQ(again.banner(), "上面有红色的数字");
}

TEST_F(Play, Scene43TheClockNeedsBothHandsAndEachCanBeTappedWhereverTheyStand) {
    Game& game = resume(dreaming({}, {tool::LongHand, tool::ShortHand}));
    game.press({"Scene43/n10", "top/n4"});
    game.use(tool::LongHand, "top");
    game.press("top/long");
    // With one hand fitted, the press must leave it at 0.
    EXPECT_EQ(game.find("top/long").rotation(), 0);
    game.use(tool::ShortHand, "top");

    // A whole round takes the long hand past the short one, and back to 0.
    game.press("top/long", 12);
    EXPECT_EQ(game.find("top/long").rotation(), 0);
    game.press("top/short", 4);
    game.back();

    game.press("top/n4");
    game.turnDials({{"long", 3}, {"short", 7}});
    // One step short on the short hand is not enough. The single press that follows sets the
    // clock.
    EXPECT_EQ(game.state(Key::Scene43ClockCondition), 0);
    game.press("top/short");
    EXPECT_TRUE(game.hintIsDone(96));
    game.press("top/n5");
    EXPECT_THAT(game.closeUps(), ElementsAre("CJ4-3_Component_2131_lv02", "CJ4-3_Component_2133_lv02"));
}

// The clock's clue is drawn, not written: the skeleton's watch in scene 4-4 wears the same two hands, and the
// angles it shows them at must be what sets the clock.
TEST_F(Play, Scene43TheSkeletonsWatchShowsTheTimeThatSetsTheClock) {
    pugi::xml_document props;
    ASSERT_TRUE(props.load_file(ASSET_FOLDER "/lumo/changjing4-4/_props.svg"));
    const pugi::xml_node watch = props.find_node(
        [](pugi::xml_node node) { return node.attribute("id").value() == std::string("watch"); });
    // Finds the hand by the end of its href and reads the first number of its transform, so
    // "rotate(90 5 5)" gives 90. A missing hand yields an empty string, sscanf then writes
    // nothing, and -1 remains for the ASSERT_GE below to catch.
    const auto angleOf = [&](const std::string& hand) {
        const pugi::xml_node drawn = watch.find_node([&](pugi::xml_node node) {
            return std::string_view(node.attribute("href").value()).ends_with("#" + hand);
        });
        float degrees = -1;
        std::sscanf(drawn.attribute("transform").value(), "rotate(%f)", &degrees);
        return degrees;
    };

    Game& game = resume(dreaming({}, {tool::LongHand, tool::ShortHand}));
    game.press({"Scene43/n10", "top/n4"});
    game.use(tool::LongHand, "top");
    game.use(tool::ShortHand, "top");
    for (const auto& [dial, hand] : {std::pair{"top/long", "longhand"}, {"top/short", "shorthand"}}) {
        const float shown = angleOf(hand);
        ASSERT_GE(shown, 0) << hand << " is not drawn on the watch";
        // Twelve presses take the long hand once round, so this limit covers a full turn and ends
        // the loop if the drawn angle is never met. Tapping also stops as soon as the clock is
        // set, and && then skips the lookup of the dial.
        for (int taps = 0;
             taps < 12 && game.state(Key::Scene43ClockCondition) == 0 && game.find(dial).rotation() != shown;
             ++taps)
            game.press(dial);
    }
    EXPECT_EQ(game.state(Key::Scene43ClockCondition), 1);
}

}  // namespace
