#pragma once

#include <array>
#include <functional>

/// Twelve tiles that change places two at a time. Tile k belongs in slot k.
class TileBoard {
public:
    static constexpr int kTiles = 12;
    /// Gives a tile at random.
    using Draw = std::function<int()>;

    int slotOf(int tile) const { return slots_[tile]; }
    bool solved() const;

    void exchange(int a, int b) { std::swap(slots_[a], slots_[b]); }
    /// Leaves the spared tile where it is.
    void shuffleSparing(int spared, const Draw& draw);
    /// Never leaves the board solved.
    void shuffle(const Draw& draw);

private:
    std::array<int, kTiles> slots_{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
};
