#pragma once

#include <filesystem>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/geometry.h"

namespace cook {

namespace fs = std::filesystem;
using Element = pugi::xml_node;

/// Every element that was read carries its file and line in this attribute.
inline constexpr const char* kPlace = "ui:at";

struct CookError : std::runtime_error {
    using runtime_error::runtime_error;
    CookError(Element at, const std::string& what)
        : runtime_error(at.attribute(kPlace).value() + (": " + what)) {}
};

std::string readFile(const fs::path& path);
/// Writes beside the file and renames, so that nobody ever reads half of it.
void writeFile(const fs::path& path, std::string_view bytes);
/// The files below a folder in a stable order; none if there is no such folder.
std::vector<fs::path> filesIn(const fs::path& folder);
void parseXml(const fs::path& path, pugi::xml_document& into);

void setAttribute(Element element, const char* name, const std::string& value);
std::vector<std::string> split(std::string_view text, std::string_view separators = " \t\n");
/// "3" or "1..4" as the numbers it stands for.
std::vector<int> parseRange(Element at, const std::string& text);
std::vector<float> numbers(Element at, std::string_view text);
Vec2 pointOf(Element element, const char* attribute);
Rect rectOf(Element element, const char* attribute);
Matrix transformOf(Element element);

}  // namespace cook
