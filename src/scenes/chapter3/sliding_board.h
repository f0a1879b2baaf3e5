#pragma once

#include <array>

/// The rules of 华容道: ten blocks on four columns by five rows, of which the largest must reach the gate.
namespace sliding {

inline constexpr int kColumns = 4, kRows = 5;

/// A block: its top left cell and its size in cells.
struct HrdChessComponet {
    int firstposx, firstposy, chesswidth, chessheight;
};

using Board = std::array<HrdChessComponet, 10>;

inline constexpr Board initdataarr{{{1, 0, 2, 2},
                                    {0, 0, 1, 2},
                                    {3, 0, 1, 2},
                                    {1, 2, 2, 1},
                                    {0, 2, 1, 2},
                                    {0, 4, 1, 1},
                                    {1, 3, 1, 1},
                                    {2, 3, 1, 1},
                                    {3, 4, 1, 1},
                                    {3, 2, 1, 2}}};

enum class chessmovedirection { up, down, left, right };

/// By column and row, whether the cell is free.
using FreeCells = std::array<std::array<bool, kRows>, kColumns>;

FreeCells getobstaclearr(const Board& board);
/// Whether the block has room to move one cell that way.
bool judgemoveobstacle(const FreeCells& free, chessmovedirection direction, const HrdChessComponet& block);
HrdChessComponet moved(HrdChessComponet block, chessmovedirection direction);
/// Whether it is the large block, and stands before the gate.
bool judgesuccess(const HrdChessComponet& block);

}  // namespace sliding
