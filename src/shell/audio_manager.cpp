/*
 * Each kind of sound has its own source, so stopping the voice leaves effects and music alone.
 * Music either loops one piece or alternates two: a repeating timer looks for a source that has
 * fallen silent and starts the other piece. Volumes go through the store, and each change is saved
 * as a pair before it is applied to the sources.
 */
#include "shell/audio_manager.h"

#include "platform/engine/log.h"

namespace {

constexpr const char* kAlternation = "updatebgmplay";

audio::Source& loaded(audio::Source* source, const char* folder, std::string_view name) {
    // The folder comes from the calling method: "glass" as an effect becomes "Audio/Effect/glass".
    source->clip = folder + std::string(name);
    return *source;
}

}  // namespace

void AudioManager::onCreate() {
    instance = this;
    const auto source = [&](const char* name) { return gameObject().find(name)->behaviour<audio::Source>(); };
    BgmSource = source("BGM");
    SoundSource = source("Soundeffect");
    SoundLoopSource = source("Soundloop");
    SounddubbingSource = source("Sounddubbing");
    BgmSource->loop = true;
}

void AudioManager::playeffect(std::string_view effectname) {
    loaded(SoundSource, "Audio/Effect/", effectname).playOneShot();
}

void AudioManager::playloopeffect(std::string_view effectname) {
    loaded(SoundLoopSource, "Audio/Effect/", effectname).play();
}

void AudioManager::playdubbing(std::string_view dubbingname) {
    loaded(SounddubbingSource, "Audio/Dubbing/", dubbingname).play();
}

void AudioManager::playbgm(std::string_view bgmname) {
    // Music already playing wins and the request is dropped, so callers that want to switch pieces
    // stop the source first.
    if (!BgmSource->isPlaying()) loaded(BgmSource, "Audio/BGM/", bgmname).play();
}

void AudioManager::bgmplaycontrol() {
    BgmSource->loop = true;
    playbgm("bgm");
}

void AudioManager::stopbgm() {
    if (BgmSource->isPlaying()) BgmSource->stop();
}

void AudioManager::stopbgmloop() {
    // The timer goes first; left running, it would find the source silent and start the next
    // piece.
    cancelInvoke(kAlternation);
    BgmSource->stop();
}

void AudioManager::startplaybgmgroup() {
    // A looping piece would never end, and the alternation waits for an end.
    BgmSource->loop = false;
    alternate();
}

void AudioManager::alternate() {
    // Cancelling first keeps a single timer however often this is called.
    cancelInvoke(kAlternation);
    invokeRepeating(kAlternation, 0.5, [this] { updatebgmplay(); });
}

void AudioManager::updatebgmplay() {
    if (BgmSource->isPlaying()) return;
    // The index starts at 1, which plays piece 0 and turns the index to 0; the next turn plays
    // piece 1 and turns it back to 1.
    playbgm(bgmgroup[nowturnplaybgmindex == 1 ? 0 : 1]);
    nowturnplaybgmindex = 1 - nowturnplaybgmindex;
}

void AudioManager::changeSceneBgm(std::string_view bgmname) {
    stopbgmloop();
    BgmSource->loop = true;
    playbgm(bgmname);
}

void AudioManager::backLoopBgm(bool startbgmgroup) {
    BgmSource->stop();
    BgmSource->loop = false;
    if (startbgmgroup) alternate();
}

void AudioManager::pauseorresumebgm(bool ispause) {
    // Pausing needs music that is playing, and resuming needs music paused by this method, so a
    // repeated call does nothing. The timer stops during a pause because a paused source does not
    // count as playing.
    if (ispause != BgmSource->isPlaying() || ispause == bgmpausenow) return;
    BgmSource->setPaused(bgmpausenow = ispause);
    if (ispause)
        cancelInvoke(kAlternation);
    else
        alternate();
}

Volumes AudioManager::InitBgmSound() {
    constexpr Volumes kFull{musicvolumemaxvalue, soundvolumemaxvalue}, kUnreadable{-1, -1};
    if (!LocalSave::HasKey(Key::SettingVolume)) LocalSave::SaveData(Key::SettingVolume, kFull);
    // The pair of -1 lies outside the range of real volumes, so getting it back means the entry
    // could not be read, and full volume is used.
    Volumes volumes = LocalSave::LoadData(Key::SettingVolume, kUnreadable);
    if (volumes == kUnreadable) {
        engine::log(engine::Level::Console, "初始化音量值失败：SettingVolume is not a pair of volumes");
        volumes = kFull;
    }
    apply(volumes);
    return volumes;
}

void AudioManager::apply(const Volumes& volumes) {
    BgmSource->setVolume(volumes[0]);
    for (audio::Source* source : {SoundSource, SoundLoopSource, SounddubbingSource})
        source->setVolume(volumes[1]);
}

void AudioManager::setBgmvolume(float volume) {
    // The pair is saved whole, so the effects volume is read back first: a slider at 0.5 stores
    // 0.5 for music beside the old second value.
    LocalSave::SaveData(Key::SettingVolume, Volumes{musicvolumemaxvalue * volume, InitBgmSound()[1]});
    InitBgmSound();
}

void AudioManager::setEffectvolume(float volume) {
    LocalSave::SaveData(Key::SettingVolume, Volumes{InitBgmSound()[0], soundvolumemaxvalue * volume});
    InitBgmSound();
}
