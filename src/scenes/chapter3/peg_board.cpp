/*
 * Keeps the pegs as bits of a 7 by 7 grid, where squares off the cross stay clear.
 */
#include "scenes/chapter3/peg_board.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr PegBoard::Hole kCentre{3, 3};

}  // namespace

PegBoard::PegBoard() {
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) pegs_[indexOf({x, y})] = has({x, y}) && Hole{x, y} != kCentre;
}

// {2, 0} is 1 across and 3 down from the centre, so it counts; {1, 1} is 2 off both ways and does
// not.
bool PegBoard::has(Hole hole) {
    const int across = std::abs(hole.x - kCentre.x), down = std::abs(hole.y - kCentre.y);
    return std::min(across, down) <= 1 && std::max(across, down) <= 3;
}

std::optional<PegBoard::Hole> PegBoard::jump(Hole from, Hole to) {
    const int across = std::abs(to.x - from.x), down = std::abs(to.y - from.y);
    const bool twoAlongALine = std::min(across, down) == 0 && std::max(across, down) == 2;
    if (!twoAlongALine || !has(from) || !has(to)) return std::nullopt;

    // From {3, 1} to {3, 3} the peg jumped over is at {3, 2}.
    const Hole over{(from.x + to.x) / 2, (from.y + to.y) / 2};
    if (empty(from) || empty(over) || !empty(to)) return std::nullopt;
    for (const Hole hole : {from, over, to}) pegs_.flip(indexOf(hole));
    return over;
}
