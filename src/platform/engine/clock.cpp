/*
 * Moves game time forward one frame at a time: animators advance first, then due timers fire, then
 * finished animators are dropped. Timers carry the number of the frame that scheduled them, which
 * holds them back until a later one. Failures in either are logged by guarded, except asset
 * errors, which pass through.
 */
#include "platform/engine/clock.h"

#include <algorithm>

#include "platform/engine/log.h"

namespace engine {

using State = Animator::State;

void Clock::schedule(double delay, Timer timer) {
    timers_.push_back({std::move(timer), now_ + delay, frame_});
}

void Clock::cancel(const void* owner, std::optional<std::string_view> name) {
    timers_.remove_if(
        [&](const Entry& timer) { return timer.owner == owner && (!name || timer.name == *name); });
}

bool Clock::scheduled(const void* owner, std::string_view name) const {
    return std::ranges::any_of(
        timers_, [&](const Entry& timer) { return timer.owner == owner && timer.name == name; });
}

void Clock::advance(float seconds) {
    ++frame_;
    now_ += frameTime_ = seconds;
    // The count is taken beforehand, so an animator added during the loop waits for the next
    // frame; indexing survives the vector growing.
    for (size_t i = 0, count = animators_.size(); i < count; ++i)
        if (Animator& animator = *animators_[i];
            animator.state() == State::Finite || animator.state() == State::Endless)
            guarded([&] { animator.advance(seconds); });
    fireTimers();
    std::erase_if(animators_, [](const auto& animator) { return animator->state() == State::Over; });
}

// Each pass looks for the earliest due timer afresh, because an action may add or cancel timers. A
// period of 0.1 in a first frame of 0.25 fires for 0.1 and 0.2, then waits for 0.3.
void Clock::fireTimers() {
    for (;;) {
        auto next = timers_.end();
        for (auto timer = timers_.begin(); timer != timers_.end(); ++timer)
            if (timer->frame != frame_ && timer->due <= now_ + kTimeTolerance &&
                (next == timers_.end() || timer->due < next->due))
                next = timer;
        if (next == timers_.end()) return;
        // Copied, since the entry may be erased before or during the call.
        const Action action = next->action;
        if (next->period > 0)
            next->due += next->period;
        else
            timers_.erase(next);
        guarded(action);
    }
}

bool Clock::pending() const {
    return std::ranges::any_of(animators_,
                               [](const auto& animator) { return animator->state() == State::Finite; }) ||
           std::ranges::any_of(timers_, [](const Entry& timer) { return timer.period == 0; });
}

std::optional<double> Clock::idleFor() const {
    for (const auto& animator : animators_)
        if (animator->state() == State::Finite || animator->state() == State::Endless) return 0;
    if (timers_.empty()) return {};
    return std::max(0.0, std::ranges::min_element(timers_, {}, &Entry::due)->due - now_);
}

}  // namespace engine
