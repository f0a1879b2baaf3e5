#pragma once

#include <memory>

namespace ui {

/// A claim on touch: while any is outstanding, nothing on screen takes a press. Whatever needs touch off
/// takes one and keeps it for as long as it runs; copies share the one claim, which ends at `release` or when
/// the last copy goes. No one can end a claim that another holds.
class TouchHold {
public:
    /// Holds nothing.
    TouchHold() = default;

    bool held() const;
    /// Ends the claim for every copy; further calls do nothing.
    void release() const;

private:
    friend TouchHold holdTouch();
    struct Claim;
    explicit TouchHold(std::shared_ptr<Claim> claim) : claim_(std::move(claim)) {}

    std::shared_ptr<Claim> claim_;
};

/// Touch is off from now until the hold is released.
[[nodiscard]] TouchHold holdTouch();
/// Whether no claim is outstanding.
bool touchIsOn();
/// How many are, for whoever must know why touch is off.
int touchHolds();

}  // namespace ui
