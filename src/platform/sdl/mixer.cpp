#include "platform/sdl/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/engine/log.h"
#include "platform/engine/resources.h"

namespace sdl {
namespace {

/// A clip this long goes with something that started beside it, such as a film's pictures.
constexpr double kKeepsInStepAbove = 10;

/// The part of the clip from where it would be now, had it started when it was asked for: a long clip keeps
/// in step by skipping what it missed while it was decoded; a short one only starts late.
std::shared_ptr<void> inStep(std::shared_ptr<void> sound, std::chrono::steady_clock::time_point asked) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    const auto* chunk = static_cast<const Mix_Chunk*>(sound.get());
    if (!Mix_QuerySpec(&frequency, &format, &channels)) return sound;
    const long frame = long(SDL_AUDIO_BITSIZE(format) / 8) * channels, frames = chunk->alen / frame;
    const double late = std::chrono::duration<double>(std::chrono::steady_clock::now() - asked).count();
    const long missed = std::lround(late * frequency);
    if (frames < kKeepsInStepAbove * frequency || missed <= 0 || missed >= frames) return sound;
    Mix_Chunk* rest = Mix_QuickLoad_RAW(chunk->abuf + missed * frame, Uint32((frames - missed) * frame));
    if (!rest) return sound;
    rest->volume = chunk->volume;
    // The rest reads from the whole clip's samples, which go when it goes.
    return {rest,
            [whole = std::move(sound)](void* played) { Mix_FreeChunk(static_cast<Mix_Chunk*>(played)); }};
}

}  // namespace

Mixer::Mixer() {
    open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048) == 0;
    if (open_) {
        Mix_AllocateChannels(static_cast<int>(channels_.size()));
        decoder_ = std::jthread([this](const std::stop_token& stop) { decode(stop); });
    } else {
        engine::log(engine::Level::Warning, std::string("playing without sound: ") + SDL_GetError());
    }
}

Mixer::~Mixer() {
    decoder_.request_stop();
    changed_.notify_all();
    if (decoder_.joinable()) decoder_.join();
    music_ = {};
    channels_ = {};
    if (open_) Mix_CloseAudio();
}

/// The file is read here, while the game's files are sure to be there; only decoding waits for the thread.
void Mixer::start(const audio::Source& source, const std::string& file, bool loop) {
    if (!open_) return;
    const auto bytes = std::make_shared<std::string>(engine::Resources::current().read(file));
    {
        const std::scoped_lock lock(mutex_);
        Standing& now = standing(source);
        now.volume = source.volume();
        requests_.push_back(
            {&source, now.ticket, file, bytes, loop, source.streamed(), std::chrono::steady_clock::now()});
    }
    changed_.notify_all();
}

void Mixer::decode(const std::stop_token& stop) {
    // SDL keeps its errors per thread, and frees them itself only on threads of its own making.
    const std::unique_ptr<void, void (*)(void*)> cleanUp(this, [](void*) { SDL_TLSCleanup(); });
    for (;;) {
        Request request;
        {
            std::unique_lock lock(mutex_);
            if (!changed_.wait(lock, stop, [&] { return !requests_.empty(); })) return;
            request = std::move(requests_.front());
            requests_.pop_front();
            ++decoding_;
        }
        SDL_RWops* stream =
            SDL_RWFromConstMem(request.bytes->data(), static_cast<int>(request.bytes->size()));
        std::shared_ptr<void> sound;
        if (request.streamed) {
            // The music goes on reading from the bytes, so they live as long as it does.
            if (Mix_Music* music = Mix_LoadMUSType_RW(stream, MUS_OGG, 1))
                sound.reset(music, [bytes = request.bytes](void* played) {
                    Mix_FreeMusic(static_cast<Mix_Music*>(played));
                });
        } else if (Mix_Chunk* chunk = Mix_LoadWAV_RW(stream, 1)) {
            sound.reset(chunk, [](void* played) { Mix_FreeChunk(static_cast<Mix_Chunk*>(played)); });
        }
        if (!sound) engine::log(engine::Level::Warning, request.file + ": " + Mix_GetError());
        {
            // A clip let go is freed here too, so that a stop halts it before this thread is done with it.
            const std::scoped_lock lock(mutex_);
            if (sound) begin(request, std::exchange(sound, nullptr));
            --decoding_;
        }
        changed_.notify_all();
    }
}

/// With the lock held. A clip whose source has been stopped since it was asked for is let go; one that begins
/// is not paused, whatever else its source plays.
void Mixer::begin(const Request& request, std::shared_ptr<void> sound) {
    const auto found = standings_.find(request.source);
    if (found == standings_.end() || found->second.ticket != request.ticket) return;
    const Standing& now = found->second;
    const int volume = std::lround(now.volume * MIX_MAX_VOLUME);
    if (request.streamed) {
        music_ = {request.source, sound};
        Mix_VolumeMusic(volume);
        Mix_PlayMusic(static_cast<Mix_Music*>(sound.get()), request.loop ? -1 : 0);
    } else {
        const int channel = Mix_GroupAvailable(-1);
        if (channel < 0) return;
        if (!request.loop) sound = inStep(std::move(sound), request.asked);
        channels_[channel] = {request.source, sound};
        Mix_Volume(channel, volume);
        Mix_PlayChannel(channel, static_cast<Mix_Chunk*>(sound.get()), request.loop ? -1 : 0);
    }
    applyPauses();
}

void Mixer::finishStarting() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return requests_.empty() && decoding_ == 0; });
}

Mixer::Standing& Mixer::standing(const audio::Source& source) {
    Standing& standing = standings_[&source];
    if (standing.ticket == 0) standing.ticket = ++lastTicket_;
    return standing;
}

void Mixer::stop(const audio::Source& source) {
    const std::scoped_lock lock(mutex_);
    // A new ticket drops whatever is still being decoded for it, and one made anew later at the same address
    // never matches an old request. Freeing a sound halts it.
    standing(source).ticket = ++lastTicket_;
    if (music_.source == &source) music_ = {};
    for (Channel& channel : channels_)
        if (channel.source == &source) channel = {};
}

void Mixer::setPaused(const audio::Source& source, bool paused) {
    const std::scoped_lock lock(mutex_);
    if (music_.source == &source) music_.paused = paused;
    for (Channel& channel : channels_)
        if (channel.source == &source) channel.paused = paused;
    applyPauses();
}

void Mixer::applyVolume(const audio::Source& source) {
    const std::scoped_lock lock(mutex_);
    standing(source).volume = source.volume();
    const int volume = std::lround(source.volume() * MIX_MAX_VOLUME);
    if (music_.source == &source) Mix_VolumeMusic(volume);
    for (int i = 0; i < std::ssize(channels_); ++i)
        if (channels_[i].source == &source) Mix_Volume(i, volume);
}

void Mixer::suspend(bool suspended) {
    const std::scoped_lock lock(mutex_);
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
