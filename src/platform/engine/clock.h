#pragma once

#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/current.h"

namespace engine {

using Action = std::function<void()>;

/// Something that changes every frame: a tween, a transition, a movie clip, a video.
class Animator {
public:
    enum class State { Finite, Endless, Paused, Over };

    virtual ~Animator() = default;
    virtual State state() const = 0;
    virtual void advance(float seconds) = 0;
};

/// The game's time, which passes only through `advance`.
class Clock : public Current<Clock> {
public:
    struct Timer {
        const void* owner = nullptr;
        std::string name;
        double period = 0;  ///< 0 for a single call
        Action action;
    };

    double now() const { return now_; }
    float frameTime() const { return frameTime_; }

    /// The clock keeps it until it is over.
    void add(std::shared_ptr<Animator> animator) { animators_.push_back(std::move(animator)); }
    /// A timer never fires in the frame that scheduled it.
    void schedule(double delay, Timer timer);
    /// Without a name, all the owner's timers.
    void cancel(const void* owner, std::optional<std::string_view> name = {});
    bool scheduled(const void* owner, std::string_view name) const;

    void advance(float seconds);
    /// Whether something is under way that will end by itself.
    bool pending() const;
    /// How long nothing will happen: 0 while something moves, none if nothing ever will.
    std::optional<double> idleFor() const;

    void requestRedraw() { redraw_ = true; }
    bool wantsRedraw() const { return redraw_; }
    bool takeRedraw() { return std::exchange(redraw_, false); }

private:
    struct Entry : Timer {
        double due = 0;
        uint64_t frame = 0;
    };

    void fireTimers();

    double now_ = 0;
    float frameTime_ = 0;
    uint64_t frame_ = 0;
    bool redraw_ = true;
    std::vector<std::shared_ptr<Animator>> animators_;
    std::list<Entry> timers_;
};

/// Frame times do not add up exactly: a wait this close to its end is over.
inline constexpr float kTimeTolerance = 1e-4f;

}  // namespace engine
