#include "support/walkthrough.h"

namespace {

class Chapter2 : public Play {
protected:
    /// With what the first chapter leaves, and everything gathered for the formation and the engine.
    Game& gatherEverything() {
        Game& game = resume({"Scene21", {}, {tool::Hammer, tool::Lighter, tool::Knife}, 33});
        walkthrough::play(game, 32.1, 51);
        return game;
    }

    static void expectChapter3(Game& game) {
        EXPECT_EQ(game.scene(), "Scene31");
        EXPECT_EQ(game.currentHint(), 54);
    }
};

TEST_F(Chapter2, EndsWithTheEngineAfterTheFormation) {
    Game& game = gatherEverything();
    walkthrough::play(game, 51.1, 53);
    expectChapter3(game);
}

}  // namespace
