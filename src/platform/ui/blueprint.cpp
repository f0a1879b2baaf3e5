/*
 * Turns cooked JSON into a tree of Blueprints, and item addresses into the paths they are read
 * from. readBlueprint loads the text and hands it to blueprintFrom, which fills in one object and
 * calls itself for the children. The helpers throw on a missing key, a wrong type or an unknown
 * name, and readBlueprint turns that into an AssetError that names the file. pathOfAddress gives
 * the kind of path that readBlueprint takes, and hasItem uses it to ask whether the file is there.
 */
#include "platform/ui/blueprint.h"

#include <nlohmann/json.hpp>

#include "platform/engine/log.h"
#include "platform/engine/resources.h"

namespace ui {
namespace {

using Json = nlohmann::json;

/// The names are in the order of the enumeration.
template <class Enum>
Enum named(const std::string& name, std::initializer_list<std::string_view> names) {
    // The position in the list becomes the value: "rotation", third among the properties, gives
    // the value 2. A list and its enumeration must therefore change together.
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) throw std::runtime_error("no such kind, property or ease: " + name);
    return static_cast<Enum>(found - names.begin());
}

const Json& listIn(const Json& json, const char* key) {
    // Static, because a reference to it is returned and must outlive the call.
    static const Json none = Json::array();
    return json.contains(key) ? json[key] : none;
}

Rect rectFrom(const Json& json) {
    return {json.at(0), json.at(1), json.at(2), json.at(3)};
}

Score scoreFrom(const Json& json) {
    // Everything in a score is required, as at() throws where a key is missing.
    Score score{json.at("name"), json.at("auto"), json.at("loop"), json.at("length")};
    for (const Json& mark : json.at("marks"))
        score.marks.push_back({mark.at("at"), mark.at("name"), mark.at("event")});
    for (const Json& track : json.at("tracks")) {
        score.tracks.push_back(
            {track.at("target"),
             named<Property>(track.at("property"), {"x", "y", "rotation", "scaleX", "scaleY", "alpha",
                                                    "fillX", "fillY", "visible", "frame"})});
        for (const Json& step : track.at("steps"))
            score.tracks.back().steps.push_back(
                {step.at("at"), step.at("for"), step.at("runs"), step.at("yoyo"),
                 named<Ease>(step.at("ease"), {"inout", "linear", "in", "out", "back", "bounce", "hold"}),
                 step.at("values")});
    }
    return score;
}

TextStyle styleFrom(const Json& json) {
    const auto alignment = [](const Json& side) {
        // The share of the free space that goes before the text: 0.5 for the middle, 1 for right
        // or bottom. Any other word counts as left or top and is not an error.
        return side == "center" || side == "middle" ? 0.5f : side == "right" || side == "bottom" ? 1 : 0;
    };
    TextStyle style{json.at("size"),
                    json.at("color"),
                    {alignment(json.at("align")), alignment(json.at("valign"))},
                    json.at("leading"),
                    json.at("bold")};
    if (json.contains("outline")) style.outline = json.at("outline");
    return style;
}

Blueprint blueprintFrom(const Json& json) {
    Blueprint plan;
    // A missing key leaves the default that Blueprint declares, such as 12 for fps; a value of the
    // wrong type throws.
    const auto take = [&]<class T>(const char* key, T& field) {
        if (const auto found = json.find(key); found != json.end()) found->get_to(field);
    };
    take("name", plan.name);
    take("item", plan.item);
    take("text", plan.text);
    take("url", plan.url);
    take("behaviour", plan.behaviour);
    take("visible", plan.visible);
    take("touchable", plan.touchable);
    take("anchor", plan.anchor);
    take("additive", plan.additive);
    take("playing", plan.playing);
    take("alpha", plan.alpha);
    take("rotation", plan.rotation);
    take("scale", plan.scale);
    take("fps", plan.fps);
    take("turn", plan.turn);
    take("pitch", plan.pitch);
    take("controllers", plan.controllers);

    plan.kind = named<Kind>(json.value("kind", "group"), {"group", "area", "button", "clip", "progress",
                                                          "slider", "list", "text", "loader"});
    // Required, and read before the pivot and the mask, which both use its size.
    plan.box = rectFrom(json.at("box"));
    // Without a pivot of its own the object gets the middle of its box: (40, 20) for one of 80 by
    // 40.
    plan.pivot = json.contains("pivot") ? Vec2{json.at("pivot").at(0), json.at("pivot").at(1)}
                                        : plan.box.size() * 0.5f;
    if (json.contains("clip")) plan.clip = rectFrom(json.at("clip"));
    if (json.contains("roll")) plan.roll = {json.at("roll").at(0), json.at("roll").at(1)};
    if (json.contains("order")) plan.order = json.at("order");
    if (json.contains("picture"))
        plan.picture = std::make_shared<engine::Texture>(json.at("picture").get<std::string>());
    if (json.contains("fill"))
        plan.fill = {json.at("fill").at(0), json.at("fill").at(1), json.at("fill").at(2),
                     json.at("fill").at(3)};
    if (json.contains("mask")) {
        const auto runs = json.at("mask").get<std::vector<int>>();
        // Refused before the mask is built from the runs. A run of zero is allowed.
        if (std::ranges::any_of(runs, [](int run) { return run < 0; }))
            throw std::runtime_error("a negative run in a hit mask");
        plan.mask = {plan.box.size(), runs};
    }
    if (json.contains("style")) plan.style = styleFrom(json.at("style"));
    for (const Json& rule : listIn(json, "pages"))
        plan.pageRules.push_back({rule.at("up"), rule.at("controller"), rule.at("pages")});
    for (const Json& score : listIn(json, "transitions")) plan.scores.push_back(scoreFrom(score));
    for (const Json& child : listIn(json, "children")) plan.children.push_back(blueprintFrom(child));
    return plan;
}

}  // namespace

Blueprint readBlueprint(const std::string& path) {
    const std::string file = path + ".json";
    // Read outside the try, so a file that cannot be read is not reported as damaged.
    const std::string text = engine::Resources::current().read(file);
    try {
        Blueprint plan = blueprintFrom(Json::parse(text));
        // Replaces whatever item the file itself gave: "lumo/Main/slot" becomes "slot". Without a
        // slash, rfind gives npos, adding 1 wraps to 0, and the whole path is kept.
        plan.item = path.substr(path.rfind('/') + 1);
        return plan;
    } catch (const engine::AssetError&) {
        // Passed on as it is, so that its message is not wrapped in a second one.
        throw;
    } catch (const std::exception& error) {
        throw engine::AssetError(file + " is damaged: " + error.what());
    }
}

bool hasItem(const std::string& address) {
    // A malformed or unknown address counts as an item that is not there, and so does a failure to
    // read the list of short addresses.
    try {
        return engine::Resources::current().has(pathOfAddress(address) + ".json");
    } catch (const std::exception&) {
        return false;
    }
}

std::string pathOfAddress(const std::string& address) {
    if (!address.starts_with("ui://")) throw std::runtime_error("not an address: " + address);
    const std::string rest = address.substr(5);
    if (rest.find('/') != rest.npos) return "lumo/" + rest;
    const Json known = Json::parse(engine::Resources::current().read("addresses.json"));
    if (!known.contains(rest)) throw std::runtime_error("no item at " + address);
    return known[rest];
}

}  // namespace ui
