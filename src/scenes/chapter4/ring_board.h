#pragma once

#include <array>
#include <string>
#include <string_view>

/// The rules of the treasure box's lock: 44 balls on three rings that cross. Balls and slots count from 1,
/// and ball k starts in slot k. Colour "0" is red, "1" ivory and "2" blue.
namespace ring_board {

inline constexpr int kBalls = 44;
inline constexpr int kRings = 3;
inline constexpr int kSlotsInRing = 16;
using Ring = std::array<int, kSlotsInRing>;

/// The slots of each ring, clockwise.
inline constexpr std::array<Ring, kRings> rings{{
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
    {17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 7, 27, 28, 29, 3, 30},
    {31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 23, 41, 42, 43, 19, 44},
}};

/// The colour that each slot wants.
inline constexpr std::string_view ballrightstring = "00000000000000001121112111111122222222222222";

enum class Direction { clockwise, counterClockwise };

std::string colourOf(int ball);
/// Where one turn of a ring takes the ball in `slot`; a slot off that ring keeps its ball.
int slotAfter(int slot, const Ring& ring, Direction direction);

}  // namespace ring_board
