#pragma once

#include <array>

#include "platform/audio/source.h"

namespace sdl {

/// The sound device. Where there is none, it says so once and stays silent.
class Mixer : public audio::Output {
public:
    Mixer();
    ~Mixer() override;

    void start(const audio::Source& source, const std::string& file, bool loop) override;
    void stop(const audio::Source& source) override;
    void setPaused(const audio::Source& source, bool paused) override;
    void applyVolume(const audio::Source& source) override;
    /// While the game is in the background.
    void suspend(bool suspended);

private:
    struct Channel {
        const audio::Source* source = nullptr;
        std::shared_ptr<void> sound;
        bool paused = false;
    };

    void applyPauses();

    bool open_ = false, suspended_ = false;
    Channel music_;
    std::array<Channel, 16> channels_;
};

}  // namespace sdl
