/*
 * Turns one line of text into a call on the player and answers with one JSON record. The first
 * word picks the command, and the handlers then pull their arguments from the same stream, so the
 * order of reads is the order of the words on the line. Queries return fields of their own, while
 * actions return an empty record. A failure at any depth is thrown as an exception and becomes the
 * error answer at the top.
 */
#include "playtest/protocol.h"

#include <sstream>

namespace playtest {
namespace {

template <class T>
T next(std::istream& words) {
    T value;
    if (!(words >> value)) throw std::runtime_error("an argument is missing or malformed");
    return value;
}

// Gives what is left of the line with its inner spaces kept, so an argument may be several words
// long. Nothing left gives an empty string rather than an error.
std::string remainder(std::istream& words) {
    std::string rest;
    std::getline(words >> std::ws, rest);
    return rest;
}

Json listOf(const std::vector<std::string>& names) {
    return Json::List(names.begin(), names.end());
}

Json::Record describe(Player& player, const std::string& target) {
    const ui::Object object = player.find(target);
    const auto& controllers = object.node()->controllers;
    Json::List children;
    // A child without a name is listed by its item, so the list has one entry for each child.
    for (const ui::Object& child : object.children())
        children.push_back(child.name().empty() ? child.item() : child.name());
    return {{"name", object.name()},
            {"item", object.item()},
            {"visible", object.onScreen()},
            {"reachable", player.reachable(target)},
            {"x", object.position().x},
            {"y", object.position().y},
            {"width", object.size().x},
            {"height", object.size().y},
            {"rotation", object.rotation()},
            {"alpha", object.alpha()},
            {"text", object.text()},
            {"url", object.url()},
            {"indexnow", object.tags().indexnow},
            {"controllers", Json::Record(controllers.begin(), controllers.end())},
            {"children", children}};
}

Json::Record state(Player& player) {
    const auto talk = player.talk();
    return {{"views", listOf(player.views())},
            {"closeups", listOf(player.closeUps())},
            {"touch", player.touchOn()},
            {"talk", talk ? Json(Json::Record{
                                {"name", talk->name}, {"portrait", talk->portrait}, {"line", talk->line}})
                          : Json()},
            {"banner", player.banner()},
            {"tool", player.selectedTool()},
            {"sounds", listOf(player.takeSounds())}};
}

Json::Record carryOut(Player& player, std::istream& words) {
    const auto command = next<std::string>(words);
    if (command == "get") return describe(player, next<std::string>(words));
    if (command == "state") return state(player);
    if (command == "saved") return {{"value", player.saved(next<std::string>(words))}};

    // Braces fix the order of evaluation from left to right, so x is read before y; a call in
    // parentheses would not promise that.
    const auto point = [&] { return Vec2{next<float>(words), next<float>(words)}; };
    const auto place = [&] {
        // A digit or minus sign starts a pair of coordinates, and anything else is taken as the
        // name of an object. At the end of the line peek gives EOF, which is neither, so next
        // reports the missing argument.
        const int first = (words >> std::ws).peek();
        return std::isdigit(first) || first == '-' ? point() : player.pointOn(next<std::string>(words));
    };
    if (command == "tap") {
        player.tap(place());
    } else if (command == "drag") {
        // The start has to leave the stream before the end is read. It may be a name, but the end
        // is always two numbers, as in "drag n2 100 200".
        const Vec2 from = place();
        player.drag(from, point());
    } else if (command == "wait") {
        player.wait(next<double>(words));
    } else if (command == "settle") {
        player.settle();
    } else if (command == "ad") {
        player.setAdAnswer(remainder(words));
    } else if (command == "shot") {
        player.shot(remainder(words));
    } else {
        throw std::runtime_error("unknown command " + command);
    }
    return {};
}

}  // namespace

std::string answer(Player& player, const std::string& line) try {
    std::istringstream words(line);
    Json::Record fields = carryOut(player, words);
    // An action brings no fields, so its answer holds ok alone.
    fields.insert(fields.begin(), {"ok", true});
    return Json(fields).dump();
} catch (const std::exception& error) {
    return Json(Json::Record{{"ok", false}, {"error", error.what()}}).dump();
}

}  // namespace playtest
