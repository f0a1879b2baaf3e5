/*
 * Runs everything that changes a node over time: tweens of one property, movie clips and scored
 * transitions. The handles' methods build a motion, give it to the clock and keep it in the node,
 * through which it can later be cancelled. The clock then calls advance with the seconds passed;
 * the motion writes properties and, at its end, sets the final value before it fires its Done.
 * Cancelling leaves the node as it is and fires nothing. Times are compared with a small
 * tolerance, because summed frame times rarely hit an end exactly.
 */
#include "platform/engine/log.h"
#include "platform/ui/node.h"

namespace ui {
namespace {

using enum Property;
using engine::kTimeTolerance;
using State = engine::Animator::State;

// Every curve runs from 0 at t = 0 to 1 at t = 1, so steps join without a jump.
float eased(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::In:
            return t * t;
        case Ease::Out:
            return t * (2 - t);
        case Ease::InOut:
            return t * t * (3 - 2 * t);
        case Ease::Back:
            // Overshoots before it settles: t = 0.7 gives about 1.08.
            return 1 + (t - 1) * (t - 1) * (2.7f * (t - 1) + 1.7f);
        case Ease::Bounce:
            // Touches 1 where t * t is 0.2, 0.6 and 1, and falls back less each time: to 0.64 at
            // 0.4, to 0.96 at 0.8.
            return 1 -
                   std::abs(std::cos(t * t * 2.5f * std::numbers::pi_v<float>)) * (1 - t * t) * (1 - t * t);
        case Ease::Hold:
            return t < 1 ? 0 : 1;
    }
    return t;
}

template <class T, class... Arguments>
std::shared_ptr<T> launch(Arguments&&... arguments) {
    const auto motion = std::make_shared<T>(std::forward<Arguments>(arguments)...);
    engine::Clock::current().add(motion);
    return motion;
}

class Tween : public Motion {
public:
    Tween(Object target, Property property, Step step)
        : target_(std::move(target)), property_(property), step_(std::move(step)) {}

    void advance(float seconds) override {
        time_ += seconds;
        const bool over = time_ >= step_.end() - kTimeTolerance;
        // At the end the value is taken at end() itself, so a late tick does not leave it short or
        // past.
        target_.set(property_, step_.valueAt(over ? step_.end() : time_));
        if (over) finish();
    }

private:
    Object target_;
    Property property_;
    Step step_;
    float time_ = 0;
};

int framesOf(const Node& clip) {
    // Clips without frames are refused here, which keeps the remainders by the frame count from
    // dividing by zero.
    if (clip.plan->kind != Kind::Clip || clip.children.empty())
        throw std::runtime_error(clip.describe() + " is not a movie clip");
    return static_cast<int>(clip.children.size());
}

class ClipRun : public Motion {
public:
    /// Shows `span` frames from `first`, `times` times; for ever if that is 0.
    ClipRun(Object clip, int first, int span, int times, int restOn)
        : clip_(std::move(clip)), first_(first), span_(span), times_(times), restOn_(restOn) {
        if (times == 0) state_ = State::Endless;
    }

    /// A loop that nobody can see does not keep the game awake.
    State state() const override {
        // A run with a fixed number of times goes on unseen, so that its Done still fires.
        return state_ == State::Endless && !clip_.onScreen() ? State::Paused : state_;
    }

    void advance(float seconds) override {
        const Blueprint& plan = *clip_.node()->plan;
        // A clip that glides between its frames has arrived when the last one is reached.
        const bool glides = plan.turn != 0 || plan.roll != Vec2{};
        shown_ += seconds * plan.fps;
        // Five frames shown once last five frame times, but a gliding clip stops after four, when
        // the fifth has just arrived.
        if (times_ > 0 && shown_ >= span_ * times_ - glides - kTimeTolerance) {
            clip_.setFrame(restOn_);
            return finish();
        }
        // The inner remainder repeats the span, the outer one wraps past the last frame: in a clip
        // of 8, first 6 and shown 3 give frame 1.
        const auto frame =
            static_cast<float>(std::fmod(first_ + std::fmod(shown_, span_), clip_.frameCount()));
        // A fraction in Frame makes the layout glide, so other clips get whole numbers.
        clip_.set(Frame, glides ? frame : std::floor(frame));
    }

private:
    Object clip_;
    int first_, span_, times_, restOn_;
    double shown_ = 0;
};

// Sets each track's target to its value at that time. Targets are looked up by path on each call,
// and a missing one is skipped.
void applyPose(Node& owner, const Score& score, float time) {
    for (const Score::Track& track : score.tracks) {
        Node* target = owner.find(track.target);
        if (!target) continue;
        // The last step in the list that has begun counts, so steps must be in order of time.
        // Before the first begins, its first value holds. A track needs at least one step.
        const Step* step = &track.steps.front();
        for (const Step& later : track.steps)
            if (later.at <= time + kTimeTolerance) step = &later;
        float value = step->valueAt(time);
        // Scores give X and Y as offsets from where the target was drawn. With a box at 100, an
        // anchored pivot at 20 and a track value of 5, X becomes 125.
        const Vec2 drawnAt = target->plan->box.origin() + (target->anchor ? target->pivot : Vec2{});
        if (track.property == X) value += drawnAt.x;
        if (track.property == Y) value += drawnAt.y;
        target->handle().set(track.property, track.property == Frame ? std::floor(value) : value);
    }
}

class TransitionRun : public Motion {
public:
    TransitionRun(Object owner, size_t index, float from, float to, bool loops)
        : owner_(std::move(owner)), index_(index), from_(from), to_(to), loops_(loops) {
        // Called to set the starting state, which depends on loops_.
        setPaused(false);
        cueMarks();
    }

    void setPaused(bool paused) {
        // A motion that is over stays over; resuming must not revive it.
        if (state_ != State::Over) state_ = paused ? State::Paused : loops_ ? State::Endless : State::Finite;
    }

    void advance(float seconds) override {
        // Both are distances from the start, so a run backwards, with to_ below from_, takes the
        // same path.
        const float span = std::abs(to_ - from_), reached = elapsed_ + seconds;
        // One long tick may pass several marks. The pose is set at each before its hook runs, so a
        // hook finds the nodes as they are at that mark.
        while (!marks_.empty() && std::abs(marks_.back().at - from_) <= reached + kTimeTolerance) {
            const Score::Mark mark = marks_.back();
            marks_.pop_back();
            seek(std::abs(mark.at - from_));
            announce(mark);
            // The hook may have stopped or paused this run. The rest of the tick is dropped and a
            // resumed run goes on from the mark.
            if (state_ == State::Over || state_ == State::Paused) return;
        }
        if (reached < span - kTimeTolerance) return seek(reached);
        // With a span of 2, reaching 2.3 starts the next round at 0.3; marks inside that 0.3 are
        // announced at the next tick. A span of zero cannot loop and finishes instead.
        if (loops_ && span > 0) {
            cueMarks();
            return seek(std::fmod(std::max(reached - span, 0.f), span));
        }
        seek(span);
        finish();
    }

private:
    const Score& score() const { return owner_.node()->plan->scores[index_]; }

    /// The marks to pass, the next one last.
    void cueMarks() {
        for (const auto& mark : score().marks)
            if (mark.at >= std::min(from_, to_) && mark.at <= std::max(from_, to_)) marks_.push_back(mark);
        // Marks are taken from the back, so a forward run needs them reversed. This relies on the
        // score listing them by time.
        if (from_ <= to_) std::ranges::reverse(marks_);
    }

    void seek(float elapsed) {
        elapsed_ = elapsed;
        applyPose(*owner_.node(), score(), from_ + (to_ >= from_ ? elapsed : -elapsed));
    }

    void announce(const Score::Mark& mark) const {
        // Copies, because either may dispose the owner.
        Node& owner = *owner_.node();
        // Labels go to the hooks set for this transition, events to the node's one handler.
        if (!mark.isEvent) {
            const auto& hooks = owner.playbacks[index_].hooks;
            if (const auto hook = hooks.find(mark.name); hook != hooks.end())
                engine::guarded(Action(hook->second));
        } else if (const auto handler = owner.animationEventHandler) {
            engine::guarded([&] { handler(mark.name); });
        }
    }

    Object owner_;
    size_t index_;
    float from_, to_, elapsed_ = 0;
    bool loops_;
    std::vector<Score::Mark> marks_;
};

}  // namespace

float Step::valueAt(float time) const {
    if (time < at - kTimeTolerance) return values.front();
    // Counts runs with their fraction: 1.25 is a quarter into the second.
    const float runsDone = time >= end() - kTimeTolerance ? runs : std::max(0.f, time - at) / duration;
    // Capping the run makes the end count as the last run completed, not as the start of another.
    const int run = std::min(static_cast<int>(runsDone), runs - 1),
              legs = static_cast<int>(values.size()) - 1;
    // With yoyo, odd runs go backwards: values 0 and 10 at 1.25 runs give 0.75 along, or 7.5 if
    // linear.
    const float along = (yoyo && run % 2 ? 1 - (runsDone - run) : runsDone - run) * legs;
    // The cap lets the very end fall on the last leg with t = 1. At least two values are needed to
    // make a leg.
    const int leg = std::min(static_cast<int>(along), legs - 1);
    return std::lerp(values[leg], values[leg + 1], eased(ease, along - leg));
}

Done Object::tween(Property property, float from, float to, float seconds, TweenStyle style) const {
    const auto self = node();
    if (!self) return {};
    set(property, from);
    // Finished tweens are cleared out here, so the list does not grow with each call. Running ones
    // go on, even those of the same property.
    std::erase_if(self->tweens, [](const auto& tween) { return tween->state() == State::Over; });
    // The style counts repeats after the first run, the step counts all runs.
    const Step step{0, seconds, style.repeat + 1, style.yoyo, style.ease, {from, to}};
    return self->tweens.emplace_back(launch<Tween>(*this, property, step))->done;
}

Done Object::fade(float from, float to, float seconds, TweenStyle style) const {
    return tween(Alpha, from, to, seconds, style);
}

Done Object::moveTo(Vec2 to, float seconds, TweenStyle style) const {
    // Both tweens take equally long, so the Done of the second stands for the whole move.
    tween(X, position().x, to.x, seconds, style);
    return tween(Y, position().y, to.y, seconds, style);
}

bool Object::tweening() const {
    return *this && std::ranges::any_of(node()->tweens,
                                        [](const auto& tween) { return tween->state() != State::Over; });
}

// The tweened values stay where they are, and no Done fires.
void Object::killTweens() const {
    if (const auto self = node())
        for (const auto& tween : std::exchange(self->tweens, {})) tween->cancel();
}

int Object::frameCount() const {
    return *this ? framesOf(*node()) : 0;
}

void Object::setPlaying(bool playing) const {
    const auto self = node();
    if (!self) return;
    const int count = frameCount();
    // Two runs at once would both write Frame.
    if (self->clipMotion) self->clipMotion->cancel();
    // A clip stopped in mid-glide settles on a whole frame.
    setFrame(frame());
    if (playing) self->clipMotion = launch<ClipRun>(*this, frame(), count, 0, 0);
}

// Plays from first to last, going round the end if last comes earlier. A negative last means the
// final frame, a negative restOn means resting on last, and times of 0 repeats without end, so its
// Done does not fire by itself.
Done Object::playFrames(int first, int last, int times, int restOn) const {
    const auto self = node();
    if (!self) return {};
    const int count = frameCount();
    if (last < 0) last = count - 1;
    if (first < 0 || std::max({first, last, restOn}) >= count)
        throw std::runtime_error(self->describe() + " has too few frames");
    setPlaying(false);
    setFrame(first);
    // In a clip of 10, from 8 to 1 gives a span of 4: frames 8, 9, 0 and 1.
    self->clipMotion =
        launch<ClipRun>(*this, first, (last - first + count) % count + 1, times, restOn < 0 ? last : restOn);
    return self->clipMotion->done;
}

Transition Object::transition(std::string_view name) const {
    const auto self = node();
    if (!self) return {};
    const auto& scores = self->plan->scores;
    const auto found = std::ranges::find(scores, name, &Score::name);
    if (found == scores.end())
        throw std::runtime_error(self->describe() + " has no transition " + std::string(name));
    // The index serves both the plan's scores and the node's playbacks, which have the same
    // length.
    return {*this, static_cast<size_t>(found - scores.begin())};
}

const Transition& Transition::on(std::string_view label, Action hook) const {
    const auto owner = owner_.node();
    if (!owner) return *this;
    const Score& score = owner->plan->scores[index_];
    if (std::ranges::count(score.marks, label, &Score::Mark::name) == 0)
        throw std::runtime_error(owner->describe() + " has no label " + std::string(label) + " in " +
                                 score.name);
    // Replaces an earlier hook on that label. Hooks belong to the node, not to one run, and stay
    // until clearHooks.
    owner->playbacks[index_].hooks[std::string(label)] = std::move(hook);
    return *this;
}

const Transition& Transition::clearHooks() const {
    if (const auto owner = owner_.node()) owner->playbacks[index_].hooks.clear();
    return *this;
}

// A score that loops has no end to wait for, so the Done returned is empty.
Done Transition::play() const {
    if (!owner_ || !owner_.node()->plan->scores[index_].loops) return play(0, length());
    loop();
    return {};
}

Done Transition::play(float from, float to) const {
    if (!owner_) return {};
    // Stops an earlier run and shows the first pose at once, not at the next tick.
    pose(from);
    return (owner_.node()->playbacks[index_].motion = launch<TransitionRun>(owner_, index_, from, to, false))
        ->done;
}

void Transition::loop(float from, float to) const {
    if (!owner_) return;
    pose(from);
    owner_.node()->playbacks[index_].motion = launch<TransitionRun>(owner_, index_, from, to, true);
}

void Transition::pose(float time) const {
    // A run still going would overwrite the pose at its next tick.
    stop();
    if (const auto owner = owner_.node()) applyPose(*owner, owner->plan->scores[index_], time);
}

void Transition::stop() const {
    if (playing()) owner_.node()->playbacks[index_].motion->cancel();
}

void Transition::setPaused(bool paused) const {
    // The cast holds because play and loop put nothing but a TransitionRun here.
    if (playing()) static_cast<TransitionRun&>(*owner_.node()->playbacks[index_].motion).setPaused(paused);
}

// A paused run counts as playing. True also means that the owner still exists, on which stop and
// setPaused rely.
bool Transition::playing() const {
    const auto motion = owner_ ? owner_.node()->playbacks[index_].motion : nullptr;
    return motion && motion->state() != State::Over;
}

float Transition::length() const {
    return owner_ ? owner_.node()->plan->scores[index_].length : 0;
}

}  // namespace ui
