/*
 * Works out moves on the grid of cells from the values passed in, and keeps no state between
 * calls.
 */
#include "scenes/chapter3/sliding_board.h"

namespace sliding {
namespace {

void mark(FreeCells& cells, const HrdChessComponet& block, bool free) {
    for (int x = 0; x < block.chesswidth; ++x)
        for (int y = 0; y < block.chessheight; ++y) cells[block.firstposx + x][block.firstposy + y] = free;
}

}  // namespace

FreeCells getobstaclearr(const Board& board) {
    FreeCells cells;
    for (auto& column : cells) column.fill(true);
    for (const HrdChessComponet& block : board) mark(cells, block, false);
    return cells;
}

bool judgemoveobstacle(const FreeCells& free, chessmovedirection direction, const HrdChessComponet& block) {
    const auto [left, top, width, height] = moved(block, direction);
    // Checked before any cell is read, since the new place serves as an index.
    if (left < 0 || top < 0 || left + width > kColumns || top + height > kRows) return false;
    // The block's own cells count as free, or a block two cells long would stand in its own way.
    FreeCells room = free;
    mark(room, block, true);
    for (int x = left; x < left + width; ++x)
        for (int y = top; y < top + height; ++y)
            if (!room[x][y]) return false;
    return true;
}

HrdChessComponet moved(HrdChessComponet block, chessmovedirection direction) {
    using enum chessmovedirection;
    block.firstposx += (direction == right) - (direction == left);
    block.firstposy += (direction == down) - (direction == up);
    return block;
}

// The size alone picks out the block, as no other is two by two. At (1, 3) it fills the middle of
// the two bottom rows.
bool judgesuccess(const HrdChessComponet& block) {
    return block.chesswidth == 2 && block.chessheight == 2 && block.firstposx == 1 && block.firstposy == 3;
}

}  // namespace sliding
