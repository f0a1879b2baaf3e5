/*
 * Keeps a puzzle of eighteen pieces as a list of which piece lies in each slot. A turn moves four
 * pieces one place along a button's ring of slots, and the colours are read off through the fixed
 * colour of each piece. Slots, pieces and buttons count from 1, so each array index takes one off.
 */
#include "scenes/chapter2/colour_board.h"

#include <numeric>

namespace {

using enum Scene23BoxGameColor;

constexpr std::array<Scene23BoxGameColor, ColourBoard::kPieces> kColourOfPiece{
    yellow, blue, red,    red,  yellow, yellow, yellow, red,    blue,
    red,    blue, yellow, blue, red,    red,    blue,   yellow, blue};

/// The slots that each button turns.
constexpr std::array<ColourBoard::Ring, ColourBoard::kButtons> groupfindlist{{{1, 4, 5, 2},
                                                                              {4, 7, 8, 5},
                                                                              {7, 10, 11, 8},
                                                                              {3, 6, 15, 13},
                                                                              {6, 9, 17, 15},
                                                                              {2, 5, 14, 12},
                                                                              {5, 8, 16, 14},
                                                                              {8, 11, 18, 16}}};

}  // namespace

ColourBoard::ColourBoard() {
    std::iota(pieceInSlot_.begin(), pieceInSlot_.end(), 1);
}

ColourBoard::Ring ColourBoard::piecesAround(int button) const {
    Ring ring = groupfindlist[button - 1];
    for (int& place : ring) place = pieceInSlot_[place - 1];
    return ring;
}

// The pieces are copied out before the loop, because it overwrites the slots they came from. From
// the start, button 1 has the ring 1, 4, 5, 2: piece 1 goes to slot 4, piece 4 to 5, piece 5 to 2
// and piece 2 to 1.
void ColourBoard::turn(int button) {
    const Ring pieces = piecesAround(button), &slots = groupfindlist[button - 1];
    for (size_t i = 0; i < slots.size(); ++i) pieceInSlot_[slots[(i + 1) % slots.size()] - 1] = pieces[i];
}

std::string ColourBoard::colours() const {
    std::string codes;
    for (const int piece : pieceInSlot_) codes += std::to_string(static_cast<int>(kColourOfPiece[piece - 1]));
    return codes;
}
