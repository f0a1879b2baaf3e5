#pragma once

#include "scenes/chapter4/ring_board.h"
#include "scenes/mechanics/puzzle.h"

/// One opening of the ring board's close-up: each ball is tagged with its slot and its colour.
class RingPuzzle {
public:
    RingPuzzle(ui::Object window, SuccessOnce solved);

    /// Makes the six turning buttons and the reset button work.
    void start();

private:
    void ballrotatation(int ring, ring_board::Direction direction);
    void gameballanifinishcontrol();
    bool judgesuccess() const;
    void reset() const;
    void placeBalls() const;

    ui::Object window_;
    SuccessOnce solved_;
    TouchHold turning_;  ///< while the balls go round
    std::vector<ui::Object> ballimagelist;
    std::vector<Vec2> ballposlist;  ///< where each slot is
    Subscriptions subscriptions_;
};
