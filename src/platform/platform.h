#pragma once

#include "platform/engine/resources.h"
#include "platform/engine/world.h"
#include "platform/prefs/store.h"
#include "platform/ui/pointer.h"
#include "platform/ui/stage.h"

/// Everything the game stands on. A host makes one, gives it time and the pointer, and draws it.
class Platform {
public:
    struct Setup {
        std::string assetFolder, saveFolder;
        bool durableSaves = true;
        uint32_t seed = 0;
        std::function<int()> wallMilliseconds;
    };

    enum class Touch { Press, Move, Release, Cancel };

    /// The host's audio::Output must outlive it.
    explicit Platform(const Setup& setup);

    /// A point in design pixels, for the next frame.
    void touch(Touch what, Vec2 point) { touches_.emplace_back(what, point); }
    /// One frame: time passes, the pointer acts, and whatever was saved goes to disk.
    void step(float seconds);

    /// Whether something is under way that will end by itself.
    bool pending() const { return clock_.pending() || world_.busy(); }
    /// How long the host may sleep unless there is input.
    double idleFor() const;
    /// Whether the picture has changed since this was last asked.
    bool takeRedraw();
    /// How far "Stage Camera" has moved, in design pixels.
    Vec2 shake() const;
    /// How long the last frame's step waited for its saves to reach the disk, for measuring frames.
    double committedFor() const { return committedFor_; }

private:
    engine::Resources resources_;
    engine::Clock clock_;
    prefs::Store store_;
    ui::Stage stage_;
    ui::Pointer pointer_;
    engine::World world_;
    std::vector<std::pair<Touch, Vec2>> touches_;
    Vec2 drawnShake_;
    double committedFor_ = 0;  ///< seconds
};
