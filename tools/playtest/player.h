#pragma once

#include <chrono>
#include <optional>

#include "platform/engine/log.h"
#include "platform/headless/host.h"
#include "platform/headless/screen.h"

namespace playtest {

/// Plays the real game on the headless host, as a finger would. Whatever cannot be done, and any error inside
/// the game, is thrown as std::runtime_error. docs/playtest.md says how targets are written.
class Player {
public:
    struct Options {
        std::string saveFolder;
        int width = 750, height = 1334;
        uint32_t seed = 1;
        bool printLog = true;
        bool realDevices = false;  ///< saves wait for the disk, and the caller has made the audio::Output
    };

    struct TalkState {
        std::string name, portrait, line;
    };

    explicit Player(const Options& options);
    ~Player();

    void tap(const std::string& target);
    void tap(Vec2 point);
    void drag(const std::string& target, Vec2 by);
    void drag(Vec2 from, Vec2 by);
    /// One frame of a finger's work, for gestures that the above cannot make.
    void touch(Platform::Touch what, Vec2 point);
    void wait(double seconds);
    /// Until touch is on and nothing is under way that will end by itself.
    void settle();
    void setAdAnswer(std::string answer);
    /// The screen as it is now drawn; `shot` writes the same as a PNG.
    engine::Pixels pixels();
    void shot(const std::string& file);

    ui::Object find(const std::string& target);
    /// Whether a finger could press it now.
    bool reachable(const std::string& target);
    /// Where a finger would press it.
    Vec2 pointOn(const std::string& target);

    bool touchOn() const;
    bool isOpen(const std::string& view) const;
    std::vector<std::string> views() const;
    std::vector<std::string> closeUps() const;
    std::optional<TalkState> talk() const;
    std::string banner() const;
    int selectedTool() const;
    /// The clips started, and the lines logged, since this was last asked.
    std::vector<std::string> takeSounds() { return host_->listener.value().takeClips(); }
    std::vector<std::string> takeLog() { return std::exchange(log_, {}); }
    /// Every clip started as a loop since the game was launched, such as "Audio/BGM/bgm".
    const std::set<std::string>& loopedSounds() const { return host_->listener.value().looped(); }
    Json saved(std::string_view key) const;

    Platform& platform() { return host_->platform; }
    std::chrono::steady_clock::time_point frameStart() const { return frameStart_; }
    /// Called after every frame; with `realDevices`, while its saves may still be on their way to the disk,
    /// so that one who shows the frame calls `platform().awaitSaves()` first.
    std::function<void()> onFrame;

private:
    void frame();
    void reportErrors();
    void scrollTo(ui::Object slot);

    Options options_;
    std::chrono::steady_clock::time_point frameStart_;
    engine::LogSink formerSink_;
    std::vector<std::string> log_, errors_;
    std::optional<headless::Host> host_;
    std::optional<headless::Screen> screen_;
};

}  // namespace playtest
