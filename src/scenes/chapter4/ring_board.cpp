#include "scenes/chapter4/ring_board.h"

#include <algorithm>
#include <numeric>
#include <string_view>

namespace {

// 0 is red, 1 ivory and 2 blue.
constexpr std::string_view kColourOfBall = "20012001220120012020021212120112010210022021";
constexpr std::string_view kColourOfSlot = "00000000000000001121112111111122222222222222";

}  // namespace

RingBoard::RingBoard() {
    std::iota(balls.begin(), balls.end(), 1);
}

void RingBoard::turn(int ring, Direction direction) {
    const Ring& slots = rings.at(ring);
    const int step = direction == Direction::clockwise ? 1 : kSlotsInRing - 1;
    const auto before = balls;
    for (int i = 0; i < kSlotsInRing; ++i) balls[slots[(i + step) % kSlotsInRing] - 1] = before[slots[i] - 1];
}

bool RingBoard::solved() const {
    return std::ranges::equal(balls, kColourOfSlot, {}, [](int ball) { return kColourOfBall[ball - 1]; });
}
