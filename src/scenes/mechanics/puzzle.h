#pragma once

#include "scenes/mechanics/tools.h"

/// Keeps a lock shut until its clue has been seen. Copies share what they know of one opening.
class ClueGate {
public:
    static constexpr const char* kCaption = "好像还缺了点什么线索，先去找找吧";

    /// No clue is needed.
    ClueGate() : ClueGate([] { return true; }) {}
    /// All these flags must be set.
    ClueGate(std::initializer_list<SaveKey> flags);
    explicit ClueGate(std::function<bool()> seen, std::string caption = kCaption)
        : seen_(std::move(seen)), caption_(std::move(caption)) {}

    bool open() const { return seen_(); }
    /// Call at each move: the first one without the clue shows the caption.
    void remind() const;

private:
    std::function<bool()> seen_;
    std::string caption_;
    std::shared_ptr<bool> nocluetipsshow = std::make_shared<bool>(false);
};

/// Holds touch off and runs the action, the first time it or any copy of it is called and never again. An
/// action that takes the hold keeps touch off for as long as it keeps that; one that does not, only while it
/// runs, so that whatever it starts holds touch for itself.
class SuccessOnce {
public:
    using Success = std::function<void(TouchHold)>;

    template <std::invocable<TouchHold> Callable>
    SuccessOnce(Callable action) : action_(std::make_shared<Success>(std::move(action))) {}
    template <std::invocable Callable>
    SuccessOnce(Callable action)
        : action_(std::make_shared<Success>([action = std::move(action)](const TouchHold&) { action(); })) {}

    bool armed() const { return static_cast<bool>(*action_); }
    void operator()() const;

private:
    std::shared_ptr<Success> action_;
};

/// How most puzzles end: a sound, a wait, and then the key and the hint.
struct SuccessDelay {
    std::string_view sound;
    float wait = 0.8f;
    SaveKey key;
    int state = 1;
    std::optional<int> hint;
    Action then;
    Ending ending = Ending::TouchOn;
};

SuccessOnce successDelay(SceneView& scene, SuccessDelay delay);
/// The same for a lock with a close-up of its own, which closes as the box is heard to open.
SuccessOnce boxOpens(SceneView& scene, SuccessDelay delay);

/// The button solves the puzzle for an ad.
void rewardedSkip(SceneView& scene, ui::Object button, Action solve);

/// Whether the close-up that it is part of is fading out. A move that ends then must not count as a success.
bool isBeingClosed(ui::Object part);
