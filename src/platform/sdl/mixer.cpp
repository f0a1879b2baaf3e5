#include "platform/sdl/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/engine/log.h"
#include "platform/engine/resources.h"

namespace sdl {

Mixer::Mixer() {
    open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048) == 0;
    if (open_)
        Mix_AllocateChannels(static_cast<int>(channels_.size()));
    else
        engine::log(engine::Level::Warning, std::string("playing without sound: ") + SDL_GetError());
}

Mixer::~Mixer() {
    music_ = {};
    channels_ = {};
    if (open_) Mix_CloseAudio();
}

void Mixer::start(const audio::Source& source, const std::string& file, bool loop) {
    if (!open_) return;
    const auto bytes = std::make_shared<std::string>(engine::Resources::current().read(file));
    SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    if (source.streamed()) {
        Mix_Music* music = Mix_LoadMUSType_RW(stream, MUS_OGG, 1);
        if (!music) return engine::log(engine::Level::Warning, file + ": " + Mix_GetError());
        music_ = {&source, {music, [bytes](Mix_Music* played) { Mix_FreeMusic(played); }}};
        applyVolume(source);
        Mix_PlayMusic(music, loop ? -1 : 0);
        return;
    }
    Mix_Chunk* chunk = Mix_LoadWAV_RW(stream, 1);
    if (!chunk) return engine::log(engine::Level::Warning, file + ": " + Mix_GetError());
    const std::shared_ptr<void> sound(chunk, Mix_FreeChunk);
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0) return;
    channels_[channel] = {&source, sound};
    applyVolume(source);
    Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
}

void Mixer::stop(const audio::Source& source) {
    // Freeing a sound halts it.
    if (music_.source == &source) music_ = {};
    for (Channel& channel : channels_)
        if (channel.source == &source) channel = {};
}

void Mixer::setPaused(const audio::Source& source, bool paused) {
    if (music_.source == &source) music_.paused = paused;
    for (Channel& channel : channels_)
        if (channel.source == &source) channel.paused = paused;
    applyPauses();
}

void Mixer::applyVolume(const audio::Source& source) {
    const int volume = std::lround(source.volume() * MIX_MAX_VOLUME);
    if (music_.source == &source) Mix_VolumeMusic(volume);
    for (int i = 0; i < std::ssize(channels_); ++i)
        if (channels_[i].source == &source) Mix_Volume(i, volume);
}

void Mixer::suspend(bool suspended) {
    suspended_ = suspended;
    applyPauses();
}

void Mixer::applyPauses() {
    if (!open_) return;
    (suspended_ || music_.paused ? Mix_PauseMusic : Mix_ResumeMusic)();
    for (int i = 0; i < std::ssize(channels_); ++i)
        (suspended_ || channels_[i].paused ? Mix_Pause : Mix_Resume)(i);
}

}  // namespace sdl
