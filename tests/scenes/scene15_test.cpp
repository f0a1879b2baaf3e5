/*
 * Covers the room where the talisman is made, from its ingredients to the two ways of using the
 * inked brush, one of which fails on purpose. The chess lock gets the closest look: pieces are
 * swiped by touch, and its animated cue is checked against the real answer by comparing positions
 * and screen colours. Tests that cut an animation short restart the game to see what was saved.
 */
#include <set>

#include "scenes/chapter1/chess_lock.h"
#include "support/walkthrough.h"

namespace {

// Pieces 2k and 2k + 1 form pair k, and one of each of the ten pairs is swiped. Even pieces go
// down and odd ones up, so piece 7, of pair 3, goes up. Swiping a piece that has already moved
// changes nothing, so leftover moves of these same pieces do no harm.
void swipeCombination(Game& game) {
    for (int piece : {0, 3, 4, 7, 8, 10, 13, 15, 16, 18})
        game.drag("top/" + std::to_string(piece), {0, piece % 2 ? -80.f : 80.f});
    game.settle();
}

const Progress kBrushDipped{.scene = "Scene15",
                            .keys = {{Key::Scene15DeskInkstoneCondition, 3}},
                            .tools = {tool::InkedBrush},
                            .hintsDone = 31};

TEST_F(Play, Scene15TurnsGlueBrushHeadAndLiquorIntoTheTalisman) {
    Game& game =
        resume({.scene = "Scene15", .tools = {tool::Glue, tool::BrushHead, tool::Liquor}, .hintsDone = 21});
    game.press("Scene15/n6");
    game.select(tool::BrushHead);
    game.tap("top/n1");
    // The brush head needs glue first, and a refused try must leave it in hand for the walkthrough
    // below.
    EXPECT_EQ(game.banner(), "笔头还无法连接上笔杆");

    walkthrough::playScene(game);
    EXPECT_THAT(game.tools(), ElementsAre(tool::Ice, tool::Talisman));
    for (int hint : {21, 22, 26, 27, 28, 29, 30, 31}) EXPECT_TRUE(game.hintIsDone(hint)) << hint;

    Game& later = restart();
    // What was taken must be gone from its place after a restart, or it could be collected twice.
    for (const auto& [thing, taken] :
         {std::pair{"n6", "n1"}, {"n7", "n5"}, {"n9", "n3"}, {"n10", "n9"}, {"n10", "n10"}, {"n11", "n3"}}) {
        later.press(std::string("Scene15/") + thing);
        EXPECT_FALSE(later.reachable(std::string("top/") + taken)) << thing << " " << taken;
        later.back();
    }
}

TEST_F(Play, Scene15ChessPairsShareTheRiverAndMoveOncePerSwipe) {
    Game& game = resume({.scene = "Scene15"});
    game.press({"Scene15/n10", "top/n9"});
    const auto y = [&](const char* piece) { return game.find(piece).position().y; };
    const float black = y("top/0"), red = y("top/1");

    struct Swipe {
        const char* piece;
        float by, black, red;
    };
    // Each row gives a swipe and the offsets expected after it, on top of the rows before. A swipe
    // of 300 moves the black piece one step of 110, just as 80 would, and while it is forward the
    // red one cannot advance. Once black is back, red may go to -110 and then blocks black in
    // turn.
    for (const Swipe& swipe : {Swipe{"top/0", -80, 0, 0},
                               {"top/1", 80, 0, 0},
                               {"top/0", 300, 110, 0},
                               {"top/0", 80, 110, 0},
                               {"top/1", -80, 110, 0},
                               {"top/0", -80, 0, 0},
                               {"top/1", -80, 0, -110},
                               {"top/0", 80, 0, -110},
                               {"top/1", 80, 0, 0}}) {
        game.drag(swipe.piece, {0, swipe.by});
        EXPECT_FLOAT_EQ(y("top/0"), black + swipe.black);
        EXPECT_FLOAT_EQ(y("top/1"), red + swipe.red);
    }

    const Vec2 start = game.pointOn("top/0");
    game.touch(Platform::Touch::Press, start);
    game.touch(Platform::Touch::Move, start + Vec2{0, 60});
    // The finger lets go 60 above its start after having gone 60 below it. The piece already moved
    // on the way down, so the return within the same touch must not bring it back.
    game.touch(Platform::Touch::Release, start - Vec2{0, 60});
    EXPECT_FLOAT_EQ(y("top/0"), black + 110);
}

TEST_F(Play, Scene15CupboardStaysShutUntilTheWallWasSeen) {
    Game& game = resume({.scene = "Scene15"});
    game.press("Scene15/n10");
    for (const char* inside : {"top/n8", "top/n10", "top/n11"}) EXPECT_FALSE(game.reachable(inside));
    game.press("top/n9");
    game.drag("top/0", {0, 80});
    EXPECT_THAT(game.banner(), HasSubstr("线索"));
    // The right moves alone are not enough: the key stays 0 until the wall has been looked at.
    swipeCombination(game);
    EXPECT_EQ(game.state(Key::Scene15CupboardCondition), 0);

    game.tidyUp();
    game.press({"Scene15/n8", "MainUI/n3/n3", "Scene15/n10", "top/n9"});
    swipeCombination(game);
    EXPECT_THAT(game.closeUps(), ElementsAre("CJ1-5_Component_2039_lv02"));
    EXPECT_TRUE(game.reachable("top/n10"));
}

/// The mean colour of a square of the screen about that point.
std::array<float, 3> colourAround(const engine::Pixels& screen, Vec2 centre, int half = 14) {
    std::array<float, 3> sum{};
    for (int y = int(centre.y) - half; y <= int(centre.y) + half; ++y)
        for (int x = int(centre.x) - half; x <= int(centre.x) + half; ++x)
            for (int channel = 0; channel < 3; ++channel)
                sum[channel] += float(screen.argb[y * screen.width + x] >> (16 - 8 * channel) & 0xff);
    // With half at 14 the square is 29 by 29, so each channel's sum is divided by 841. The sums
    // are in the order red, green, blue, taken from bits 16, 8 and 0. Nothing clips the square, so
    // it has to lie within the screen.
    for (float& value : sum) value /= float((2 * half + 1) * (2 * half + 1));
    return sum;
}

float distance(const std::array<float, 3>& a, const std::array<float, 3>& b) {
    return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

// What the phantom pieces of the cue act out must be part of the answer: each looks like the piece it starts
// from, and goes the way that piece goes when the lock opens.
TEST_F(Play, Scene15ChessCueActsOutMovesOfTheAnswerAndGoesWithTheLock) {
    Game& game = resume({.scene = "Scene15", .keys = {{Key::Scene15WallGetClueCondition, 1}}});
    game.press({"Scene15/n10", "top/n9"});
    const ui::Object cue = game.find("top/cue");
    ASSERT_TRUE(cue.visible());
    const ui::Transition push = cue.transition("push");
    ASSERT_TRUE(push.playing()) << "the cue plays by itself";
    EXPECT_EQ(engine::Clock::current().idleFor(), 0);

    const auto centre = [](ui::Object thing) { return thing.toStage(thing.size() * 0.5f); };
    std::vector<ui::Object> pieces;
    for (int i = 0; i < 20; ++i) pieces.push_back(game.find("top/" + std::to_string(i)));
    // The cue is hidden for this picture so that its phantoms do not mix their colours into the
    // real pieces.
    cue.hide();
    const engine::Pixels board = game.pixels();
    cue.show();

    std::set<int> kinds;
    for (const ui::Object& phantom : cue.children()) {
        SCOPED_TRACE(phantom.name());
        // The pose is set back to the start because the previous phantom's round left the
        // animation elsewhere, and home must be the place where the move begins.
        push.pose(0);
        const Vec2 home = centre(phantom);
        int index = 0;
        for (int i = 1; i < std::ssize(pieces); ++i)
            if ((centre(pieces[i]) - home).length() < (centre(pieces[index]) - home).length()) index = i;
        ASSERT_LT((centre(pieces[index]) - home).length(), 12) << "it starts from a piece";
        // Piece 13, for example, is in pair 6 with colornum 1.
        const int pair = index / 2, colornum = index % 2;

        // Keeps the largest offset with its sign, and the time at which it occurs. Moments when
        // the phantom is nearly transparent are left out, so an unseen jump does not pass for a
        // move.
        float reach = 0, furthest = 0;
        for (float time = 0; time < push.length(); time += 1 / 30.f) {
            push.pose(time);
            const float by = centre(phantom).y - home.y;
            if (std::abs(by) > std::abs(reach) && phantom.alpha() > 0.05f) reach = by, furthest = time;
        }
        ASSERT_GT(std::abs(reach), 100) << "it goes a whole step, and shows while it does";

        push.pose(furthest);
        // Full opacity is forced for the picture, since a half-faded phantom would take on the
        // colour of the board behind it.
        phantom.setAlpha(1);
        const auto looks = colourAround(game.pixels(), centre(phantom));
        const auto like = colourAround(board, centre(pieces[index]));
        // Flipping the lowest bit gives the partner in the same pair, so 6 and 7 lead to each
        // other.
        const auto unlike = colourAround(board, centre(pieces[index ^ 1]));
        EXPECT_LT(distance(looks, like), distance(looks, unlike) / 2)
            << "it looks like the piece it starts from";

        EXPECT_EQ(reach > 0, colornum == 0) << "it goes towards the river";
        // The combination holds, for each pair, which of its two pieces has to move.
        EXPECT_EQ(colornum, kChessCombination[pair])
            << "in column " << pair + 1 << ", the answer moves the other piece";
        kinds.insert(colornum);

        // The piece itself takes the same swipe, and gives it back.
        const std::string piece = "top/" + std::to_string(index);
        const float before = pieces[index].position().y;
        game.drag(piece, {0, reach > 0 ? 80.f : -80.f});
        EXPECT_FLOAT_EQ(pieces[index].position().y, before + (reach > 0 ? 110 : -110));
        // Undoes the swipe, so that the next phantom is compared with pieces in their starting
        // places and the lock does not open early.
        game.drag(piece, {0, reach > 0 ? -80.f : 80.f});
        EXPECT_FLOAT_EQ(pieces[index].position().y, before);
    }
    EXPECT_EQ(kinds.size(), 2u) << "a black piece going down and a red one going up";

    // The same swipes as in swipeCombination, but without its settling at the end. The lock must
    // still be on screen a moment later to show that its cue has gone, and then close by itself.
    for (int piece : {0, 3, 4, 7, 8, 10, 13, 15, 16, 18})
        game.drag("top/" + std::to_string(piece), {0, piece % 2 ? -80.f : 80.f});
    game.wait(0.1);
    ASSERT_THAT(game.closeUps(), ElementsAre("CJ1-5_Component_2039_lv02", "CJ1-5_Component_2039_lv03"));
    EXPECT_FALSE(game.find("top/cue").visible()) << "the open lock shows no more hint";
    game.settle();
    EXPECT_THAT(game.closeUps(), ElementsAre("CJ1-5_Component_2039_lv02"));
}

TEST_F(Play, Scene15PaperFigureGuardsTheDiaryOnce) {
    Game& game = resume({.scene = "Scene15", .keys = {{Key::Scene15CupboardCondition, 1}}});
    game.press({"Scene15/n10", "top/n11"});
    EXPECT_THAT(game.takeSounds(), Contains(HasSubstr("shock")));
    EXPECT_THAT(game.readTalk(), ElementsAre(HasSubstr("手")));
    // The first reach for the diary brings the fright and the talk but no new close-up. Reaching
    // again below opens it.
    EXPECT_EQ(game.closeUps().size(), 1u);
    game.tap("top/n8");
    EXPECT_EQ(game.banner(), "一个奇怪的纸人");

    game.press({"top/n11", "top/n5"});
    EXPECT_THAT(game.readTalk(), ElementsAre(HasSubstr("撕")));
    game.press("top/n7");
    EXPECT_FALSE(game.reachable("top/n4"));
    game.press({"top/n5", "top/n4"});
    EXPECT_THAT(game.find("top/n4").text(), HasSubstr("白酒"));
    game.press("top");
    EXPECT_EQ(game.closeUps().back(), "CJ1-5_Component_2044_lv02");
}

TEST_F(Play, Scene15QuitDuringThePoundingLeavesOnlyThePowder) {
    Game& game = resume({.scene = "Scene15", .tools = {tool::CinnabarBlock}});
    game.press("Scene15/n7");
    EXPECT_FALSE(game.reachable("top/n5"));
    game.select(tool::CinnabarBlock);
    game.tap("top");
    // One second leaves the pounding unfinished. The restart must find the block spent and the
    // powder waiting, neither both nor none.
    game.wait(1);

    Game& later = restart();
    later.press({"Scene15/n7", "top/n5"});
    EXPECT_THAT(later.tools(), ElementsAre(tool::CinnabarPowder));
}

TEST_F(Play, Scene15PaperSticksOnlyToThePaintedPlaque) {
    Game& game = resume(kBrushDipped);
    game.press("Scene15/n9");
    const ui::Object paper = game.find("top/n3");
    const Vec2 home = paper.position();
    game.drag("top/n3", {-220, 0});
    // Before the plaque is painted, even a drag towards it sends the paper home.
    EXPECT_EQ(paper.position(), home);

    game.use(tool::InkedBrush, "top/n2");
    // Now the plaque is painted, but the paper is dropped too far from it.
    game.drag("top/n3", {-100, 0});
    EXPECT_EQ(paper.position(), home);
    game.drag("top/n3", {-450, 40});
    // The paper snaps to a fixed offset from the plaque, wherever near it the finger let go.
    EXPECT_EQ(paper.position(), game.find("top/n2").position() + Vec2(41, 39));
    game.settle();
    EXPECT_THAT(game.tools(), ElementsAre(tool::Talisman));
}

/// A stroke that keeps to the paper's margin leaves nothing; one across it is drawn where the finger went,
/// with the brush under the finger, and wiped after the verdict.
void drawOnThePad(Game& game) {
    game.press({"Scene15/n9", "top/n3"});
    game.tap("top/n4");
    EXPECT_EQ(game.banner(), "一张黄纸，大概可以在上面画写");
    const auto strokes = [] { return engine::find("Canvas/draw")->children().size(); };
    // Strokes are measured from the paper's own corner on the stage, which keeps them on the same
    // part of the paper when the window changes shape.
    const Vec2 corner = game.find("top/n4").toStage({});

    game.select(tool::InkedBrush);
    game.drag(corner + Vec2{40, 100}, {0, 300});
    EXPECT_EQ(strokes(), 0u);
    // Touches are still accepted, as a stroke that left nothing gets no verdict.
    EXPECT_TRUE(game.touchOn());

    game.drag(corner + Vec2{40, 100}, {200, 300});
    EXPECT_EQ(strokes(), 1u);
    // The finger ends at 40 + 200 across and 100 + 300 down, so the brush must be within 1 of
    // (240, 400) from the corner.
    EXPECT_LT((game.find("top/n3").position() - corner - Vec2{240, 400}).length(), 1);
    // The verdict says only that the drawing is no good: the way to the talisman is the hints' to tell.
    EXPECT_THAT(game.readTalk(),
                ElementsAre(AllOf(HasSubstr("不能用"), Not(HasSubstr("木牌")), Not(HasSubstr("拓")))));
    EXPECT_EQ(strokes(), 0u);
    EXPECT_THAT(game.tools(), ElementsAre(tool::InkedBrush));
}

TEST_F(Play, Scene15DrawingByHandFollowsTheFingerAndIsWiped) {
    drawOnThePad(resume(kBrushDipped));
}

TEST(DrawingPad, KeepsToThePaperInAnyWindow) {
    for (const auto& [width, height] : {std::pair(1080, 2340), std::pair(1536, 2048), std::pair(640, 1136)}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        // Declared before the game, so the folder outlives it within each round. The progress is
        // written there first, because a game built by hand for a given window size reads it from
        // its save folder.
        const TempFolder saves;
        saves.write("prefs.json", kBrushDipped.store());
        Game game({.saveFolder = saves.path(), .width = width, .height = height, .printLog = false});
        game.pressStart();
        game.settle();
        drawOnThePad(game);
    }
}

}  // namespace
