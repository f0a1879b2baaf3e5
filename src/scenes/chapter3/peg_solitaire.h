#pragma once

#include "scenes/mechanics/puzzle.h"

/// What each hole of the board carries: its column and row, which are also the two digits of its name.
struct KongMingChessCom {
    int chessposx = 0, chessposy = 0;
};

/// Lets the player jump the pegs of `chesscom`, for one opening of its close-up.
void pegSolitaire(ui::Object chesscom, ui::Object resetbtn, SuccessOnce won);
