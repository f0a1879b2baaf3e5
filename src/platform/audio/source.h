#pragma once

#include "platform/engine/world.h"

namespace audio {

class Source;

/// What makes the noise: a sound device, or a list of what would have been heard.
class Output : public engine::Current<Output> {
public:
    virtual ~Output() = default;

    /// Adds the clip to whatever the source is playing, at the source's volume.
    virtual void start(const Source& source, const std::string& file, bool loop) = 0;
    virtual void stop(const Source& source) = 0;
    virtual void setPaused(const Source& source, bool paused) = 0;
    virtual void applyVolume(const Source& source) = 0;
};

/// One channel of sound. Whether it is playing follows the game's clock, not the device's.
class Source : public engine::Behaviour {
public:
    /// One source at a time may be streamed, which suits music.
    explicit Source(bool streamed = false) : streamed_(streamed) {}
    ~Source() override;

    /// A resource path such as "Audio/BGM/bgm"; one that does not exist plays nothing.
    std::string clip;
    bool loop = false;

    /// From the start, in place of what was playing.
    void play();
    /// On top of what is playing.
    void playOneShot();
    void stop();
    void setPaused(bool paused);
    bool isPlaying() const;

    float volume() const { return volume_; }
    void setVolume(float volume);
    bool streamed() const { return streamed_; }

private:
    void update(float seconds) override;
    double begin(bool looping);

    bool streamed_, paused_ = false, startedLooping_ = false;
    float volume_ = 1;
    double length_ = 0, left_ = 0;
};

}  // namespace audio
