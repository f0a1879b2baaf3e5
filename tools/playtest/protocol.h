#pragma once

#include "playtest/player.h"

namespace playtest {

/// Carries out one command line, and gives the line of JSON that answers it.
std::string answer(Player& player, const std::string& line);

}  // namespace playtest
