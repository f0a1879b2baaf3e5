/*
 * Compiles the steps of a transition element into JSON tracks that a player can run without
 * looking anything up. Steps are sorted by start time and each animated attribute is appended to
 * the track of its target and property. A step that names only its end value takes its start from
 * the step before it in that track, or from the target's resting state, which is why the sort must
 * come first. Labels and events become marks instead of steps.
 */
#include "cook/transition.h"

#include <set>

namespace cook {
namespace {

using Names = std::set<std::string_view>;
// Attributes that describe the step itself and so are not animated. kPlace is among them because
// parseXml puts it on every element.
const Names kTiming{kPlace, "target", "at", "for", "ease", "repeat", "yoyo"};
const Names kProperties{"x",     "y",     "rotation", "scale",   "scaleX", "scaleY",
                        "alpha", "fillX", "fillY",    "visible", "frame"};
const Names kEases{"inout", "linear", "in", "out", "back", "bounce", "hold"};

// Walks the path name by name from the owner: "panel/icon" is the child icon of the child panel,
// while "." or a missing target is the owner itself. Among children of the same name the first
// wins. The reference points into the owner's tree.
const Draft& targetOf(Element step, const Draft& owner) {
    const Draft* target = &owner;
    for (const auto& name : split(step.attribute("target").value(), "/")) {
        if (name == ".") continue;
        const auto child = std::ranges::find(target->children, name,
                                             [](const Draft& d) { return d.fields.value("name", ""); });
        if (child == target->children.end()) throw CookError(step, "no child " + name + " to animate");
        target = &*child;
    }
    return *target;
}

// Both scale axes start from the one "scale" field. Properties not listed here, such as x or
// frame, start from 0.
float restingValue(const Draft& target, const std::string& property) {
    if (property.starts_with("scale")) return target.fields.value("scale", 1.f);
    if (property == "alpha" || property.starts_with("fill")) return target.fields.value(property, 1.f);
    return property == "rotation" ? target.fields.value(property, 0.f) : 0;
}

// With at 0.5, for 0.25 and a repeat of 3 there are 4 runs, so the step ends at 1.5.
float endOf(const Json& step) {
    return step["at"].get<float>() + step["for"].get<float>() * step["runs"].get<int>();
}

// Calls for one track must come in order of time, since the last step stored is taken for the one
// before. Two or more values are kept as written.
void addStep(Json& track, Element element, const Draft& target, const std::string& property,
             pugi::xml_attribute value) {
    Json& steps = track["steps"];
    std::vector<float> values;
    if (property == "visible") {
        // A change of visibility always starts from the opposite: true becomes 0, 1.
        values = {float(!value.as_bool()), float(value.as_bool())};
    } else if (values = numbers(element, value.value()); values.empty()) {
        throw CookError(element, property + " has no value");
    } else if (values.size() == 1 && steps.empty()) {
        values.insert(values.begin(), restingValue(target, property));
    } else if (values.size() == 1) {
        const Json& before = steps.back();
        // A yoyo turns round on every other run, so an even number of runs ends where it began.
        // Values 0, 10 with a repeat of 1 end at 0; with a repeat of 2 they end at 10.
        const bool cameBack = before["yoyo"] && before["runs"].get<int>() % 2 == 0;
        values.insert(values.begin(),
                      (cameBack ? before["values"].front() : before["values"].back()).get<float>());
    }
    const char* ease = element.attribute("ease").as_string("inout");
    if (!kEases.contains(ease)) throw CookError(element, std::string("unknown ease ") + ease);
    if (element.attribute("repeat").as_int() < 0)
        throw CookError(element, "to repeat for ever, loop the transition");
    steps.push_back({{"at", element.attribute("at").as_float()},
                     {"for", element.attribute("for").as_float()},
                     {"runs", element.attribute("repeat").as_int() + 1},
                     {"yoyo", element.attribute("yoyo").as_bool()},
                     {"ease", ease},
                     {"values", values}});
}

}  // namespace

Json compileTransition(Element transition, const Draft& owner) {
    std::vector<Element> steps(transition.begin(), transition.end());
    // Stable, so that steps with the same start keep the order of the document.
    std::ranges::stable_sort(steps, {}, [](Element step) { return step.attribute("at").as_float(); });

    // Being sorted by target and property, the map also fixes the order of the tracks in the
    // output.
    std::map<std::pair<std::string, std::string>, Json> tracks;
    Json marks = Json::array();
    // The length given is a minimum: later marks and steps extend it.
    float length = transition.attribute("length").as_float();
    for (Element step : steps) {
        const std::string_view kind = step.name();
        if (kind == "ui:label" || kind == "ui:event") {
            const bool isEvent = kind == "ui:event";
            marks.push_back({{"at", step.attribute("at").as_float()},
                             {"name", step.attribute(isEvent ? "call" : "name").value()},
                             {"event", isEvent}});
            length = std::max(length, step.attribute("at").as_float());
            continue;
        }
        if (kind != "ui:tween" && kind != "ui:set")
            throw CookError(transition, "a transition holds only tweens, sets, labels and events");
        for (auto attribute : step.attributes()) {
            const std::string name = attribute.name();
            if (kTiming.contains(name)) continue;
            if (!kProperties.contains(name)) throw CookError(step, "cannot animate " + name);
            // "scale" feeds two tracks with the same value, so a later scaleX continues from where
            // it left off.
            for (const auto& property : name == "scale" ? split("scaleX scaleY") : split(name)) {
                const std::string target = step.attribute("target").as_string(".");
                Json& track = tracks[{target, property}];
                track["target"] = target;
                track["property"] = property;
                addStep(track, step, targetOf(step, owner), property, attribute);
                length = std::max(length, endOf(track["steps"].back()));
            }
        }
    }

    Json json{{"name", transition.attribute("name").value()},
              {"auto", transition.attribute("auto").as_bool()},
              {"loop", transition.attribute("loop").as_bool()},
              {"length", length},
              {"marks", marks},
              {"tracks", Json::array()}};
    for (const auto& [key, track] : tracks) json["tracks"].push_back(track);
    return json;
}

}  // namespace cook
