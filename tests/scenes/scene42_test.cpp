/*
 * Checks the corridor of Scene42 in its two states, dreaming and awake. The dream tests follow a
 * figure that comes nearer with each visit and a wall that gives way to the hammer, ending in
 * Scene43. The awake test seeds the keys that end the dream, and the way then leads to Scene44.
 */
#include "support/walkthrough.h"

namespace {

// Goes out through n23 and back through Scene41/n16, which counts as one more visit. The game must
// be in Scene42 when this is called.
void leaveAndReturn(Game& game) {
    game.press({"Scene42/n23", "Scene41/n16"});
}

TEST_F(Play, Scene42FigureNearsWithEachVisitAndStrikesOnTheSixth) {
    Game& game = resume({.scene = "Scene42"});
    game.wait(0.3);
    // The animation stands at frame 0 while the talk is unread, even after 0.3 seconds, and runs
    // once it has been read.
    EXPECT_EQ(game.find("Scene42/n21").frame(), 0);
    EXPECT_THAT(game.readTalk(), ElementsAre(HasSubstr("晕"), HasSubstr("动起来")));
    const int frame = game.find("Scene42/n21").frame();
    game.wait(0.3);
    EXPECT_NE(game.find("Scene42/n21").frame(), frame);

    // Resuming was the first visit, so these four heights belong to visits two to five. Just the
    // second, at 523, brings a line of talk.
    for (const float y : {523, 605, 645, 919}) {
        leaveAndReturn(game);
        EXPECT_EQ(game.readTalk().size(), y == 523 ? 1u : 0u);
        EXPECT_EQ(game.find("Scene42/n15").position().y, y);
    }
    EXPECT_EQ(game.state(Key::PlayerHp), 5);

    // The sixth visit: the figure is gone and health drops from 5 to 4. The seventh starts the
    // approach over at 499.
    leaveAndReturn(game);
    EXPECT_FALSE(game.find("Scene42/n15").visible());
    EXPECT_EQ(game.state(Key::PlayerHp), 4);
    leaveAndReturn(game);
    EXPECT_EQ(game.find("Scene42/n15").position().y, 499);
}

TEST_F(Play, Scene42DreamWallYieldsOnlyOnceItsArmIsTaken) {
    Game& game = resume({.scene = "Scene42", .tools = {{tool::Sledgehammer, 2}}, .hintsDone = 79});
    game.tidyUp();
    for (const char* child : {"n2", "n28", "n26", "n10", "n19"})
        EXPECT_FALSE(game.reachable(std::string("Scene42/") + child)) << child;

    game.press("Scene42/n5");
    game.use(tool::Sledgehammer, "top");
    // The first blow must achieve nothing, because n4 has not been taken yet. The same blow works
    // further down.
    EXPECT_EQ(game.state(Key::Scene42ArmComDreamCondition), 0);
    game.open("top/n4");
    game.tap("top");
    EXPECT_EQ(game.banner(), "");
    game.tap("top");
    EXPECT_EQ(game.banner(), "充满裂缝的墙壁");

    game.use(tool::Sledgehammer, "top");
    EXPECT_THAT(game.tools(), ElementsAre(tool::Sledgehammer, tool::CarvedArm));
    EXPECT_TRUE(game.hintIsDone(79) && game.hintIsDone(81));
    game.press("top");
    EXPECT_EQ(game.scene(), "Scene43");
}

TEST_F(Play, Scene42AwakeHasNoFigureAndLeadsOnToTheHall) {
    // The counter is seeded at 5, where one more visit in the dream would bring the strike. Awake,
    // it must stay at 5 and the figure must stay hidden.
    Game& game = resume({.scene = "Scene42",
                         .keys = {{Key::Scene42FirstEnterTalkCondition, 1},
                                  {Key::Scene42DreamRealityCondition, 1},
                                  {Key::Scene42ArmComDreamCondition, 2},
                                  {Key::Scene42EntertimesHostCloseCondition, 5}},
                         .tools = {tool::Sledgehammer},
                         .hintsDone = 86});
    EXPECT_FALSE(game.find("Scene42/n15").visible());
    EXPECT_EQ(game.state(Key::Scene42EntertimesHostCloseCondition), 5);
    EXPECT_FALSE(game.reachable("Scene42/n26"));

    walkthrough::playScene(game);
    EXPECT_THAT(game.tools(), IsEmpty());
    EXPECT_TRUE(game.hintIsDone(86));
    EXPECT_TRUE(game.reachable("Scene42/n26"));
    game.press("Scene42/n28");
    EXPECT_EQ(game.scene(), "Scene44");
}

}  // namespace
