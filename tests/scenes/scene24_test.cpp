/*
 * Tests the tangram's rules directly on layouts, then plays scene 24 around them. The first test
 * needs no game: it spoils a solved figure in one way at a time and counts the places still
 * filled. The others check that the hall's puzzles wait for their turn, that the tangram can be
 * solved by hand or skipped after an ad, and that the cellar opens with a key from scene 35.
 */
#include "scenes/chapter2/tangram.h"
#include "support/walkthrough.h"

namespace {

using namespace tangram;

TEST(Tangram, APlaceIsFilledByTheRightShapeTheRightWayRound) {
    // change alters a solved layout, and filled is how many of the seven places should still count
    // afterwards.
    struct Case {
        const char* what;
        std::function<void(Layout&)> change;
        int filled;
    };
    // What matters is the shape that results, not which piece made it. The two small ones may swap
    // (7), but stacked they fill one place (6). A square at 315 degrees or a parallelogram at 180
    // still fits, while a flipped parallelogram does not. For the large piece, x = 310 is still in
    // range and x = 431 is not.
    const Case cases[] = {
        {"at the end of its range",
         [](Layout& l) {
             l[Large].position = {310, 564};
         },
         7},
        {"just past it", [](Layout& l) { l[Large].position.x = 431; }, 6},
        {"small ones swapped", [](Layout& l) { std::swap(l[Small], l[OtherSmall]); }, 7},
        {"small ones stacked", [](Layout& l) { l[Small] = l[OtherSmall]; }, 6},
        {"square on another corner", [](Layout& l) { l[Square].rotation = 315; }, 7},
        {"square on its side", [](Layout& l) { l[Square] = rotated(Square, l[Square]); }, 6},
        {"parallelogram upside down", [](Layout& l) { l[Parallelogram].rotation = 180; }, 7},
        {"parallelogram flipped",
         [](Layout& l) { l[Parallelogram] = flipped(Parallelogram, l[Parallelogram]); }, 6},
        {"mouth flipped", [](Layout& l) { l[Medium] = flipped(Medium, l[Medium]); }, 7},
        {"large one flipped", [](Layout& l) { l[Large] = flipped(Large, l[Large]); }, 6},
    };
    for (const auto& [what, change, filled] : cases) {
        Layout layout;
        // Copies the pose of each place into a fresh layout, so the cases start solved and do not
        // affect one another.
        std::ranges::transform(figures[0], layout.begin(), &Place::pose);
        change(layout);
        EXPECT_EQ(placesFilled(figures[0], layout), filled) << what;
    }
}

TEST_F(Play, Scene24TheHallGivesUpItsToolsAndShowsItsSigns) {
    Game& game = resume({.scene = "Scene24", .tools = {tool::TangramPiece, {tool::Lighter, 2}}});
    EXPECT_THAT(game.takeSounds(), Contains(HasSubstr("hallbgm")));
    // Pauses at step 47.5 to see that n27 is hidden; the next call plays the rest of the scene.
    walkthrough::playScene(game, 47.5);
    EXPECT_FALSE(game.find("Scene24/n27").visible());
    walkthrough::playScene(game);
    for (const int hint : {41, 45, 46, 47, 48}) EXPECT_TRUE(game.hintIsDone(hint)) << hint;
    EXPECT_THAT(game.tools(),
                ElementsAre(tool::Lighter, tool::StoneDisc, tool::Incense, tool::Bracelet, tool::Tape));

    Game& again = restart();
    EXPECT_TRUE(again.find("Scene24/n31").visible());
    EXPECT_FALSE(again.find("Scene24/n15").visible());
    again.press("Scene24/n4");
    for (const auto gone : {"top/n1", "top/n19", "top/n21", "top/n22"})
        EXPECT_FALSE(again.reachable(gone)) << gone;
    again.back();
    again.press({"Scene24/n13", "top/n1"});
    EXPECT_EQ(again.closeUps().size(), 1u);
}

TEST_F(Play, Scene24NothingOpensAheadOfItsTurn) {
    Game& game = resume({.scene = "Scene24", .tools = {tool::Lighter}});
    game.press("Scene24/n18");
    // With the lighter alone there is nothing to light: the censer's key has to stay 0.
    game.use(tool::Lighter, "top");
    EXPECT_EQ(game.state(Key::Scene24CenserCondition), 0);
    game.back();

    game.press("Scene24/n4");
    EXPECT_FALSE(game.reachable("top/n19"));
    EXPECT_FALSE(game.reachable("top/n21"));
    game.tap("top/n22");
    EXPECT_EQ(game.banner(), "缺了点零件，先去找找吧");
    game.back();

    game.press("Scene24/n13");
    EXPECT_FALSE(game.reachable("top/n1"));
    EXPECT_FALSE(game.reachable("top/n6"));
    game.press({"top/n5", "top/n1"});
    game.turnDials({{"n10", 2}, {"n11", 1}, {"n12", 5}, {"n13", 4}, {"n14", 3}});
    EXPECT_EQ(game.state(Key::Scene24TableBoxCondition), 0);
    game.tidyUp();

    EXPECT_FALSE(game.reachable("Scene24/n33"));
    game.press("Scene24/n20");
    game.tap("top/n1");
    EXPECT_EQ(game.banner(), "上锁了，无法打开");
}

TEST_F(Play, Scene24TheMirroredVaseCanBeFinishedByTurningPiecesWhereTheyLie) {
    Game& game = resume({.scene = "Scene24", .keys = {{Key::Scene24GameBoardCondition, 1}}});
    game.press("Scene24/n4");
    const Vec2 start = game.find("top/n1").position();
    // A drag 200 down is not accepted, and the piece goes back to where it was. The 40 sideways
    // and the turn that follow are undone by n18.
    game.drag("top/n1", {0, 200});
    EXPECT_EQ(game.find("top/n1").position(), start);
    game.drag("top/n1", {40, 0});
    game.press({"top/n14", "top/n18"});
    EXPECT_EQ(game.find("top/n1").position(), start);

    // The number is how often n14 is pressed for the piece, and 0 leaves it as it lies.
    for (const auto& [piece, turns] :
         {std::pair{Medium, 1}, {Parallelogram, 0}, {Square, 3}, {Small, 0}, {OtherSmall, 1}, {Large, 3}}) {
        // Pieces count from 0 but their objects from n1, so piece 0 is top/n1.
        const std::string target = "top/n" + std::to_string(piece + 1);
        game.press(target);
        game.press("top/n14", turns);
        // A drag takes a distance, not a destination, so the piece's current position is
        // subtracted from its place in the second figure.
        game.drag(target, figures[1][piece].pose.position - game.find(target).position());
    }
    // All the dragging is done and the figure is still not solved. One turn of n2 completes it, so
    // the win has to be checked after a turn and not only after a drop.
    game.press({"top/n13", "top/n2"});
    EXPECT_EQ(game.state(Key::Scene24GameSuccessCondition), 0);
    game.press("top/n14");
    EXPECT_TRUE(game.reachable("top/n21"));
}

TEST_F(Play, Scene24TheTangramIsSkippedOnlyForAWatchedAd) {
    Game& game = resume({.scene = "Scene24", .keys = {{Key::Scene24GameBoardCondition, 1}}});
    // With the answer "0" the skip leaves the puzzle unsolved; the same button solves it once the
    // answer is "1".
    game.setAdAnswer("0");
    game.press({"Scene24/n4", "top/n19"});
    EXPECT_EQ(game.state(Key::Scene24GameSuccessCondition), 0);
    game.setAdAnswer("1");
    game.press({"top/n19", "top/n21"});
    EXPECT_EQ(game.state(Key::Scene24GameSuccessCondition), 1);
    EXPECT_THAT(game.tools(), ElementsAre(tool::Incense));
}

TEST_F(Play, Scene24TheLanternTurnsAFaceAtATimeAndComesRound) {
    Game& game = resume({.scene = "Scene24"});
    game.press("Scene24/n1");
    // The tap and the press right after it together bring the lantern only to frame 3. Five more
    // presses bring it back to frame 0.
    game.tap("top/n1");
    game.press("top/n1");
    EXPECT_EQ(game.find("top/n1").frame(), 3);
    game.press("top/n1", 5);
    EXPECT_EQ(game.find("top/n1").frame(), 0);
}

TEST_F(Play, Scene24TheCellarLeadsDownOnceThePastIsSeen) {
    // The same n20 that answers with a locked banner in an untouched hall leads to Scene41 once
    // this key is saved.
    Game& game = resume({.scene = "Scene24", .keys = {{Key::Scene35LastPlotTalkFinishCondition, 1}}});
    EXPECT_TRUE(game.reachable("Scene24/n33"));
    game.takeSounds();
    game.press("Scene24/n20");
    EXPECT_EQ(game.scene(), "Scene41");
    EXPECT_THAT(game.takeSounds(), Contains(HasSubstr("ingame")));
}

}  // namespace
