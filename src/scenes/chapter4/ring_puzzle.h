#pragma once

#include "scenes/chapter4/ring_board.h"
#include "scenes/mechanics/puzzle.h"

/// One opening of the ring board's close-up: the balls on screen, kept in step with the rules.
class RingPuzzle {
public:
    RingPuzzle(ui::Object window, SuccessOnce solved);

    /// Makes the six turning buttons and the reset button work.
    void start();

private:
    void ballrotatation(int ring, RingBoard::Direction direction);
    void gameballanifinishcontrol();
    void placeBalls() const;
    ui::Object ballIn(int slot) const;

    ui::Object window_;
    SuccessOnce solved_;
    RingBoard board_;
    std::vector<Vec2> ballposlist;  ///< where each slot is
    Subscriptions subscriptions_;
};
