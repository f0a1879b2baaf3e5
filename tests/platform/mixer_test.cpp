#include <SDL_mixer.h>

#include "platform/headless/host.h"
#include "platform/sdl/mixer.h"
#include "support/play.h"

/// The real mixer on SDL's silent device: clips are decoded aside, and a source stopped while its clip is on
/// its way must stay silent, however the decoding and the game's calls fall.
TEST(Mixer, ClipsStartOnceDecodedAndThoseStoppedOnTheWayAreNeverHeard) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    sdl::Mixer mixer;
    const TempFolder saves;
    headless::Host host(saves.path(), 1, engine::Resources::besideProgram(), /*realDevices=*/true);
    const auto source = [&](const std::string& name, const std::string& clip,
                            bool streamed = false) -> audio::Source& {
        auto& made = engine::World::current().root().addChild(name).attach<audio::Source>(streamed);
        made.clip = clip;
        return made;
    };
    audio::Source& voice = source("voice", "Audio/Dubbing/hro7");
    audio::Source& effect = source("effect", "Audio/Effect/market");
    audio::Source& music = source("music", "Audio/BGM/bgm", true);

    voice.play();  // the one thread is busy with this while the rest are asked for
    effect.play();
    effect.stop();
    effect.playOneShot();
    effect.play();
    effect.stop();
    mixer.finishStarting();
    EXPECT_EQ(Mix_Playing(-1), 1) << "only the voice";

    voice.stop();
    effect.playOneShot();
    effect.playOneShot();
    mixer.finishStarting();
    EXPECT_EQ(Mix_Playing(-1), 2) << "two at once on one source";

    effect.stop();
    mixer.finishStarting();
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_FALSE(Mix_PlayingMusic());
    music.setVolume(0.5f);
    music.play();
    mixer.finishStarting();
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
}
