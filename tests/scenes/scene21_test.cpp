/*
 * Plays scene 21 from outside: a test resumes a game from a scene, saved keys, held tools and a
 * count of finished hints, then taps and uses tools and checks what is reachable, saved, heard or
 * still held. The key lists stack up from arrival, through the read book and the repaired engine,
 * to kLive, so a test can begin at the step it is about. The ending can be reached with the
 * formation or the engine last, or by resuming with both done, and expectTheEnding judges all
 * three. It has to run while the closing talk is still unread.
 */
#include "shell/texts.h"
#include "support/walkthrough.h"

namespace {

using Keys = std::vector<std::pair<SaveKey, int>>;

// The left list is taken by value, so joining named constants leaves them unchanged. Entries are
// appended without a check for duplicates, so a key present on both sides would appear twice.
Keys operator+(Keys keys, const Keys& more) {
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
}

const Keys kArrived{{Key::Scene21FirstEnterTalkCondition, 1}};
const Keys kRead{{Key::Scene21BagBookLastPageGetClueCondition, 1}};
const Keys kRepaired{{Key::Scene21DieselengineOilCondition, 1},
                     {Key::Scene21DieselengineHandleCondition, 1},
                     {Key::Scene21DieselengineWireCondition, 1}};
// Built from the three lists above, which therefore have to stay defined before it in this file.
// Incense is the only entry with the value 2; the rest are 1.
const Keys kLive = kArrived + kRead + kRepaired +
                   Keys{{Key::Scene21BraceletCondition, 1},
                        {Key::Scene21BoardCondition, 1},
                        {Key::Scene21WaterCondition, 1},
                        {Key::Scene21SoilCondition, 1},
                        {Key::Scene21BoneAshCondition, 1},
                        {Key::Scene21IncenseCondition, 2},
                        {Key::Scene21DieselenginePowerCondition, 1}};
const std::vector<HeldTool> kEverything{tool::Bracelet, tool::WoodenTag, tool::BarrelOfWater, tool::GraveSoil,
                                        tool::AshUrn,   tool::Incense,   tool::Lighter,       tool::Crank,
                                        tool::Diesel,   tool::Tape};

// Stops early once touch goes off, so no taps are sent after the engine has started the ending.
// The pause decides whether a charge builds up: at 0.1 seconds 20 taps lift the gauge above 40, at
// 0.5 seconds 40 taps leave it at 4 or less.
void crank(Game& game, int taps, double pause) {
    for (; taps > 0 && game.touchOn(); --taps) {
        game.tap("top/n11/n22");
        game.wait(pause);
    }
}

void expectTheEnding(Game& game) {
    const auto lines = game.readTalk();
    // Guards lines[0] below. A failed ASSERT leaves this helper only, and the calling test carries
    // on.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_THAT(lines[0], HasSubstr("启动"));
    EXPECT_THAT(game.takeSounds(), Contains(HasSubstr("video")));
    EXPECT_TRUE(game.isOpen("SectionEnd"));
    EXPECT_EQ(game.state(Key::SectionEndValue), 2);
    EXPECT_EQ(game.state(Key::NowCompletechapterNum), 2);
    EXPECT_EQ(game.currentHint(), 54);
    EXPECT_THAT(game.tools(), IsEmpty());
    EXPECT_THAT(game.closeUps(), IsEmpty());
}

TEST_F(Play, Scene21GreetsOnceAndTheTaoistAsksOnce) {
    Game& game = resume({.scene = "Scene21", .hintsDone = 33});
    EXPECT_EQ(game.readTalk().size(), 2u);
    game.press("Scene21/n14");
    EXPECT_EQ(game.readTalk().size(), 8u);
    EXPECT_THAT(game.takeSounds(), Contains(HasSubstr("xdr7")));

    // The restarted game works from what was saved: the greeting is gone, and the eight lines
    // behind n14 have shrunk to one.
    Game& again = restart();
    EXPECT_FALSE(again.talk());
    EXPECT_NE(engine::Clock::current().idleFor(), 0) << "the unlit incense's smoke keeps the game awake";
    again.press("Scene21/n14");
    EXPECT_EQ(again.readTalk().size(), 1u);
}

TEST_F(Play, Scene21FormationTakesNothingUntilTheBookIsRead) {
    // kRead is left out, so the bracelet is held and its target can be tried, yet its key has to
    // stay 0.
    Game& game = resume({"Scene21", kArrived, {tool::Bracelet, tool::Tape}, 33});
    game.open("Scene21/n9");
    game.use(tool::Bracelet, "top/n12");
    EXPECT_EQ(game.state(Key::Scene21BraceletCondition), 0);
    game.back();

    // Three steps forward with n18 and one back with n19 land on text 2, since 0 + 3 - 1 = 2.
    game.press({"Scene21/n8", "top/n1", "top/n18", "top/n18", "top/n18", "top/n19", "top/n9"});
    EXPECT_EQ(game.find("top/n4").text(), ReadCheckTextScene21::getchecktextscene21(2));
    // Two more steps back reach the start, where n9 is out of reach. From there four steps forward
    // leave hint 33 open and the fifth, onto the last page, finishes it.
    game.press({"top", "top/n19", "top/n19"});
    EXPECT_FALSE(game.reachable("top/n9"));
    for (int page = 1; page <= 4; ++page) game.open("top/n18");
    EXPECT_FALSE(game.hintIsDone(33));
    game.open("top/n18");
    EXPECT_TRUE(game.hintIsDone(33));
    game.tidyUp();

    game.press("Scene21/n9");
    // The tape is tried on the same spot first. It must still be held afterwards, which shows that
    // the spot takes the bracelet and not just whatever is offered.
    game.use(tool::Tape, "top/n12");
    game.use(tool::Bracelet, "top/n12");
    EXPECT_THAT(game.tools(), ElementsAre(tool::Tape));
    EXPECT_TRUE(game.find("Scene21/n9/n10").onScreen());
    EXPECT_FALSE(game.find("Scene21/n9/n11").onScreen());
}

TEST_F(Play, Scene21CrankComesWithTheLastRepairInAnyOrder) {
    // next_permutation moves to the next higher order and reports found as false when it wraps
    // round. The ids have to start in ascending order for the loop to cover all six orders.
    std::array<int, 3> order{tool::Diesel, tool::Tape, tool::Crank};
    do {
        Game& game = resume({"Scene21", kArrived, {order.begin(), order.end()}, 52});
        game.open("Scene21/n3");
        for (const int tool : order) {
            // Checked before each of the three uses, so the crank may appear only after the last
            // one, whichever tool that is.
            EXPECT_FALSE(game.reachable("top/n11/n22"));
            game.use(tool, tool == tool::Tape ? "top/n22" : "top/n21");
        }
        EXPECT_TRUE(game.reachable("top/n11/n22"));
    } while (std::ranges::next_permutation(order).found);
}

TEST_F(Play, Scene21SlowCrankingStartsNothingAndTheChargeIsLostOnClosing) {
    Game& game = resume({"Scene21", kArrived + kRepaired, {}, 52});
    game.open("Scene21/n3");
    crank(game, 40, 0.5);
    EXPECT_LE(game.find("top/n11/n17").value(), 4);

    crank(game, 20, 0.1);
    EXPECT_GT(game.find("top/n11/n17").value(), 40);
    // The pause lets the handle come to rest; two readings 0.1 seconds apart must then show the
    // same frame.
    game.wait(0.7);
    const int resting = game.find("top/handle").frame();
    game.wait(0.1);
    EXPECT_EQ(game.find("top/handle").frame(), resting);
    // Closing drops the charge: the gauge was above 40 and reads 0 when the close-up is opened
    // again.
    game.back();
    game.press("Scene21/n3");
    EXPECT_EQ(game.find("top/n11/n17").value(), 0);
}

TEST_F(Play, Scene21EndsWithTheFormationFirst) {
    Game& game = resume({"Scene21", kArrived + kRead, kEverything, 52});
    walkthrough::playScene(game, 52.9);
    EXPECT_EQ(game.currentHint(), 53);
    game.press("Scene21/n3");
    crank(game, 60, 0.1);
    expectTheEnding(game);
}

TEST_F(Play, Scene21EndsWithTheEngineFirst) {
    Game& game = resume({"Scene21", kArrived + kRead, kEverything, 52});
    // The engine's steps are played ahead of the formation's, so the current hint is still 52
    // afterwards and lighting the incense is the last act.
    walkthrough::play(game, 52.1, 53);
    walkthrough::playScene(game, 51.9);
    EXPECT_EQ(game.currentHint(), 52);
    game.press("Scene21/n9");
    game.select(tool::Lighter);
    game.tap("top/n4");
    expectTheEnding(game);
}

TEST_F(Play, Scene21ResumesAnInterruptedEndingAndCompletesItsHint) {
    // No tap is made here. With all of kLive saved, resuming alone has to bring up the ending.
    expectTheEnding(resume({"Scene21", kLive, {}, 53}));
}

TEST_F(Play, Scene21HidesTheMenuForTheVideoAndPutsItBackAsItWas) {
    Game& game = resume({"Scene21", kLive, {}, 53});
    // Lists the visible menu entries by name, so that the state before the video can be compared
    // as a whole with the state after it.
    const auto shown = [&] {
        std::vector<std::string> names;
        for (const ui::Object& child : game.find("MainUI/n3").children())
            if (child.visible()) names.push_back(child.name());
        return names;
    };
    const auto before = shown();
    while (game.talk()) game.tap("MainUI/n8");
    // Lands in the middle of the video, when only n0 is shown and touch is off. settle() then lets
    // it run out before the menu is compared.
    game.wait(15);
    EXPECT_THAT(shown(), ElementsAre("n0"));
    EXPECT_FALSE(game.touchOn());
    game.settle();
    EXPECT_EQ(shown(), before);
    EXPECT_EQ(engine::find("video(Clone)"), nullptr);
}

TEST_F(Play, Scene21OpensChapter4OnceAndWithOneEye) {
    const Keys back =
        kLive + Keys{{Key::Scene21LastPlotFinisCondition, 1}, {Key::Scene35LastPlotTalkFinishCondition, 1}};
    // Run once without the eye and once with it. Both must end with exactly one: it is handed over
    // when lacking and not doubled when already held.
    for (const auto& tools : {std::vector<HeldTool>{}, {tool::TenguEye}}) {
        Game& game = resume({"Scene21", back, tools, 54});
        EXPECT_EQ(game.readTalk().size(), 6u);
        EXPECT_THAT(game.tools(), ElementsAre(tool::TenguEye));
        EXPECT_TRUE(game.reachable("Scene21/n11"));
        for (const char* gone : {"Scene21/n9", "Scene21/n10", "Scene21/n14"})
            EXPECT_FALSE(game.reachable(gone));
        game.press("Scene21/n3");
        EXPECT_THAT(game.closeUps(), IsEmpty());
        EXPECT_FALSE(restart().talk());
    }
}

}  // namespace
