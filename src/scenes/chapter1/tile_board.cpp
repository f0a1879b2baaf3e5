/*
 * Changes the board by swaps alone, so each tile keeps a slot of its own and sorted slots mean
 * that every tile is home.
 */
#include "scenes/chapter1/tile_board.h"

#include <algorithm>

bool TileBoard::solved() const {
    return std::ranges::is_sorted(slots_);
}

// A draw that hits the spared tile is skipped, not repeated.
void TileBoard::shuffleSparing(int spared, const Draw& draw) {
    for (int tile = 0; tile < kTiles; ++tile)
        if (const int other = draw(); tile != spared && other != spared) exchange(tile, other);
}

void TileBoard::shuffle(const Draw& draw) {
    do {
        for (int tile = 0; tile < kTiles; ++tile) exchange(tile, draw());
    } while (solved());
}
