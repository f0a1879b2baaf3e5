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

/// A film's sound is decoded after its pictures have begun; it skips what it missed, where a voice line only
/// starts late.
TEST(Mixer, ALongClipKeepsInStepWithWhenItWasAskedFor) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    sdl::Mixer mixer;
    const TempFolder saves;
    headless::Host host(saves.path(), 1, engine::Resources::besideProgram(), /*realDevices=*/true);
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_TRUE(Mix_QuerySpec(&frequency, &format, &channels));
    const auto secondsPlayed = [&](const std::string& clip) {
        auto& source = engine::World::current().root().addChild(clip).attach<audio::Source>();
        source.clip = clip;
        source.play();
        mixer.finishStarting();
        const Mix_Chunk* chunk = Mix_GetChunk(0);
        const double seconds =
            chunk ? double(chunk->alen) / (SDL_AUDIO_BITSIZE(format) / 8 * channels) / frequency : 0;
        source.stop();
        return std::pair{seconds, engine::Resources::current().secondsOf(clip + ".ogg")};
    };
    const auto [voice, wholeVoice] = secondsPlayed("Audio/Dubbing/hro7");
    EXPECT_NEAR(voice, wholeVoice, 0.01);
    const auto [film, wholeFilm] = secondsPlayed("Prefabs/video");
    EXPECT_GT(wholeFilm, 20);
    EXPECT_LT(film, wholeFilm - 0.001) << "it took time to decode";
    EXPECT_GT(film, wholeFilm - 2);
}
