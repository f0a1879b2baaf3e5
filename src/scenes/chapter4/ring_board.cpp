/*
 * Looks up a ball's colour and finds the slot to which one turn of a ring takes it.
 */
#include "scenes/chapter4/ring_board.h"

#include <algorithm>

namespace ring_board {

std::string colourOf(int ball) {
    constexpr std::string_view colours = "20012001220120012020021212120112010210022021";
    return {colours.at(ball - 1)};
}

int slotAfter(int slot, const Ring& ring, Direction direction) {
    const auto place = std::ranges::find(ring, slot);
    if (place == ring.end()) return slot;
    // Going back is a step of 15 round 16 places, which keeps the remainder from being negative:
    // slot 1 on the first ring goes to 16.
    const int step = direction == Direction::clockwise ? 1 : kSlotsInRing - 1;
    return ring[(place - ring.begin() + step) % kSlotsInRing];
}

}  // namespace ring_board
