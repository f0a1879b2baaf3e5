/*
 * Decodes the game's film and compares pictures pixel by pixel, first with the decoder alone and
 * then through the player in a running game. The decoder must give the same picture for a number
 * whatever was asked before, since the player test uses a second decoder as its measure. Broken
 * input must end in an exception and not in a wrong picture.
 */
#include "platform/engine/resources.h"
#include "platform/video/player.h"
#include "platform/video/theora.h"
#include "support/play.h"

namespace {

std::string film() {
    return engine::Resources(engine::Resources::besideProgram()).read("Prefabs/video.ogv");
}

TEST(Video, AFrameIsTheSameHoweverItIsReached) {
    video::Theora inOrder(film()), jumping(film());
    engine::Pixels expected;
    for (int frame = 0; frame <= 55; ++frame) expected = inOrder.frame(frame);

    // Picture 70 must differ, or the equalities below would prove nothing. Going from 70 to 55
    // tests a step back, and the second 55 a repeat.
    EXPECT_FALSE(jumping.frame(70).argb == expected.argb);
    EXPECT_TRUE(jumping.frame(55).argb == expected.argb);
    EXPECT_TRUE(jumping.frame(55).argb == expected.argb);
}

TEST(Video, TheBridesDressIsRed) {
    video::Theora theora(film());
    const engine::Pixels closeUp = theora.frame(static_cast<int>(10.6 * theora.framesPerSecond()));
    // Pixels lie row by row, so the row at 85 percent of the height is multiplied by the width
    // before half a width is added.
    const uint32_t silk = closeUp.argb[closeUp.height * 85 / 100 * closeUp.width + closeUp.width / 2];
    const int red = silk >> 16 & 255, green = silk >> 8 & 255, blue = silk & 255;
    EXPECT_GT(red, 2 * std::max(green, blue));
}

TEST(Video, WhatIsNotAWholeTheoraStreamIsRefused) {
    const std::string whole = film();
    std::string holed = whole;
    // One flipped bit leaves the length unchanged, so the damage can be found only from the
    // content, as with the checksum that each Ogg page carries.
    holed[holed.size() / 2] ^= 1;
    const std::string vorbis =
        engine::Resources(engine::Resources::besideProgram()).read("Prefabs/video.ogg");
    for (const std::string& bytes : {std::string(), whole.substr(0, whole.size() / 2), holed, vorbis})
        EXPECT_THROW(video::Theora{bytes}, std::runtime_error) << bytes.size();
}

TEST_F(Play, AVideoThatCannotBeReadIsLoggedAndEnds) {
    Game& game = launch();
    bool ended = false;
    video::Player::place("Prefabs/missing").play(1).then([&] { ended = true; });
    // The film is read aside, so the failure comes a little later.
    EXPECT_THAT(
        [&] {
            // Game time alone gives the reading thread nothing, so each frame also sleeps a real
            // millisecond. The exception leaves the loop early.
            for (int frame = 0; frame < 1000; ++frame) {
                game.wait(1.0 / 60);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        },
        testing::ThrowsMessage<std::runtime_error>(HasSubstr("cannot play")));
    game.wait(0.1);
    EXPECT_TRUE(ended);
}

/// Drawn pictures come from a decoding that runs a picture ahead; each must still be the one due, also where
/// pictures go undrawn.
TEST_F(Play, AFilmDrawnAsItPlaysShowsThePictureThatIsDue) {
    Game& game = launch();
    video::Player& player = video::Player::place("Prefabs/video");
    player.play(0);
    video::Theora reference(engine::Resources::current().read("Prefabs/video.ogv"));
    const auto texture = player.targetTexture();
    double time = 0;
    int checked = 0;
    for (int frame = 0; frame < 60; ++frame) {
        game.wait(headless::Host::kFrame);
        time += headless::Host::kFrame;
        // Eight of the 60 frames are skipped, the first at 5 and the next at 12, which leaves 52
        // comparisons.
        if (frame % 7 == 5) continue;  // not drawn
        const engine::Pixels& drawn = texture->pixels();
        const auto due = static_cast<int>(time * reference.framesPerSecond());
        EXPECT_TRUE(drawn.argb == reference.frame(due).argb) << "picture " << due;
        ++checked;
    }
    EXPECT_GT(checked, 40);
}

}  // namespace
