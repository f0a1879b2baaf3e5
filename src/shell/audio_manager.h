#pragma once

#include "platform/audio/source.h"
#include "shell/clip_names.h"
#include "shell/saves.h"

/// Music, effects, the ambient loop and the voice, each on a child object of its own.
class AudioManager : public engine::Behaviour {
public:
    static inline AudioManager* instance = nullptr;
    static constexpr int musicvolumemaxvalue = 1, soundvolumemaxvalue = 1;

    /// The two pieces that take turns during play.
    explicit AudioManager(std::array<std::string, 2> pieces) : bgmgroup(std::move(pieces)) {}
    ~AudioManager() override { instance = nullptr; }

    void playeffect(std::string_view effectname);
    void stopeffect() { SoundSource->stop(); }
    void playloopeffect(std::string_view effectname);
    void stoploopeffect() { SoundLoopSource->stop(); }
    void playdubbing(std::string_view dubbingname);
    void stopdubbingeffect() { SounddubbingSource->stop(); }

    /// Only if no music is playing.
    void playbgm(std::string_view bgmname);
    /// The title music.
    void bgmplaycontrol();
    /// Leaves the alternation running, so that it goes on to its next piece.
    void stopbgm();
    void stopbgmloop();
    void startplaybgmgroup();
    void changeSceneBgm(std::string_view bgmname);
    void backLoopBgm(bool startbgmgroup);
    void pauseorresumebgm(bool ispause);

    /// Applies the saved volumes and returns them.
    Volumes InitBgmSound();
    void setBgmvolume(float volume);
    void setEffectvolume(float volume);

    // Static, so that they can be handed to a transition as hooks.
    static void OpenCupboardSound() { instance->playeffect("opencupboard"); }
    static void PlayScene14DiscGameSound() { instance->playeffect("Scene14DiscGame"); }
    static void PlayScene14TVCupboardGameSound() { instance->playeffect("Scene14TVCupboard"); }
    static void GlassbrokenSound() { instance->playeffect("glass"); }
    static void OpendoorSound() { instance->playeffect("opendoor"); }
    static void BookPage() { instance->playeffect("bookpage"); }
    static void CutWood() { instance->playeffect("cutwood"); }
    static void MoveChess() { instance->playeffect("movechess"); }
    static void CutPaper() { instance->playeffect("cutpaper"); }
    static void LockPlay() { instance->playeffect("lockplay"); }
    static void PopcornBoom() { instance->playeffect("popcornboom"); }

private:
    void onCreate() override;
    void alternate();
    void updatebgmplay();
    void apply(const Volumes& volumes);

    audio::Source *BgmSource = nullptr, *SoundSource = nullptr, *SoundLoopSource = nullptr,
                  *SounddubbingSource = nullptr;
    std::array<std::string, 2> bgmgroup;
    int nowturnplaybgmindex = 1;
    bool bgmpausenow = false;
};

inline AudioManager& sound() {
    return *AudioManager::instance;
}

/// Playing that effect, as a hook or a handler.
inline engine::Action effect(std::string_view clip) {
    return [name = std::string(clip)] { sound().playeffect(name); };
}

inline void buttonClick() {
    sound().playeffect(Clip::buttonclickeffect);
}
