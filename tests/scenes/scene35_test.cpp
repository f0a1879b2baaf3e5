#include "support/walkthrough.h"

namespace {

Progress inTheCell(std::vector<std::pair<SaveKey, int>> keys, std::vector<HeldTool> tools = {}) {
    keys.emplace_back(Key::Scene35FirstEnterTalkCondition, 1);
    return {.scene = "Scene35", .keys = keys, .tools = tools};
}

TEST_F(Play, Scene35GivesUpEachToolOnceAndOnlyFromWhatWasOpened) {
    Game& game = resume({.scene = "Scene35"});
    EXPECT_EQ(game.readTalk().size(), 4u);
    const auto nothingToTake = [](Game& game) {
        for (const auto& [place, thing] : {std::pair{"n1", "top/n2"}, {"n4", "top/n6"}, {"n9", "top/n7"}}) {
            game.press(std::string("Scene35/") + place);
            EXPECT_FALSE(game.reachable(thing)) << place;
            game.back();
        }
    };
    nothingToTake(game);

    walkthrough::playScene(game, 71);
    EXPECT_THAT(game.tools(), ElementsAre(tool::BlankNote));
    Game& again = restart();
    EXPECT_FALSE(again.talk());
    nothingToTake(again);
}

TEST_F(Play, Scene35TheBedBoxNeedsBothTheNoteAndTheWall) {
    for (const SaveKey half : {Key::Scene34TorchPaperCondition, Key::Scene34IronWallCondition}) {
        Game& game = resume(inTheCell({{half, 1}}));
        game.press("Scene35/n9");
        game.tap("top/n3");
        EXPECT_EQ(game.banner(), "好像还缺了点什么线索，先去找找吧");
        game.settle();
        game.turnDials({{"n3", 1}, {"n4", 4}, {"n5", 1}, {"n6", 3}});
        EXPECT_EQ(game.state(Key::Scene35BedBoxCondition), 0) << half.name;
    }
}

TEST_F(Play, Scene35QuittingAfterTheRescueLosesNeitherTheTalkNorTheCard) {
    Game& game = resume(inTheCell({}, {tool::TubeKey}));
    game.press("Scene35/n11");
    game.select(tool::TubeKey);
    game.tap("top");
    for (int frames = 0; frames < 1200 && !game.talk(); ++frames) {
        ASSERT_FALSE(game.touchOn());
        game.wait(1 / 60.);
    }
    EXPECT_TRUE(game.hintIsDone(77));

    Game& again = restart();
    EXPECT_EQ(again.readTalk().size(), 2u);
    EXPECT_EQ(again.state(Key::SectionEndValue), 3);

    Game& atTheCard = restart();
    EXPECT_FALSE(atTheCard.talk());
    EXPECT_TRUE(atTheCard.isOpen("SectionEnd"));
}

}  // namespace
