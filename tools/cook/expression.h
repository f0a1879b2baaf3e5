#pragma once

#include <map>
#include <string>
#include <string_view>

namespace cook {

using Variables = std::map<std::string, std::string, std::less<>>;

/// Replaces each `{…}` by the variable of that name or by the value of the arithmetic inside.
/// Throws std::runtime_error for what is neither.
std::string substitute(std::string_view text, const Variables& variables);

}  // namespace cook
