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
    bool touchQueued() const { return !touches_.empty(); }
    /// Called in every frame just before the pointer acts, for a test that must touch at that very moment.
    std::function<void()> beforeTouches;
    /// One frame: time passes, the pointer acts, and whatever was saved goes to disk.
    void step(float seconds);
    /// The same, but the disk works on the saves while the host draws the frame; the host calls `awaitSaves`
    /// before it shows the frame, so that what the player sees is on disk.
    void stepSavingAside(float seconds);
    void awaitSaves();

    /// Whether something is under way that will end by itself.
    bool pending() const { return clock_.pending() || world_.busy(); }
    /// How long the host may sleep unless there is input.
    double idleFor() const;
    /// Whether the picture has changed since this was last asked.
    bool takeRedraw();
    /// How far "Stage Camera" has moved, in design pixels.
    Vec2 shake() const;
    /// How long the last frame spent on its saves, in its step and waiting for them before it was shown,
    /// for measuring frames.
    double committedFor() const { return committedFor_; }

private:
    void advance(float seconds, bool savingAside);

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
