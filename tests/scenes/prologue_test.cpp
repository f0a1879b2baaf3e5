/*
 * Plays the prologue by obeying its pointing finger: find it in the object tree, tap its spot, let
 * the game settle, and read which step it shows next. The finger's own tag is thus the record of
 * progress, both in a straight run and after a restart. A talk has to be read before the next tap.
 */
#include "shell/views.h"
#include "support/walkthrough.h"

namespace {

// Searches depth first and gives back an empty object when there is no finger, which is what ends
// the search and makes followFinger return -1.
ui::Object fingerIn(ui::Object parent) {
    for (const ui::Object& child : parent.children())
        if (const ui::Object finger = child.item() == "Finger" ? child : fingerIn(child)) return finger;
    return {};
}

/// Taps exactly where the finger points, and returns the step that it moves on to; -1 once it is gone.
int followFinger(Game& game) {
    const ui::Object finger = fingerIn(ui::root());
    // The finger's position is relative to its parent, so the parent has to convert it to the
    // stage before the tap.
    game.tap(finger.parent().toStage(finger.position()));
    game.settle();
    if (game.closeUps().size() < 2) game.readTalk();
    const ui::Object next = fingerIn(ui::root());
    return next ? next.tags().indexnow : -1;
}

}  // namespace

TEST_F(Play, PrologueCanBeFinishedByTappingWhereTheFingerPoints) {
    Game& game = restart();
    EXPECT_EQ(game.readTalk().size(), 8u);
    EXPECT_EQ(game.banner(), "点击放大交互物件");
    EXPECT_FALSE(game.reachable("Scene01/n11"));
    // Stops at the first wrong step, since later taps would follow a finger in the wrong place.
    // The fifteenth tap makes it disappear.
    for (int step = 1; step <= 14; ++step) ASSERT_EQ(followFinger(game), step);
    EXPECT_EQ(followFinger(game), -1);
    EXPECT_THAT(game.tools(), IsEmpty());
    EXPECT_EQ(game.currentHint(), 3);

    // The label, the bus, the town and the village entrance.
    EXPECT_EQ(game.readTalk().size(), 1u + 5 + 11 + 3);
    EXPECT_THAT(game.takeSounds(),
                testing::IsSupersetOf({"cemeterybgm", "pelq1", "hro1", "bus", "market", "woman4"}));
    EXPECT_THAT(game.views(), ElementsAre("MainUI", "Scene10"));
    EXPECT_THAT(engine::find("Canvas")->children(), testing::SizeIs(1));
}

TEST_F(Play, PrologueFingerGoesBackWithThePlayerAndResumesAfterARestart) {
    walkthrough::play(restart(), 0, 1);
    Game& game = restart();
    EXPECT_FALSE(game.talk());
    EXPECT_EQ(followFinger(game), 12);
    EXPECT_FALSE(game.reachable("top/n8")) << "the parcel is behind the door";
    game.tap("top");
    EXPECT_EQ(game.banner(), "打不开，铁丝拧的很紧");
    game.back();
    EXPECT_EQ(fingerIn(ui::root()).tags().indexnow, 11);
}
