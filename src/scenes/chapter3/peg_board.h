#pragma once

#include <bitset>
#include <optional>

/// The rules of peg solitaire, on the cross of 33 holes. It starts full but for the centre.
class PegBoard {
public:
    static constexpr int kSide = 7;

    struct Hole {
        int x, y;

        bool operator==(const Hole&) const = default;
    };

    PegBoard();

    static bool has(Hole hole);
    bool empty(Hole hole) const { return !pegs_[indexOf(hole)]; }
    int nowchess() const { return static_cast<int>(pegs_.count()); }
    bool won() const { return nowchess() == 1; }

    /// Makes the jump if it is legal, and returns the hole whose peg it took.
    std::optional<Hole> jump(Hole from, Hole to);

    auto bits() const { return pegs_.to_ullong(); }

private:
    static int indexOf(Hole hole) { return hole.y * kSide + hole.x; }

    std::bitset<kSide * kSide> pegs_;
};
