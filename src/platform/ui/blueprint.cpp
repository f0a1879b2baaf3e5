#include "platform/ui/blueprint.h"

#include <nlohmann/json.hpp>

#include "platform/engine/resources.h"

namespace ui {
namespace {

using Json = nlohmann::json;

/// The names are in the order of the enumeration.
template <class Enum>
Enum named(const std::string& name, std::initializer_list<std::string_view> names) {
    return static_cast<Enum>(std::ranges::find(names, name) - names.begin());
}

const Json& listIn(const Json& json, const char* key) {
    static const Json none = Json::array();
    return json.contains(key) ? json[key] : none;
}

Rect rectFrom(const Json& json) {
    return {json[0], json[1], json[2], json[3]};
}

Score scoreFrom(const Json& json) {
    Score score{json["name"], json["auto"], json["loop"], json["length"]};
    for (const Json& mark : json["marks"]) score.marks.push_back({mark["at"], mark["name"], mark["event"]});
    for (const Json& track : json["tracks"]) {
        score.tracks.push_back(
            {track["target"],
             named<Property>(track["property"], {"x", "y", "rotation", "scaleX", "scaleY", "alpha", "fillX",
                                                 "fillY", "visible", "frame"})});
        for (const Json& step : track["steps"])
            score.tracks.back().steps.push_back(
                {step["at"], step["for"], step["runs"], step["yoyo"],
                 named<Ease>(step["ease"], {"inout", "linear", "in", "out", "back", "bounce", "hold"}),
                 step["values"]});
    }
    return score;
}

TextStyle styleFrom(const Json& json) {
    const auto alignment = [](const Json& side) {
        return side == "center" || side == "middle" ? 0.5f : side == "right" || side == "bottom" ? 1 : 0;
    };
    TextStyle style{json["size"],
                    json["color"],
                    {alignment(json["align"]), alignment(json["valign"])},
                    json["leading"],
                    json["bold"]};
    if (json.contains("outline")) style.outline = json["outline"];
    return style;
}

Blueprint blueprintFrom(const Json& json) {
    Blueprint plan;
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
    plan.box = rectFrom(json["box"]);
    plan.pivot = json.contains("pivot") ? Vec2{json["pivot"][0], json["pivot"][1]} : plan.box.size() * 0.5f;
    if (json.contains("clip")) plan.clip = rectFrom(json["clip"]);
    if (json.contains("roll")) plan.roll = {json["roll"][0], json["roll"][1]};
    if (json.contains("order")) plan.order = json["order"];
    if (json.contains("picture"))
        plan.picture = std::make_shared<engine::Texture>(json["picture"].get<std::string>());
    if (json.contains("fill"))
        plan.fill = {json["fill"][0], json["fill"][1], json["fill"][2], json["fill"][3]};
    if (json.contains("mask")) plan.mask = {plan.box.size(), json["mask"]};
    if (json.contains("style")) plan.style = styleFrom(json["style"]);
    for (const Json& rule : listIn(json, "pages"))
        plan.pageRules.push_back({rule["up"], rule["controller"], rule["pages"]});
    for (const Json& score : listIn(json, "transitions")) plan.scores.push_back(scoreFrom(score));
    for (const Json& child : listIn(json, "children")) plan.children.push_back(blueprintFrom(child));
    return plan;
}

}  // namespace

Blueprint readBlueprint(const std::string& path) {
    Blueprint plan = blueprintFrom(Json::parse(engine::Resources::current().read(path + ".json")));
    plan.item = path.substr(path.rfind('/') + 1);
    return plan;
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
