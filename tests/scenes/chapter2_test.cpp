/*
 * Plays the second chapter to its end card twice, with its last two parts in either order, so that
 * neither depends on the other being done first.
 */
#include "support/walkthrough.h"

namespace {

/// With what the first chapter leaves.
Progress start() {
    return {"Scene21", {}, {tool::Hammer, {tool::Lighter, 2}, tool::Knife}, 33};
}

void expectTheEndCard(Game& game) {
    game.readTalk();
    EXPECT_THAT(game.takeSounds(), Contains(HasSubstr("video")));
    EXPECT_TRUE(game.isOpen("SectionEnd"));
    EXPECT_EQ(game.currentHint(), 54);
    EXPECT_THAT(game.tools(), IsEmpty());
}

TEST_F(Play, Chapter2EndsWithTheEngineAfterTheFormation) {
    Game& game = resume(start());
    walkthrough::play(game, 32.1, 52.9);
    game.press("Scene21/n3");
    // The limit of 60 taps keeps a chapter that never switches touch off from hanging; the end
    // card check then fails.
    for (int taps = 0; taps < 60 && game.touchOn(); ++taps) {
        game.tap("top/n11/n22");
        game.wait(0.1);
    }
    expectTheEndCard(game);
}

TEST_F(Play, Chapter2EndsWithTheFormationAfterTheEngine) {
    Game& game = resume(start());
    walkthrough::play(game, 32.1, 51);
    walkthrough::play(game, 52.1, 53);
    // The steps skipped above are made up here, after the later ones.
    walkthrough::play(game, 51.1, 51.9);
    game.open("Scene21/n9");
    game.use(tool::Lighter, "top/n4");
    expectTheEndCard(game);
}

}  // namespace
