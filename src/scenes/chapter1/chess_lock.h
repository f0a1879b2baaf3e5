#pragma once

#include <array>

#include "scenes/mechanics/puzzle.h"

/// What a piece of the lock knows of itself.
struct ChessComponent {
    int colornum = 0;     ///< 0 above the river, 1 below it
    int groupnum = 0;     ///< its pair, from 1
    bool canmove = true;  ///< false once this swipe has moved it
};

/// For each pair from the left, which of its pieces stands in the river when the lock opens: the black one
/// above it (0) or the red one below (1).
inline constexpr std::array<int, 10> kChessCombination{0, 1, 0, 1, 0, 0, 1, 1, 0, 0};

/// Ten pairs of chess pieces facing each other across a river, which has room for one piece of each pair.
/// The pieces are the close-up's children after the first, and their items must be bound to `ChessComponent`.
/// Its child `cue`, whose phantom pieces show how a piece is pushed by acting out two moves of the
/// combination, is hidden once the lock opens.
void chessLock(SceneView& scene, ui::Object closeUp, ClueGate clue, SuccessOnce solved);
