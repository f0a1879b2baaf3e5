/*
 * Checks the rules of the peg board on its own and then scene 34, where that board is one puzzle
 * among several. The wall and the dials refuse even a right answer until its clue has been found.
 * The board tests read the pegs from the screen: transparency marks an empty hole and a tint marks
 * the selected peg.
 */
#include "scenes/chapter3/peg_board.h"
#include "support/walkthrough.h"

namespace {

TEST(PegBoard, OnlyAStraightJumpOverAPegIntoAnEmptyHoleIsLegal) {
    PegBoard board;
    EXPECT_EQ(board.nowchess(), 32);
    // A legal jump returns the hole that was jumped over, and that peg leaves the board, so 32
    // becomes 31.
    EXPECT_EQ(board.jump({3, 1}, {3, 3}), (PegBoard::Hole{3, 2}));

    // These rely on the jump above, which emptied (3,1) and (3,2) and filled (3,3). "over a gap"
    // lands on an empty hole but has no peg at (3,1) to cross, and "onto a peg" crosses one but
    // finds (3,3) taken.
    const struct {
        const char* what;
        PegBoard::Hole from, to;
    } refused[] = {{"one step", {2, 2}, {3, 2}},     {"three steps", {0, 2}, {3, 2}},
                   {"diagonal", {1, 3}, {3, 1}},     {"over a gap", {3, 0}, {3, 2}},
                   {"onto a peg", {1, 3}, {3, 3}},   {"off the cross", {1, 3}, {1, 1}},
                   {"off the edge", {1, 3}, {-1, 3}}};
    for (const auto& move : refused) EXPECT_FALSE(board.jump(move.from, move.to)) << move.what;
    EXPECT_EQ(board.nowchess(), 31);
}

TEST_F(Play, Scene34TheIronWallWantsThePolesSignsAndAWrongOneStartsOver) {
    // The same code is entered in both games, so the clue's key is what makes the difference
    // between refused and opened.
    const std::initializer_list<const char*> code{"top/n2", "top/n2", "top/n4", "top/n5"};
    Game& blind = resume({.scene = "Scene34"});
    blind.press("Scene34/n0");
    blind.press(code);
    blind.tap("top/n3");
    EXPECT_EQ(blind.banner(), "还没有线索，别乱试了吧");
    blind.settle();
    EXPECT_EQ(blind.state(Key::Scene34IronWallCondition), 0);

    Game& game = resume({.scene = "Scene34", .keys = {{Key::Scene31TelegraphpoleGetClueCondition, 1}}});
    // One sign alone is wrong. The full code then works without clearing anything by hand, so the
    // failed attempt must not leave its sign behind.
    game.press({"Scene34/n0", "top/n2"});
    game.tap("top/n3");
    EXPECT_EQ(game.banner(), "密码有误，请重新再试");
    game.press(code);
    game.press("top/n3");
    EXPECT_TRUE(game.hintIsDone(73));
    EXPECT_FALSE(game.reachable("top/n2"));
    game.tap("top");
    EXPECT_EQ(game.banner(), "上面刻着特殊符号");
}

TEST_F(Play, Scene34TheDialsDoNotOpenWithoutTheirClues) {
    Game& game = resume({.scene = "Scene34", .keys = {{Key::Scene34ChessComCondition, 1}}});
    // The throw is the expected result: with the clues not found, the walkthrough cannot carry out
    // these dial steps. The board's key is set beforehand, so it is not the board that stands in
    // the way.
    EXPECT_THROW(walkthrough::play(game, 67.5, 67.5), std::runtime_error);
    EXPECT_THROW(walkthrough::play(game, 75.6, 75.6), std::runtime_error);
    game.press("Scene34/n8");
    EXPECT_FALSE(game.reachable("top/n3"));
    game.back();
    game.press("Scene34/n6");
    EXPECT_FALSE(game.reachable("top/n3/n5"));
}

TEST_F(Play, Scene34TheCutGateLeadsOnFromItsCloseUpAndLaterByItsArrow) {
    Game& game = resume({.scene = "Scene34", .tools = {tool::Axe}});
    EXPECT_FALSE(game.reachable("Scene34/n19"));
    game.press("Scene34/n2");
    game.tap("top");
    EXPECT_EQ(game.banner(), "上锁了，无法打开");
    game.use(tool::Axe, "top");
    EXPECT_THAT(game.takeSounds(), Contains(HasSubstr("scene34futou")));
    game.open("top");
    // The close-up itself has led on to Scene35. The way back through n15 then shows that the
    // arrow n19, out of reach before the cut, works too.
    game.press({"Scene35/n15", "Scene34/n19"});
    EXPECT_EQ(game.scene(), "Scene35");
}

TEST_F(Play, Scene34TheNoteCanBeReadOnceItIsBaked) {
    Game& game = resume({.scene = "Scene34", .tools = {tool::BlankNote}});
    game.press("Scene34/n11");
    EXPECT_FALSE(game.reachable("top/paper_wall"));
    game.use(tool::BlankNote, "top");
    game.press("top/paper_wall");
    EXPECT_EQ(game.closeUps().back(), "CJ_3-4_Component_2099_lv03");
}

TEST_F(Play, Scene34PegsAreSelectedJumpedAndReset) {
    Game& game = resume({.scene = "Scene34"});
    // Names the holes that pass the test. The child n1 is left out because it is not a hole.
    const auto holes = [&](auto test) {
        std::vector<std::string> names;
        for (const ui::Object& hole : game.find("top/n1").children())
            if (hole.name() != "n1" && test(hole)) names.push_back(hole.name());
        return names;
    };
    const auto red = [](ui::Object hole) { return hole["n2"].tint().g == 0; };
    const auto empty = [](ui::Object hole) { return hole.alpha() == 0; };

    // Selecting 22 takes the selection from 31. The empty hole 33 lies diagonally from 22, so
    // pressing it makes no jump and 22 stays selected.
    game.press({"Scene34/n6", "top/n1/31", "top/n1/22", "top/n1/33"});
    EXPECT_THAT(holes(red), ElementsAre("22"));
    game.press("top/n1/22");
    EXPECT_THAT(holes(red), IsEmpty());
    // 31 jumps over 32 into 33: the first two end up empty and nothing stays selected.
    game.press({"top/n1/31", "top/n1/33"});
    EXPECT_THAT(holes(empty), ElementsAre("31", "32"));
    EXPECT_THAT(holes(red), IsEmpty());

    // The reset has to bring back the pegs and also drop the selection just made on 12.
    game.press({"top/n8", "top", "top/n1/12", "top/n9"});
    EXPECT_THAT(holes(empty), ElementsAre("33"));
    EXPECT_THAT(holes(red), IsEmpty());
}

TEST_F(Play, Scene34TouchStaysOffFromTheLastJumpUntilTheWinIsSaved) {
    Game& game = resume({.scene = "Scene34"});
    int framesWithOnePeg = 0;
    game.onFrame = [&] {
        // Without a close-up there is no board to look up, and once the win is saved touch may
        // come back, so both kinds of frame are skipped.
        if (game.closeUps().empty() || game.state(Key::Scene34ChessComCondition) == 1) return;
        const auto children = game.find("top/n1").children();
        const auto shown = [](ui::Object hole) { return hole.name() != "n1" && hole.alpha() > 0; };
        if (std::ranges::count_if(children, shown) > 1) return;
        ++framesWithOnePeg;
        EXPECT_FALSE(game.touchOn());
    };
    walkthrough::play(game, 75.3, 75.3);
    // The callback refers to the local counter, so it is taken off before the test ends.
    game.onFrame = {};
    // Without this the test would also pass if no frame with a single peg had been seen.
    EXPECT_GT(framesWithOnePeg, 0);
}

TEST_F(Play, Scene34TheSkipTradesTheBoardForTheBoxOnlyAfterAWatchedAd) {
    Game& game = resume({.scene = "Scene34"});
    // The answer "0" must leave the box out of reach. With "1" the box appears, and the board and
    // its three buttons go.
    game.setAdAnswer("0");
    game.press({"Scene34/n6", "top/n10"});
    EXPECT_FALSE(game.reachable("top/n3"));
    game.setAdAnswer("1");
    game.press("top/n10");
    EXPECT_TRUE(game.reachable("top/n3"));
    for (const auto gone : {"top/n1", "top/n8", "top/n9", "top/n10"})
        EXPECT_FALSE(game.reachable(gone)) << gone;
}

}  // namespace
