/*
 * Lays a dial lock over the dream room, away from the scene that owns its artwork, and drives it
 * by taps. The lock reports back through callbacks that count into locals, so each test can tell a
 * turn, a reminder and an opening apart. The game must be resumed first, because the lock's window
 * is opened over the view of Scene01.
 */
#include "scenes/mechanics/dial_lock.h"
#include "support/play.h"

namespace {

/// The dream room with its tutorial behind it, to lay a lock of another scene over.
Progress quietRoom() {
    return {"Scene01", {{Key::Scene01OpenTalkFinishCondition, 1}, {Key::GuideTipsClickCondition, 1}}};
}

ui::Object openOverTheRoom(Game& game, const std::string& package, const std::string& window) {
    ui::loadPackage("lumo/" + package);
    const ui::Object closeUp = PartWindow::OpenPartWindow(package, window, viewOf("Scene01"));
    game.settle();
    return closeUp;
}

}  // namespace

TEST_F(Play, ADialLockTurnsADialAtATimeAndOpensOnceAndOnlyWithItsClue) {
    Game& game = resume(quietRoom());
    int reminders = 0, opened = 0;
    bool clueSeen = false;
    Subscriptions listening;
    listening.add(Event::MenuUITips, this, [&] { ++reminders; });
    const auto openLock = [&] {
        const ui::Object lock = openOverTheRoom(game, "changjing1-2", "CJ1-2_Component_2022_lv03");
        dialLock({.dials = childrenOf(lock, {"n4", "n5", "n6", "n7"}),
                  .values = 10,
                  .target = {1, 0, 0, 1},
                  .turn = rollingFaces("n1/n1", "n1/n10", "ui://changjing1-2/2022-04_"),
                  .clue = ClueGate([&] { return clueSeen; }),
                  .solved = [&] { ++opened; }});
    };
    const auto shows = [&](const char* dial) {
        return game.find(std::string("top/") + dial + "/n1/n10").url();
    };

    openLock();
    game.tap("top/n5");
    game.tap("top/n5");
    game.tap("top/n6");
    // Settling comes after all three taps, so the second tap on n5 lands in mid-turn and is
    // dropped, while n6 turns alongside.
    game.settle();
    EXPECT_EQ(shows("n5"), "ui://changjing1-2/2022-04_1") << "a tap on a turning dial counts";
    EXPECT_EQ(shows("n6"), "ui://changjing1-2/2022-04_1") << "another dial turns meanwhile";
    // Nine more turns take n5 and n6 from 1 round to 0, so the dials read 1, 0, 0, 1, which is the
    // target. Only the missing clue keeps the lock shut.
    game.turnDials({{"n5", 9}, {"n6", 9}, {"n4", 1}, {"n7", 1}});
    EXPECT_EQ(opened, 0) << "opened without its clue";
    EXPECT_EQ(reminders, 1);
    game.press("top/n7");
    EXPECT_EQ(shows("n7"), "ui://changjing1-2/2022-04_2") << "a dial at the target is free without the clue";

    game.back();
    openLock();
    game.press("top/n4");
    EXPECT_EQ(reminders, 2) << "each opening reminds once";

    game.back();
    clueSeen = true;
    openLock();
    // Both reach the target while turning: the second arrival must not open the lock again.
    game.tap("top/n4");
    game.tap("top/n7");
    game.settle();
    EXPECT_EQ(opened, 1);
    // Ten turns bring n4 round to 1 again, so the target is met a second time and must not count
    // as another opening.
    game.turnDials({{"n4", 10}});
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(reminders, 2);
}

TEST_F(Play, ADialOfThreeFramesAValueRestsOnItsValueAndWrapsToTheFirst) {
    Game& game = resume(quietRoom());
    const ui::Object lock = openOverTheRoom(game, "changjing2-4", "CJ2-4_Component_2069_lv03");
    dialLock({.dials = childrenOf(lock, {"n9"}),
              .first = 1,
              .values = 6,
              .target = {0},
              .turn = clipFrames("n0", 3),
              .solved = [] {}});
    const ui::Object clip = lock["n9/n0"];
    ASSERT_EQ(clip.frameCount(), 18);
    for (int value = 2; value <= 6; ++value) {
        game.press("top/n9");
        // With three frames a value, value 2 rests on frame 3 and value 6 on frame 15. Frames 16
        // and 17 are left for the step that wraps to frame 0.
        EXPECT_EQ(clip.frame(), 3 * (value - 1));
    }
    game.tap("top/n9");
    game.wait(0.05f);
    EXPECT_GE(clip.frame(), 16) << "the step from the last value plays its own frames first";
    game.settle();
    EXPECT_EQ(clip.frame(), 0);
}
