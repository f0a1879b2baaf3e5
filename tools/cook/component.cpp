/*
 * Turns SVG files into trees of Draft objects, and those trees into the JSON that the game loads.
 * Drafter walks the elements with a Context that gathers what groups hand down; an element that
 * needs an object of its own becomes a Draft, and runs of plain siblings between such elements are
 * cut into one layer each. A Draft only points at its Layer in the kiln, so the caller drafts
 * first, fires the kiln next and describes last. Markup that breaks a rule ends in a CookError.
 */
#include "cook/component.h"

#include <set>

#include "cook/transition.h"

namespace cook {
namespace {

using Names = std::set<std::string_view>;
// These count as plain art, so a title or defs among shapes does not split their run, and
// content() leaves them out of it.
const Names kNeverDrawn{"defs", "filter", "linearGradient", "radialGradient", "pattern", "clipPath",
                        "mask", "symbol", "marker",         "title",          "desc"};
// A "sheet" is missing because only the root of a file may be one, and draftItems() deals with it
// before anything is drafted.
const Names kKinds{"area", "button", "clip", "progress", "slider", "list"};
// Names without their "ui:" prefix. An attribute that is not listed stops the cook in enter(), so
// a new one has to be added here as well as read.
const Names kAttributes{"at",    "name",      "kind",    "page",  "controllers", "touch", "clip",
                        "bleed", "blend",     "visible", "alpha", "rotation",    "scale", "box",
                        "pivot", "anchor",    "item",    "fps",   "playing",     "roll",  "turn",
                        "pitch", "behaviour", "order",   "size",  "address"};

bool is(Element element, std::string_view name) {
    return element.name() == name;
}

bool hasKind(Element element, std::string_view kind) {
    return element.attribute("ui:kind").value() == kind;
}

/// Plain art needs no cutting: nothing in it speaks to the game.
bool isPlainArt(Element element) {
    if (kNeverDrawn.contains(element.name())) return true;
    if (std::string_view(element.name()).starts_with("ui:")) return false;
    for (auto attribute : element.attributes())
        if (const std::string_view name = attribute.name(); name.starts_with("ui:") && name != kPlace)
            return false;
    // An element without children is plain too, since all_of holds for an empty range.
    return std::all_of(element.begin(), element.end(), isPlainArt);
}

uint32_t colorOf(Element element, const char* attribute, const char* fallback) {
    std::string hex = element.attribute(attribute).as_string(fallback);
    // Doubles each digit of the short form: "#4af" becomes "#44aaff".
    if (hex.size() == 4) hex = {hex[0], hex[1], hex[1], hex[2], hex[2], hex[3], hex[3]};
    if (hex.size() != 7 || hex.find_first_not_of("0123456789abcdefABCDEF", 1) != hex.npos)
        throw CookError(element, "not a #rrggbb colour: " + hex);
    return std::stoul(hex.substr(1), nullptr, 16);
}

/// What plain groups hand down to the objects cut from inside them.
struct Context {
    // Outermost first; the last one receives new children. The pointers stay good while siblings
    // are added because children live in a std::list.
    std::vector<Draft*> owners;
    // The area that layers are cut to. Nested ui:bleed margins add up.
    Rect canvas;
    // From the coordinates of the current element to those of the file.
    Matrix transform{};
    // Fields for the next objects created below, until inside() empties them.
    Json traits = Json::object();
    std::optional<Rect> clip{};
    // Once an area has cleared this it stays false for everything beneath, as inside() does not
    // restore it.
    bool drawn = true;
};

class Drafter {
public:
    Drafter(Library& library, Kiln& kiln, Source& source) : library_(library), kiln_(kiln), source_(source) {}

    Draft item(Element element, Vec2 size) {
        Draft root{.element = element};
        Context context{{&root}, {0, 0, size.x, size.y}};
        // Set before object() runs, so that a ui:box on the element can still replace it.
        root.box = context.canvas;
        enter(element, context);
        object(element, root, context);
        // An item is known by its key in the map that draftItems() returns.
        root.fields.erase("name");
        return root;
    }

private:
    // Changes the caller's context in place, so it must run once per element and before anything
    // is created from that context.
    void enter(Element element, Context& context) {
        for (auto attribute : element.attributes())
            if (const std::string_view name = attribute.name();
                name.starts_with("ui:") && !kAttributes.contains(name.substr(3)))
                throw CookError(element, "unknown attribute " + std::string(name));
        context.transform = context.transform * transformOf(element);
        const float bleed = element.attribute("ui:bleed").as_float();
        context.canvas = context.canvas.grown({bleed, bleed});
        if (hasKind(element, "area")) context.drawn = false;
        if (!element.attribute("ui:touch").as_bool(true)) context.traits["touchable"] = false;
        if (element.attribute("ui:blend").value() == std::string_view("add"))
            context.traits["additive"] = true;
        for (const auto& condition : split(element.attribute("ui:page").value()))
            addPages(element, condition, context);
    }

    // For example "../tab=1,3" gives up = 1, the controller "tab" and the pages 1 and 3: the
    // object shows by a controller of its grandparent rather than its parent.
    void addPages(Element at, std::string condition, Context& context) {
        size_t up = 0;
        for (; condition.starts_with("../"); ++up) condition.erase(0, 3);
        const auto parts = split(condition, "=,");
        if (parts.size() < 2 || up >= context.owners.size()) throw CookError(at, "bad ui:page " + condition);
        Json pages;
        for (size_t i = 1; i < parts.size(); ++i)
            for (int page : parseRange(at, parts[i])) pages.push_back(page);
        // An up of 0 is the last owner, 1 the one before it; the check above keeps the index in
        // range. emplace leaves a starting page from ui:controllers alone, which readState()
        // stored before the owner's contents were visited.
        context.owners.end()[-1 - up]->fields["controllers"].emplace(parts[0], 0);
        context.traits["pages"].push_back({{"up", up}, {"controller", parts[0]}, {"pages", pages}});
    }

    static Draft& addChild(Element element, const Context& context) {
        return context.owners.back()->children.emplace_back(
            Draft{.element = element, .fields = context.traits, .clip = context.clip});
    }

    // The traits and the clip already went into the owner's draft, so they are dropped here lest
    // its children apply them again. Canvas, transform and drawn carry on. The root is in the list
    // from the start and must not be entered twice, or "../" would count it double.
    static Context inside(Draft& owner, Context context) {
        if (context.owners.back() != &owner) context.owners.push_back(&owner);
        context.traits = Json::object();
        context.clip.reset();
        return context;
    }

    // Takes the context by value, so what this element adds never reaches its siblings.
    void visit(Element element, Context context) {
        enter(element, context);
        if (element.attribute("ui:name") || is(element, "ui:text") || is(element, "ui:loader"))
            return object(element, addChild(element, context), context);
        // A plain group leaves no object behind that could hold these.
        for (const char* name : {"ui:visible", "ui:alpha", "ui:rotation", "ui:scale", "ui:pivot", "ui:box"})
            if (element.attribute(name)) throw CookError(element, name + std::string(" needs a ui:name"));
        content(element, context);
    }

    void object(Element element, Draft& draft, const Context& context) {
        readState(element, draft, context.transform);
        if (is(element, "ui:text") || is(element, "ui:loader"))
            return readField(element, draft, context.transform);
        const Context inner = inside(draft, context);
        content(element, inner);
        // Only direct children are compared; layers without a name do not count.
        std::set<std::string> names;
        for (const Draft& child : draft.children)
            if (child.fields.contains("name") &&
                !names.insert(child.fields["name"].get<std::string>()).second)
                throw CookError(child.element, "a second child named " + child.fields["name"].dump());
    }

    void content(Element element, Context context) {
        if (element.attribute("ui:clip")) {
            const Rect clip = context.transform * rectOf(element, "ui:clip");
            // Nested clips intersect. The first one is intersected with itself, which leaves it as
            // it is.
            context.clip = clip.within(context.clip.value_or(clip));
        }
        if (!is(element, "g") && !is(element, "svg")) return cut({element}, context);
        std::vector<Element> run;
        for (Element child : element) {
            if (child.type() != pugi::node_element || kNeverDrawn.contains(child.name())) continue;
            if (is(child, "ui:transition")) {
                // Held back until the whole item is drafted, so that the owner is compiled against
                // all its children, including those further down the file.
                transitions_.emplace_back(context.owners.back(), child);
            } else if (hasKind(element, "clip")) {
                // Each child of a clip becomes a frame of its own, even plain neighbours that
                // would elsewhere share a layer.
                Draft& frame = addChild(child, context);
                visit(child, inside(frame, context));
            } else if (isPlainArt(child)) {
                run.push_back(child);
            } else {
                // The art so far is cut before the object is added, which keeps the drawing order:
                // shape, shape, button, shape becomes layer, object, layer.
                cut(std::exchange(run, {}), context);
                visit(child, context);
            }
        }
        cut(run, context);
        // True only for the outermost call. A plain group directly under the root also has a
        // single owner, hence the second test.
        if (context.owners.size() == 1 && element == context.owners[0]->element)
            for (const auto& [owner, transition] : std::exchange(transitions_, {}))
                owner->fields["transitions"].push_back(compileTransition(transition, *owner));
    }

    void cut(const std::vector<Element>& run, const Context& context) {
        if (run.empty()) return;
        if (std::string_view(run[0].name()).starts_with("ui:"))
            throw CookError(run[0], "this belongs inside a ui:transition");
        // The layer's bounds and look are read through this pointer later, so the kiln must keep
        // the layer at its address.
        addChild(run[0], context).layer =
            &kiln_.add(cutLayer(library_, source_, run, context.canvas, context.drawn));
    }

    static void readState(Element element, Draft& draft, const Matrix& transform) {
        // Writes only attributes that are present, so absent ones stay out of the JSON.
        const auto take = [&](const std::string& name, auto read) {
            if (const auto attribute = element.attribute(("ui:" + name).c_str()))
                draft.fields[name] = read(attribute);
        };
        for (const char* name : {"name", "kind", "item", "behaviour", "address"})
            take(name, [](auto a) { return a.value(); });
        for (const char* name : {"visible", "anchor", "playing"})
            take(name, [](auto a) { return a.as_bool(); });
        for (const char* name : {"alpha", "rotation", "scale", "fps", "turn", "pitch", "order"})
            take(name, [](auto a) { return a.as_float(); });
        take("roll", [&](auto) {
            return Json{pointOf(element, "ui:roll").x, pointOf(element, "ui:roll").y};
        });
        if (!kKinds.contains(element.attribute("ui:kind").as_string("area")))
            throw CookError(element, "unknown ui:kind");
        if (element.attribute("ui:box")) draft.box = transform * rectOf(element, "ui:box");
        if (element.attribute("ui:pivot")) draft.pivot = transform * pointOf(element, "ui:pivot");
        for (const auto& controller : split(element.attribute("ui:controllers").value())) {
            const auto parts = split(controller, "=");
            // "tab=2" starts on page 2, a bare "tab" on page 0.
            draft.fields["controllers"][parts.at(0)] =
                parts.size() > 1 ? parseRange(element, parts[1])[0] : 0;
        }
    }

    static void readField(Element element, Draft& draft, const Matrix& transform) {
        draft.box = transform * rectOf(element, "box");
        // Skips "ui:", leaving "text" or "loader", and replaces any kind that readState() took.
        draft.fields["kind"] = element.name() + 3;
        if (element.attribute("name")) draft.fields["name"] = element.attribute("name").value();
        if (is(element, "ui:loader")) {
            draft.fields["url"] = element.attribute("url").value();
            return;
        }
        draft.fields["text"] = element.text().get();
        Json& style = draft.fields["style"];
        style = {{"size", element.attribute("size").as_int(32)},
                 {"color", colorOf(element, "color", "#e4d7b0")},
                 {"align", element.attribute("align").as_string("left")},
                 {"valign", element.attribute("valign").as_string("top")},
                 {"leading", element.attribute("leading").as_float(1.4f)},
                 {"bold", element.attribute("bold").as_bool()}};
        // Left out when not given, because 0 would mean a black outline.
        if (element.attribute("outline")) style["outline"] = colorOf(element, "outline", "");
    }

    Library& library_;
    Kiln& kiln_;
    Source& source_;
    std::vector<std::pair<Draft*, Element>> transitions_;
};

// An explicit box wins, then the layer's own bounds, then the union of the children. The member
// pointer selects which bounds of the layers are used.
Rect extentOf(const Draft& draft, Rect Layer::*bounds) {
    if (draft.box) return *draft.box;
    if (draft.layer) return draft.layer->*bounds;
    Rect extent;
    for (const Draft& child : draft.children) extent = extent.joined(extentOf(child, bounds));
    return extent;
}

// Objects are measured by the solid parts of their layers, falling back to the full bounds where
// nothing is solid. A layer itself always takes its full bounds.
Rect boxOf(const Draft& draft) {
    const Rect solid = extentOf(draft, &Layer::solidBounds);
    return draft.layer || solid.empty() ? extentOf(draft, &Layer::bounds) : solid;
}

}  // namespace

std::map<std::string, Draft> draftItems(Library& library, Kiln& kiln, const fs::path& file) {
    Source& source = library.open(file);
    Drafter drafter(library, kiln, source);
    const Vec2 size = rectOf(source.root(), "viewBox").size();
    std::map<std::string, Draft> items;
    if (!hasKind(source.root(), "sheet")) {
        items[file.stem()] = drafter.item(source.root(), size);
        return items;
    }
    for (Element entry : source.root())
        if (const auto name = entry.attribute("ui:name"))
            items[name.value()] =
                drafter.item(entry, entry.attribute("ui:size") ? pointOf(entry, "ui:size") : size);
    return items;
}

// Boxes and clips are relative to the parent's box, the pivot to the object's own. With the parent
// at x 100, a box at 120 and a pivot at 130 are listed as 20 and 10.
Json describe(const Draft& draft, Vec2 parentOrigin) {
    const auto listed = [&](Rect r) {
        return Json{r.x - parentOrigin.x, r.y - parentOrigin.y, r.width, r.height};
    };
    const Rect box = boxOf(draft);
    Json json = draft.fields;
    json["box"] = listed(box);
    if (draft.clip) json["clip"] = listed(*draft.clip);
    if (draft.pivot) json["pivot"] = {draft.pivot->x - box.x, draft.pivot->y - box.y};
    if (draft.layer) json.update(draft.layer->look);
    for (const Draft& child : draft.children) json["children"].push_back(describe(child, box.origin()));
    return json;
}

}  // namespace cook
