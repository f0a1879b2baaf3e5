#pragma once

#include <array>

/// The rules of the treasure box's lock: 44 balls on three rings that cross. Balls and slots count from 1,
/// and ball k starts in slot k.
class RingBoard {
public:
    static constexpr int kBalls = 44;
    static constexpr int kRings = 3;
    static constexpr int kSlotsInRing = 16;
    using Ring = std::array<int, kSlotsInRing>;

    /// The slots of each ring, clockwise.
    static constexpr std::array<Ring, kRings> rings{{
        {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
        {17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 7, 27, 28, 29, 3, 30},
        {31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 23, 41, 42, 43, 19, 44},
    }};

    enum class Direction { clockwise, counterClockwise };

    RingBoard();

    int ballIn(int slot) const { return balls.at(slot - 1); }
    /// Moves every ball of a ring (0 to 2) on by one slot.
    void turn(int ring, Direction direction);
    bool solved() const;

private:
    std::array<int, kBalls> balls;
};
