/*
 * Makes a close-up picture for every hint in a folder's tables, with the thing in question ringed,
 * and gathers the hint texts. Each picture starts as a copy of a cooked item, which is put into
 * the state the hint asks for, stilled, then scaled and shifted behind a fixed window. The ring is
 * a separate layer queued in the kiln. All rings are fired together before the pictures are
 * described, since a layer has no results until then.
 */
#include "cook/hints.h"

#include <sstream>

#include "cook/component.h"
#include "cook/raster.h"

namespace cook {
namespace {

constexpr Vec2 kSize{520, 400};

// Follows names such as "door/handle" down from the root and returns the node itself, so callers
// can change it. Among children of the same name the first wins. The box adds up the offsets on
// the way, without the root's own: a child at 100,50 holding one at 10,5 gives 110,55.
Json& childAt(Element hint, Json& root, const std::string& path, Rect* box = nullptr) {
    Json* node = &root;
    Vec2 origin;
    for (const auto& name : split(path, "/")) {
        Json& children = (*node)["children"];
        const auto child = std::find_if(children.begin(), children.end(),
                                        [&](const Json& c) { return c.value("name", "") == name; });
        if (child == children.end()) throw CookError(hint, "no child " + path);
        node = &*child;
        const Json& own = (*node)["box"];
        origin = origin + Vec2{own[0], own[1]};
        if (box) *box = {origin.x, origin.y, own[2], own[3]};
    }
    return *node;
}

// Reads settings of the form show=path, hide=path or path/controller=value. With "door/state=2",
// the controller "state" of the child "door" is set to 2. The controller must exist already, so a
// misspelled name is an error and not a new entry.
void applyState(Element hint, Json& root) {
    for (const auto& setting : split(hint.attribute("state").value())) {
        const auto parts = split(setting, "=");
        if (parts.size() != 2) throw CookError(hint, "bad state " + setting);
        if (parts[0] == "show" || parts[0] == "hide") {
            childAt(hint, root, parts[1])["visible"] = parts[0] == "show";
            continue;
        }
        const fs::path controller = parts[0];
        Json& controllers = childAt(hint, root, controller.parent_path())["controllers"];
        if (!controllers.contains(controller.filename())) throw CookError(hint, "no controller " + parts[0]);
        controllers[controller.filename()] = parseRange(hint, parts[1])[0];
    }
}

void freeze(Json& node) {
    for (const char* key : {"transitions", "playing", "mask", "item"}) node.erase(key);
    if (node.contains("children"))
        for (Json& child : node["children"]) freeze(child);
}

/// A brush stroke that overshoots its own start, as a hand would ring something.
Layer ringAround(Element hint, Rect thing) {
    const Vec2 at = thing.centre();
    // The ring is wider than the thing but stays inside the window: a thing 100 wide gets a radius
    // of 74, and no radius falls below 40.
    const Vec2 radius{std::clamp(thing.width * 0.62f + 12, 40.f, kSize.x / 2 - 14),
                      std::clamp(thing.height * 0.62f + 12, 40.f, kSize.y / 2 - 14)};
    std::ostringstream path, svg;
    // Sweeps 390 degrees, 30 more than a full turn, while the radius grows from about 0.92 to 1.01
    // of its nominal size. The overlapping ends therefore run side by side.
    for (int degrees = -130; degrees <= 260; degrees += 6) {
        const Vec2 out = Matrix::rotation(degrees) * Vec2{0.95f + degrees / 4200.f, 0};
        path << (degrees == -130 ? 'M' : 'L') << at.x + out.x * radius.x << ' ' << at.y + out.y * radius.y;
    }
    // The view box has to include the same margin that cutLayer adds around a canvas, because
    // Raster receives both kinds of layer alike.
    svg << "<svg xmlns='http://www.w3.org/2000/svg' viewBox='" << -Raster::kMargin << ' ' << -Raster::kMargin
        << ' ' << kSize.x + 2 * Raster::kMargin << ' ' << kSize.y + 2 * Raster::kMargin
        << "' fill='none' stroke-linecap='round' stroke-linejoin='round'>"
        << "<path stroke='#f3e3b4' stroke-width='11' opacity='.8' d='" << path.str() << "'/>"
        << "<path stroke='#e01f14' stroke-width='7' d='" << path.str() << "'/></svg>";
    return {svg.str(), hint.attribute(kPlace).value(), {0, 0, kSize.x, kSize.y}};
}

/// The place itself, scaled and shifted behind a window, so that a hint can never fall behind the art.
Draft pictureOf(Element hint, const Items& items, Kiln& kiln) {
    const std::string of = hint.attribute("of").value(), ring = hint.attribute("ring").value();
    const auto item = items.find("lumo/" + of);
    if (item == items.end()) throw CookError(hint, "no item " + of);
    Json place = item->second;
    applyState(hint, place);
    freeze(place);

    Rect thing;
    // Four values give the area directly, in the item's coordinates; anything else is the path of
    // a child.
    if (split(ring).size() == 4)
        thing = rectOf(hint, "ring");
    else
        childAt(hint, place, ring, &thing);
    // Also guards the divisions by width and height below.
    if (thing.empty()) throw CookError(hint, "there is nothing to ring");
    const Vec2 whole{place["box"][2], place["box"][3]};
    // Aims to let the thing fill 1/1.9 of the window in its tighter direction: 300 by 100 gives
    // about 0.91. The art is never enlarged, and the window never spans more than 700 of its units
    // across.
    const float zoom =
        std::clamp(std::min(kSize.x / thing.width, kSize.y / thing.height) / 1.9f, kSize.x / 700, 1.f);
    // Centres the thing but stops at the item's edges. At zoom 1, with an item 1000 wide and a
    // thing centred at 900, centring would need -640, and the right edge limits it to -480. An
    // item smaller than the window stays at 0.
    const auto shift = [&](float centre, float window, float all) {
        return std::min(0.f, std::max(window / 2 - centre * zoom, window - all * zoom));
    };
    const Vec2 offset{shift(thing.centre().x, kSize.x, whole.x), shift(thing.centre().y, kSize.y, whole.y)};
    place.update({{"box", {offset.x, offset.y, whole.x, whole.y}},
                  {"pivot", {0, 0}},
                  {"scale", zoom},
                  {"clip", {0, 0, kSize.x, kSize.y}}});

    Draft picture{.fields = {{"children", Json::array({place})}}, .box = Rect{0, 0, kSize.x, kSize.y}};
    // The ring is placed in window coordinates, after zoom and offset, so its stroke is equally
    // thick at every zoom.
    picture.children.push_back(
        {.layer = &kiln.add(ringAround(hint, (Matrix::scaling({zoom, zoom}) * thing).moved(offset)))});
    return picture;
}

}  // namespace

std::string cookHints(const fs::path& folder, Items& items, Kiln& kiln) {
    std::map<size_t, Draft> pictures;
    std::vector<std::string> lines;
    for (const auto& file : filesIn(folder)) {
        pugi::xml_document table;
        parseXml(file, table);
        for (Element hint : table.document_element().children("hint")) {
            const size_t id = hint.attribute("id").as_uint();
            if (!pictures.emplace(id, pictureOf(hint, items, kiln)).second)
                throw CookError(hint, "a second hint with this id");
            // Tables may list ids in any order. Ids that are not used leave empty lines, so a
            // text's line number still matches its id.
            lines.resize(std::max(lines.size(), id + 1));
            lines[id] = hint.text().get();
            if (lines[id].find('\n') != std::string::npos) throw CookError(hint, "a hint is one line");
        }
    }
    kiln.fire();
    // Ids count from 0 but picture names from 1: hint 0 becomes tips1.
    for (const auto& [id, picture] : pictures)
        items["lumo/Tips-Xiansuo/tips" + std::to_string(id + 1)] = describe(picture);
    std::string text;
    for (const auto& line : lines) text += line + '\n';
    return text;
}

}  // namespace cook
