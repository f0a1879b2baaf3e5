/*
 * Steps dials round and opens the lock when their values match. dialLock ties the dials' taps to
 * one shared Opening; tap works out the step and hands it to a DialTurn to show, and arrive then
 * judges the values. The remaining functions make such turns from pictures, clip frames or
 * rotation.
 */
#include "scenes/mechanics/dial_lock.h"

namespace {

/// A lock during one opening of its close-up.
class Opening : public std::enable_shared_from_this<Opening> {
public:
    explicit Opening(DialLock lock)
        : lock_(std::move(lock)),
          valuelist(lock_.dials.size(), lock_.first),
          cantouchlist(lock_.dials.size(), true) {}

    void tap(int index) {
        if (!cantouchlist[index] || !lock_.solved.armed()) return;
        lock_.clue.remind();
        cantouchlist[index] = false;
        if (lock_.sound) lock_.sound();
        // Wraps past the last value: with first 1 and 6 values, a dial on 6 steps from 5 to 0 and
        // so shows 1 again.
        const int from = valuelist[index] - lock_.first, to = (from + 1) % lock_.values;
        if (!lock_.countsOnArrival) valuelist[index] = lock_.first + to;
        // The callback owns a share of the Opening, which therefore lasts until the dial rests.
        lock_.turn({lock_.dials[index], index, from, to}).then([self = shared_from_this(), index, to] {
            self->arrive(index, to);
        });
    }

private:
    void arrive(int index, int position) {
        valuelist[index] = lock_.first + position;
        cantouchlist[index] = true;
        // Unless values count on arrival, another dial that is still turning is judged here by its
        // new value.
        if (valuelist == lock_.target && lock_.clue.open() && !isBeingClosed(lock_.dials[index]))
            lock_.solved();
    }

    DialLock lock_;
    std::vector<int> valuelist;
    std::vector<bool> cantouchlist;
};

}  // namespace

DialTurn rollingFaces(std::string rollingIn, std::string atRest,
                      std::function<std::string(const DialStep&)> faceOf) {
    return [=](const DialStep& step) {
        const std::string face = faceOf(step);
        step.dial[rollingIn].setUrl(face);
        return step.dial.transition("t0").play().then(
            [resting = step.dial[atRest], face] { resting.setUrl(face); });
    };
}

DialTurn rollingFaces(std::string rollingIn, std::string atRest, std::string addressPrefix) {
    return rollingFaces(std::move(rollingIn), std::move(atRest), [addressPrefix](const DialStep& step) {
        return addressPrefix + std::to_string(step.to);
    });
}

DialTurn clipFrames(std::string clip, int framesPerValue) {
    return [=](const DialStep& step) {
        // With 10 frames to a value, the step from 2 to 3 plays 21 to 30, since value 2 rests on
        // frame 20; with one frame it plays 2 to 3.
        return step.dial[clip].playFrames(step.from * framesPerValue + (framesPerValue > 1),
                                          step.to * framesPerValue);
    };
}

DialTurn rotateBy(float degrees, float seconds) {
    return [=](const DialStep& step) {
        return step.dial.tween(ui::Property::Rotation, step.dial.rotation(), step.dial.rotation() + degrees,
                               seconds);
    };
}

void dialLock(DialLock lock) {
    // Copied out first, because lock is moved from on the next line.
    const auto dials = lock.dials;
    const auto opening = std::make_shared<Opening>(std::move(lock));
    for (int index = 0; index < std::ssize(dials); ++index)
        dials[index].onTap([opening, index] { opening->tap(index); });
}
