#pragma once

#include <list>
#include <optional>

#include "cook/layer.h"

namespace cook {

/// An object of a component while its layers are still being drawn. Rectangles are in the file's coordinates.
struct Draft {
    Element element{};
    Json fields = Json::object();
    std::optional<Rect> box{}, clip{};
    std::optional<Vec2> pivot{};
    const Layer* layer = nullptr;
    std::list<Draft> children{};
};

/// The items that a file holds, by name: itself, or the entries of a sheet.
std::map<std::string, Draft> draftItems(Library& library, Kiln& kiln, const fs::path& file);

/// What the game loads. The kiln must have been fired.
Json describe(const Draft& draft, Vec2 parentOrigin = {});

}  // namespace cook
