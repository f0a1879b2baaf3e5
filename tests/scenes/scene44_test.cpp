/*
 * Checks the cave of Scene44, where the player wakes: its switch box, its plants, the skeleton's
 * surroundings and the mural. What opens here depends on keys from other scenes, such as the hall
 * of Scene45 and the picture of Scene43, so the tests seed those keys and compare runs with and
 * without them.
 */
#include "support/walkthrough.h"

namespace {

// Marks the entry talk as heard. The first test leaves that key out on purpose, because it checks
// the talk and what waking changes.
Progress awake(std::vector<std::pair<SaveKey, int>> keys, std::vector<HeldTool> tools = {}) {
    keys.emplace_back(Key::Scene44FirstEnterTalkCondition, 1);
    return {.scene = "Scene44", .keys = keys, .tools = tools};
}

TEST_F(Play, Scene44WakingEndsTheCorridorsDreamAndTheCaveGivesUpItsTools) {
    Game& game = resume({.scene = "Scene44", .keys = {{Key::Scene45FirstEnterTalkCondition, 1}}});
    // Nothing has been pressed yet: entering the scene is enough to set this key.
    EXPECT_EQ(game.state(Key::Scene42DreamRealityCondition), 1);
    EXPECT_EQ(game.readTalk().size(), 2u);
    EXPECT_TRUE(game.find("Scene44/n9/hand").visible());

    // Stops just short of hint 90, so the check below sees it still open before the unbounded call
    // finishes the scene.
    walkthrough::playScene(game, 89.9);
    EXPECT_FALSE(game.hintIsDone(90));
    walkthrough::playScene(game);
    for (const int hint : {90, 94, 95}) EXPECT_TRUE(game.hintIsDone(hint)) << hint;
    EXPECT_THAT(game.tools(), ElementsAre(tool::SmallBlock, tool::SoulPetal, tool::ShortHand, tool::OneLeaf));

    Game& again = restart();
    // From here on the saved progress is tested: no repeated talk, no hand, and the emptied box
    // stays empty.
    EXPECT_FALSE(again.talk());
    EXPECT_FALSE(again.find("Scene44/n9/hand").visible());
    again.press("Scene44/n4");
    for (const auto gone : {"top/n1/n3", "top/n1/n4", "top/n1/n14"})
        EXPECT_FALSE(again.reachable(gone)) << gone;
    again.back();
    again.press("Scene44/n2");
    EXPECT_EQ(again.scene(), "Scene43");
}

TEST_F(Play, Scene44TheSwitchesDoNotOpenTheBoxBeforeTheHallWasSeen) {
    Game& game = resume(awake({}));
    game.press("Scene44/n4");
    game.tap("top/n1/n14");
    EXPECT_EQ(game.banner(), "好像还缺了点什么线索，先去找找吧");
    // Together with n14, tapped above, these are the six switches that open the box in the next
    // test. Here the key for having entered Scene45 is missing, so they do not.
    game.press({"top/n1/n15", "top/n1/n17", "top/n1/n18", "top/n1/n19", "top/n1/n21"});
    EXPECT_EQ(game.state(Key::Scene44BoxCondition), 0);
    EXPECT_FALSE(game.reachable("top/n1/n3"));
}

TEST_F(Play, Scene44AWrongSwitchKeepsTheBoxShutUntilItIsTurnedOff) {
    Game& game = resume(awake({{Key::Scene45FirstEnterTalkCondition, 1}}));
    // n22 is the wrong switch and goes on first, followed by the six right ones. Turning it off
    // again opens the box without touching the others, so the box judges the whole set after each
    // press.
    game.press({"Scene44/n4", "top/n1/n22", "top/n1/n14", "top/n1/n15", "top/n1/n17", "top/n1/n18",
                "top/n1/n19", "top/n1/n21"});
    EXPECT_EQ(game.state(Key::Scene44BoxCondition), 0);
    game.press("top/n1/n22");
    EXPECT_EQ(game.state(Key::Scene44BoxCondition), 1);
}

TEST_F(Play, Scene44BareHandsPluckNothingAndTheFlowerLeadsBackIntoTheDream) {
    Game& game = resume(awake({}));
    game.open("Scene44/n2");
    game.tap("top/n1");
    EXPECT_EQ(game.banner(), "无法直接摘取");
    game.press("top/n2");
    EXPECT_EQ(game.scene(), "Scene43");
    EXPECT_THAT(game.tools(), IsEmpty());
}

TEST_F(Play, Scene44OnlyTheLastIngredientBringsLinsRemark) {
    // Two pairs of gloves are held because each of the two plants is picked with them.
    Game& game = resume(awake({{Key::Scene41CeilBoxPotionCondition, 2}}, {{tool::SilkGloves, 2}}));
    // The flag says whether this pick completes the ingredients: the grass alone brings neither
    // talk nor hint 95, and the flower after it brings both.
    for (const auto& [plant, last] : {std::pair{"Scene44/n3", false}, {"Scene44/n2", true}}) {
        game.open(plant);
        game.select(tool::SilkGloves);
        game.press("top/n2");
        game.press("CheckToolView/n2");
        EXPECT_EQ(game.talk().has_value(), last) << plant;
        EXPECT_EQ(game.hintIsDone(95), last) << plant;
        game.tidyUp();
    }
}

TEST_F(Play, Scene44TheMuralFollowsTheDreamsPicture) {
    Game& game = resume(awake({{Key::Scene43pictureCondition, 1}}));
    game.press("Scene44/n6");
    EXPECT_EQ(game.find("top").page(), 1);
    EXPECT_EQ(game.readTalk().size(), 1u);
    // Opening the mural a second time must be silent, as its remark is made once.
    game.back();
    game.press("Scene44/n6");
    EXPECT_FALSE(game.talk());
}

}  // namespace
