#pragma once

#include "scenes/mechanics/puzzle.h"

/// One step of one dial; `from` and `to` count from 0 whatever the lock's first value is.
struct DialStep {
    ui::Object dial;
    int index, from, to;
};

/// Shows a step, and ends when the dial has come to rest.
using DialTurn = std::function<Done(const DialStep&)>;

/// The dial's "t0" rolls one loader in over another. `faceOf` gives the picture of the step's `to`.
DialTurn rollingFaces(std::string rollingIn, std::string atRest,
                      std::function<std::string(const DialStep&)> faceOf);
/// The same with pictures whose address is the prefix and the value.
DialTurn rollingFaces(std::string rollingIn, std::string atRest, std::string addressPrefix);
/// A movie clip inside the dial, with so many frames to each value.
DialTurn clipFrames(std::string clip, int framesPerValue = 1);
DialTurn rotateBy(float degrees, float seconds);

/// Dials that step round by a tap each, and open the lock when all show the target.
struct DialLock {
    std::vector<ui::Object> dials;
    int first = 0;  ///< the value every dial starts on
    int values;     ///< how many a dial has
    std::vector<int> target;
    DialTurn turn;
    bool countsOnArrival = false;  ///< a value changes when its dial comes to rest, not at the tap
    Action sound;
    ClueGate clue;
    SuccessOnce solved;
};

void dialLock(DialLock lock);
