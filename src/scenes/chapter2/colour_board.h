#pragma once

#include <array>
#include <string>

enum class Scene23BoxGameColor { red, yellow, blue };

/// Eighteen coloured pieces on a diagonal lattice, and eight buttons that each turn four of them. Pieces are
/// numbered after the slots they start in:
///
///      1     4     7    10
///         3     6     9
///      2     5     8    11
///        13    15    17
///     12    14    16    18
class ColourBoard {
public:
    static constexpr int kPieces = 18, kButtons = 8;
    /// Clockwise from the upper left.
    using Ring = std::array<int, 4>;

    ColourBoard();

    /// Buttons count from 1, and stand on the inner slots in reading order.
    Ring piecesAround(int button) const;
    /// A quarter turn clockwise.
    void turn(int button);
    /// The colour code in each slot.
    std::string colours() const;
    bool solved() const { return colours() == "000021222110220111"; }

private:
    std::array<int, kPieces> pieceInSlot_;
};
