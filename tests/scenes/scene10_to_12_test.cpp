// From the village's archway to the gate of the wedding house.
#include "scenes/chapter1/tile_board.h"
#include "shell/views.h"
#include "story/talk.h"
#include "support/walkthrough.h"

namespace {

// The seal hangs on the engine's canvas and not in a scene's window, hence a path of its own. The
// point below lets a test touch the same spot without naming the seal, so that whatever lies on
// top takes the tap.
const std::string kSeal = "Canvas/FengYin02(Clone)";
constexpr Vec2 kOnTheSeal{632, 808};

TEST_F(Play, Scene10GreetsOnceAndThenShowsTheChapterCard) {
    // The talk is left unread here, so the restart below has to begin it again from its first
    // line.
    ASSERT_TRUE(resume({.scene = "Scene10", .hintsDone = 3}).talk());
    Game& game = restart();
    EXPECT_EQ(game.readTalk().size(), 3u) << "a talk that was cut short is heard again";
    EXPECT_EQ(game.state(Key::Scene10FirstClickEnterNextScene), 1);

    game.press("Scene10/n13");
    EXPECT_EQ(game.readTalk().size(), 1u);
    // The first look at this spot gave a talk of one line; the second gives just a banner.
    game.tap("Scene10/n13");
    EXPECT_EQ(game.banner(), "黑乎乎的，什么都看不到");
    game.press("Scene10/n12");
    game.tap("top");
    EXPECT_EQ(game.banner(), "远朝村牌坊");
    EXPECT_FALSE(restart().talk());
}

TEST_F(Play, Scene11GhostHoldsThePlayerUntilHerTalkAndComesOnlyOnce) {
    Game& game = resume({.scene = "Scene10", .keys = {{Key::Scene10FirstClickEnterNextScene, 1}}});
    game.tap("Scene10/n16");
    // Waits a fixed time instead of settling, to look at the room while the ghost is still in it
    // and the controls are withheld.
    game.wait(4);
    EXPECT_THAT(game.takeSounds(), testing::IsSupersetOf({HasSubstr("wind"), HasSubstr("shock")}));
    EXPECT_TRUE(game.find("Scene11/face").onScreen());
    EXPECT_FALSE(game.reachable("Scene11/n66"));
    EXPECT_FALSE(game.find("MainUI/n3/n4").visible());

    game.settle();
    // The key is still 0 when the animation has run out. It is tied to the talk, so leaving before
    // the talk is read does not count as having met her.
    EXPECT_EQ(game.state(Key::Scene11GhostAniPlayEnd), 0);
    EXPECT_EQ(game.readTalk().size(), 3u);
    for (const char* control : {"Scene11/n21", "MainUI/n3/n4", "MainUI/n3/n5"})
        EXPECT_TRUE(game.reachable(control)) << control;
    EXPECT_TRUE(game.find("MainUI/n3/n8").onScreen());
    EXPECT_FALSE(game.find("Scene11/gloom").visible());

    Game& later = restart();
    EXPECT_FALSE(later.talk());
    EXPECT_TRUE(later.reachable("Scene11/n21"));
}

TEST_F(Play, Scene11GivesTheHandleTheTubeAndItsOffcut) {
    Game& game =
        resume({.scene = "Scene11", .keys = {{Key::Scene11GhostAniPlayEnd, 1}}, .tools = {tool::Saw}});
    game.press({"Scene11/n6", "top"});
    EXPECT_EQ(game.readTalk().size(), 2u);
    EXPECT_FALSE(game.reachable("top/n16")) << "the relief has no eyes yet";
    game.back();
    game.press({"Scene11/n5", "top"});
    EXPECT_EQ(game.readTalk().size(), 1u);

    walkthrough::playScene(game);
    // The saw is missing from the list because cutting the bamboo spends it. The restart below
    // then checks that what was taken does not lie there again.
    EXPECT_THAT(game.tools(), ElementsAre(tool::WoodenHandle, tool::Firewood, tool::BambooTube));
    EXPECT_TRUE(game.hintIsDone(3) && game.hintIsDone(11));
    Game& later = restart();
    later.press("Scene11/n5");
    EXPECT_FALSE(later.find("top/n1").visible());
}

TEST_F(Play, Scene12WheelsStayShutUntilTheLedgerIsRead) {
    Game& game = resume({.scene = "Scene12"});
    game.press("Scene12/n6");
    EXPECT_FALSE(game.reachable("top/n9"));
    game.press("top/n6");
    // Eleven turns take the first wheel once round and one step further, so it must show 1. The
    // wheels do turn without the ledger, yet the box's key stays 0.
    game.turnDials({{"n4", 11}, {"n5", 4}, {"n6", 6}, {"n7", 4}});
    EXPECT_EQ(game.find("top/n4/n1/n1").url(), "ui://changjing1-2/2022-04_1");
    EXPECT_EQ(game.state(Key::Scene12BoxCondition), 0);

    walkthrough::playScene(game, 4.5);
    game.press("Scene12/n6");
    EXPECT_FALSE(game.reachable("top/n6"));
    game.tap("top/n9");
    EXPECT_EQ(game.banner(), "一个锤头");
}

TEST_F(Play, Scene12GateOpensAndTheHammerKeepsItsLastUse) {
    Game& game = resume({.scene = "Scene12", .tools = {tool::WoodenHandle}, .hintsDone = 4});
    EXPECT_FALSE(game.reachable("Scene12/n11"));
    walkthrough::playScene(game, 7);
    EXPECT_EQ(game.currentHint(), 8);
    EXPECT_TRUE(game.reachable("Scene12/n11"));

    game.press("Scene12/n9");
    game.select(tool::Hammer);
    // Taps a bare point with the hammer in hand after the gate is already open. The hammer must
    // still be held afterwards.
    game.tap(Vec2{372, 720});
    game.settle();
    EXPECT_THAT(game.tools(), ElementsAre(tool::Hammer));
}

TEST_F(Play, Scene12NoteGivesTheRecipe) {
    Game& game = resume({.scene = "Scene12"});
    game.press({"Scene12/n4", "top/n5", "top/n6"});
    // The note asks for three turns left and five right, the same counts that the popcorn machine
    // in Scene13 accepts.
    EXPECT_THAT(game.find("top/n4").text(), HasSubstr("向左摇三圈，向右摇五圈"));
    // A tap puts the note away and leaves the close-up beneath it on top.
    game.press("top");
    EXPECT_EQ(game.closeUps().back(), "CJ1-2_Component_2017_lv02");
}

TEST_F(Play, Scene12TilesMoveOnlyOnceTheBlockIsIn) {
    Game& game = resume({.scene = "Scene12", .tools = {tool::WoodBlock}, .hintsDone = 9});
    game.press({"Scene12/n4", "top/n6"});
    EXPECT_FALSE(game.find("top/n8").visible());
    // The tile carries its index already while it is hidden, before the block is in.
    EXPECT_EQ(game.find("top/n8").tags().indexnow, 6);
    EXPECT_FALSE(game.reachable("top/n19"));
    game.tap("top/n2");
    EXPECT_EQ(game.banner(), "缺了点零件，先去找找吧");

    game.use(tool::WoodBlock, "top/n2");
    const ui::Object first = game.find("top/n2"), second = game.find("top/n8");
    const Vec2 secondWas = second.position();
    // Pressing the same tile twice leaves it picked, which its tint shows. Pressing another tile
    // then swaps the two and clears the tint.
    game.press("top/n2", 2);
    EXPECT_NE(first["n0"].tint(), second["n0"].tint());
    game.press("top/n8");
    EXPECT_EQ(first.position(), secondWas);
    EXPECT_EQ(first["n0"].tint(), second["n0"].tint());

    walkthrough::play(game, 9, 9);
    EXPECT_EQ(game.currentHint(), 10);
    game.press("Scene12/n4");
    EXPECT_EQ(game.find("top").page(), 2);
    EXPECT_FALSE(game.reachable("top/n6"));
}

TEST_F(Play, Scene12TilesAreSkippedOnlyForAWatchedAd) {
    Game& game = resume({.scene = "Scene12", .tools = {tool::WoodBlock}});
    // Puts the block in, which sets the desk's key to 1. A refused ad, answer "0", must leave it
    // at 1, and answer "1" raises it to 2 without a tile being moved.
    walkthrough::play(game, 8.5, 8.5);
    game.setAdAnswer("0");
    game.press({"Scene12/n4", "top/n6", "top/n19"});
    EXPECT_EQ(game.state(Key::Scene12DeskDonationCondition), 1);
    game.setAdAnswer("1");
    game.press("top/n19");
    EXPECT_EQ(game.state(Key::Scene12DeskDonationCondition), 2);
}

TEST(TileBoard, IsShuffledAgainWhenTheDrawsLeaveItSolved) {
    TileBoard board;
    // The first kTiles draws count up 0, 1, 2 and so on, the run that leaves the board in order,
    // and later draws are 0. The board can end unsolved only if shuffle goes round again and uses
    // those later draws.
    board.shuffle([draws = 0]() mutable { return draws < TileBoard::kTiles ? draws++ : 0; });
    EXPECT_FALSE(board.solved());
}

TEST_F(Play, Scene12SealTakesNoTapThroughAnything) {
    Game& game = resume({.scene = "Scene12", .hintsDone = 4});
    // Taps the screen point and reports whether the seal's close-up is among those open. Covers
    // are laid over the seal one at a time, and each is cleared before the next, so a failure
    // names its cover.
    const auto opensSeal = [&] {
        game.tap(kOnTheSeal);
        game.settle();
        return std::ranges::count(game.closeUps(), "CJ1-2_Component_2020_lv02") > 0;
    };
    game.press("Scene12/n9");
    EXPECT_FALSE(opensSeal()) << "under a close-up";
    game.tidyUp();
    game.press("MainUI/n3/n5");
    EXPECT_FALSE(opensSeal()) << "under a pop-up";
    game.press("TipsView/n2");
    say({{cast::lin, "……"}, {cast::lin, "……"}});
    EXPECT_FALSE(opensSeal()) << "under a talk";
    game.tidyUp();
    // Kept in an optional so that the hold on touches can be let go in mid-test by the reset
    // below.
    std::optional<TouchHold> held = holdTouch();
    EXPECT_FALSE(game.reachable(kSeal));
    held.reset();

    // The same tap with nothing in the way must work, or the refusals above would prove nothing.
    ASSERT_TRUE(opensSeal());
    game.press("top");
    EXPECT_EQ(game.readTalk().size(), 1u);
    game.tap("top");
    EXPECT_EQ(game.banner(), "被封印住，无法前进");
    game.back();
    // Leaving the close-up must take its own canvas object along, and the seal must open a second
    // time.
    EXPECT_FALSE(engine::find("Canvas/FengYin01(Clone)"));
    EXPECT_TRUE(opensSeal());
}

TEST_F(Play, Scene12TalismanBreaksTheSealAndEndsTheChapter) {
    Game& game = resume({.scene = "Scene12", .tools = {tool::Talisman}, .hintsDone = 32});
    EXPECT_FALSE(game.find("Scene12/n12").visible());
    game.press(kSeal);
    game.select(tool::Talisman);
    game.press("top");
    EXPECT_TRUE(game.isOpen("SectionEnd"));
    EXPECT_EQ(game.state(Key::SectionEndValue), 1);
    EXPECT_THAT(game.tools(), IsEmpty());
    EXPECT_TRUE(game.hintIsDone(32));
    game.tidyUp();
    EXPECT_TRUE(game.reachable("Scene12/n12"));

    restart();
    // The broken seal stays broken after a restart, and the tidying up above has already shown
    // that the way beyond it is free.
    EXPECT_FALSE(engine::find(kSeal));
}

}  // namespace
