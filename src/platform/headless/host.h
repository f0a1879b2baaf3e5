#pragma once

#include <set>

#include "platform/audio/source.h"
#include "platform/platform.h"

namespace headless {

/// Keeps the names of the clips instead of playing them.
class Listener : public audio::Output {
public:
    std::vector<std::string> takeClips() { return std::exchange(clips_, {}); }
    /// Every clip that has been started as a loop, by its resource path.
    const std::set<std::string>& looped() const { return looped_; }

    void start(const audio::Source& source, const std::string&, bool loop) override {
        clips_.push_back(source.clip.substr(source.clip.rfind('/') + 1));
        if (loop) looped_.insert(source.clip);
    }
    void stop(const audio::Source&) override {}
    void setPaused(const audio::Source&, bool) override {}
    void applyVolume(const audio::Source&) override {}

private:
    std::vector<std::string> clips_;
    std::set<std::string> looped_;
};

/// No window, no sound and no wall clock: the same seed and taps play the same game every time.
struct Host {
    static constexpr float kFrame = 1 / 60.f;

    /// With `realDevices`, saves wait for the disk and sound goes to an output that the caller has made.
    Host(const std::string& saveFolder, uint32_t seed, const std::string& assetFolder,
         bool realDevices = false)
        : listener(realDevices ? std::nullopt : std::optional<Listener>(std::in_place)),
          platform({assetFolder, saveFolder, realDevices, seed, [seed] {
                        return static_cast<int>((seed + std::llround(engine::Clock::current().now() * 1000)) %
                                                1000);
                    }}) {}

    std::optional<Listener> listener;
    Platform platform;
};

}  // namespace headless
