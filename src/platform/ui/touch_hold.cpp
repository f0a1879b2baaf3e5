/*
 * Each claim adds one to a counter owned through the current stage and takes it off once when it
 * ends; touch is on while that counter is zero.
 */
#include "platform/ui/touch_hold.h"

#include "platform/ui/stage.h"

namespace ui {

struct TouchHold::Claim {
    std::weak_ptr<int> holds;
    bool ended = false;

    explicit Claim(const std::shared_ptr<int>& count) : holds(count) { ++*count; }
    Claim(const Claim&) = delete;
    ~Claim() { end(); }

    void end() {
        // The flag turns true on the first call, so a release followed by the destructor subtracts
        // one, not two.
        if (std::exchange(ended, true)) return;
        // A claim that outlives its stage has nothing left to count.
        if (const auto count = holds.lock()) --*count;
    }
};

bool TouchHold::held() const {
    return claim_ && !claim_->ended;
}

void TouchHold::release() const {
    if (claim_) claim_->end();
}

TouchHold holdTouch() {
    return TouchHold(std::make_shared<TouchHold::Claim>(Stage::current().touchHolds()));
}

bool touchIsOn() {
    return touchHolds() == 0;
}

int touchHolds() {
    return *Stage::current().touchHolds();
}

}  // namespace ui
