#pragma once

#include "cook/layer.h"

namespace cook {

/// Cooked items by their path without the ending: "lumo/Main/slot".
using Items = std::map<std::string, Json>;

/// Adds the picture of every hint in the folder's tables to the items, and returns the texts, a line per id.
std::string cookHints(const fs::path& folder, Items& items, Kiln& kiln);

}  // namespace cook
