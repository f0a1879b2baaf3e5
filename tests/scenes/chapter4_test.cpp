/*
 * Plays hints 78 to 99 in one run from Scene41, then requires hints 0 to 99 done, the single tool
 * unspent and end value 4.
 */
#include "support/walkthrough.h"

TEST_F(Play, Chapter4RunsFromTheCaveMouthToItsEndCard) {
    Game& game = resume({.scene = "Scene41", .tools = {tool::TenguEye}, .hintsDone = 78});
    walkthrough::play(game, 78, 99);
    for (int hint = 0; hint <= 99; ++hint) EXPECT_TRUE(game.hintIsDone(hint)) << hint;
    EXPECT_THAT(game.tools(), ElementsAre(tool::TenguEye));

    game.press({"Scene45/guancai", "top/n1"});
    EXPECT_TRUE(game.isOpen("SectionEnd"));
    EXPECT_EQ(game.state(Key::SectionEndValue), 4);
}
