/*
 * Loads SVG sources, writes out their loops, conditions, macros and expressions, and finds
 * elements by id across files. Library::read parses a file and collects its macros; Library::open
 * also fixes the order in which names are looked up and lets Expander build the expanded tree from
 * the written one. resolve opens files as it searches them, since ids exist only after expansion.
 * Each file is parsed and expanded once, and its elements stay valid as long as the library.
 */
#include "cook/library.h"

#include <set>

namespace cook {
namespace {

// These elements pass through expansion like ordinary ones. Other names starting with ui:, apart
// from ui:macro and ui:slot, are macro calls.
const std::set<std::string_view> kBuiltIn{"ui:text", "ui:loader", "ui:transition", "ui:tween",
                                          "ui:set",  "ui:label",  "ui:event"};

/// The variables in force and, inside a macro, the call whose content fills its slot.
struct Frame {
    Variables variables;
    Element call{};
    // The frame in which the call was written. It lives on the stack of the running expansion, so
    // a frame must not outlive that.
    const Frame* caller = nullptr;
    int depth = 0;
};

std::string filled(Element at, const char* text, const Frame& frame) {
    try {
        return substitute(text, frame.variables);
    } catch (const std::runtime_error& error) {
        throw CookError(at, error.what());
    }
}

// Turns "x y: 1 2; 3 4" into two rows, x=1 y=2 and x=3 y=4. Empty rows are skipped.
std::vector<Variables> rowsOf(Element at, const std::string& table) {
    const size_t colon = table.find(':');
    const auto columns = split(table.substr(0, colon));
    if (colon == table.npos || columns.empty()) throw CookError(at, "ui:for reads \"names: row; row\"");
    std::vector<Variables> rows;
    for (const auto& line : split(table.substr(colon + 1), ";")) {
        auto cells = split(line);
        if (cells.empty()) continue;
        if (cells.size() < columns.size()) throw CookError(at, "too few values in the row" + line);
        // Surplus words join the last column, so with the names "id text" the row "a hello big
        // world" gives text the value "hello big world".
        for (; cells.size() > columns.size(); cells.pop_back()) cells.end()[-2] += " " + cells.back();
        // A range is written out only for a single column, with one row for each of its values.
        if (columns.size() == 1 && cells[0].find("..") != std::string::npos) {
            for (int value : parseRange(at, cells[0])) rows.push_back({{columns[0], std::to_string(value)}});
            continue;
        }
        auto& row = rows.emplace_back();
        for (size_t i = 0; i < columns.size(); ++i) row[columns[i]] = cells[i];
    }
    return rows;
}

// Walks the written tree recursively: content visits the children, table repeats an element for
// each row, and element copies it or hands it to call, which returns to content with the macro's
// body.
struct Expander {
    const Source& source;

    void content(Element from, Element into, const Frame& frame) const {
        for (Element node : from) {
            if (node.type() != pugi::node_element)
                into.append_child(pugi::node_pcdata).set_value(filled(from, node.value(), frame).c_str());
            else if (node.attribute("ui:for"))
                table(node, into, frame);
            else
                element(node, into, frame);
        }
    }

    void table(Element from, Element into, const Frame& frame) const {
        int index = 0;
        for (const auto& row : rowsOf(from, filled(from, from.attribute("ui:for").value(), frame))) {
            Frame inner = frame;
            // Counts rows from 0. It is set before the columns, so a column that is itself named i
            // takes precedence.
            inner.variables["i"] = std::to_string(index++);
            for (const auto& [name, value] : row) inner.variables[name] = value;
            element(from, into, inner);
        }
    }

    void element(Element from, Element into, const Frame& frame) const {
        // Without ui:if an element stays. The test runs after the loop variables are set, so it
        // can drop single rows of a ui:for: with n = 1, "{n>2}" gives 0 and removes the row.
        const auto test = filled(from, from.attribute("ui:if").as_string("1"), frame);
        const std::string_view name = from.name();
        if (test.empty() || test == "0" || name == "ui:macro") return;
        if (name == "ui:slot") {
            // The content is expanded in the frame of whoever wrote the call, so it sees the
            // variables there and not the macro's parameters. Outside a macro a slot produces
            // nothing.
            if (frame.caller) content(frame.call, into, *frame.caller);
        } else if (name.starts_with("ui:") && !kBuiltIn.contains(name)) {
            call(from, into, frame);
        } else {
            Element copy = into.append_child(from.name());
            attributes(from, copy, frame, "");
            content(from, copy, frame);
        }
    }

    // Copies the attributes whose names start with the prefix; an empty prefix matches all. ui:for
    // and ui:if are left out because they have already been acted on, and the place attribute is
    // copied without substitution.
    void attributes(Element from, Element to, const Frame& frame, std::string_view prefix) const {
        for (auto attribute : from.attributes())
            if (const std::string_view name = attribute.name();
                name.starts_with(prefix) && name != "ui:for" && name != "ui:if")
                setAttribute(to, attribute.name(),
                             name == kPlace ? attribute.value() : filled(from, attribute.value(), frame));
    }

    Element macroFor(Element call) const {
        // The scope's order decides: a macro in the file itself hides one of the same name in the
        // shared files or the kit. Adding 3 skips "ui:".
        for (const Source* candidate : source.scope)
            if (const auto found = candidate->macros.find(call.name() + 3); found != candidate->macros.end())
                return found->second;
        throw CookError(call, std::string("unknown element ") + call.name());
    }

    // Expands a macro in a fresh frame that holds only its parameters. The depth limit turns
    // endless self-calls into an error before the stack runs out.
    void call(Element from, Element into, const Frame& frame) const {
        if (frame.depth > 20) throw CookError(from, "a macro calls itself without end");
        const Element macro = macroFor(from);
        Frame inner{{}, from, &frame, frame.depth + 1};
        // A macro's attributes both declare its parameters and give their defaults, so an argument
        // without a matching attribute is an error. Defaults are taken literally, while arguments
        // are filled in with the caller's variables.
        for (auto parameter : macro.attributes()) inner.variables[parameter.name()] = parameter.value();
        for (auto argument : from.attributes()) {
            if (std::string_view(argument.name()).starts_with("ui:")) continue;
            if (!macro.attribute(argument.name()))
                throw CookError(from, std::string("unknown parameter ") + argument.name());
            inner.variables[argument.name()] = filled(from, argument.value(), frame);
        }
        // Remembers where the output ended, so that the ui: attributes of the call can be put on
        // the first node the macro adds.
        const Element before = into.last_child();
        content(macro, into, inner);
        attributes(from, before ? before.next_sibling() : into.first_child(), frame, "ui:");
    }
};

}  // namespace

// The order is the lookup order: first the files directly in the folder whose names start with an
// underscore, then kit.svg, then the kit folder. The list is built once per folder.
const std::vector<fs::path>& Library::sharedFiles(const fs::path& folder) {
    auto [entry, isNew] = shared_.try_emplace(folder);
    if (!isNew) return entry->second;
    for (const auto& file : filesIn(folder))
        if (file.parent_path() == folder && file.extension() == ".svg" &&
            file.filename().string().starts_with('_'))
            entry->second.push_back(file);
    entry->second.push_back(root_ / "kit.svg");
    for (const auto& file : filesIn(root_ / "kit"))
        if (file.extension() == ".svg") entry->second.push_back(file);
    return entry->second;
}

Source& Library::read(const fs::path& path) {
    auto& source = sources_[path.lexically_normal()];
    if (source) return *source;
    source = std::make_unique<Source>();
    source->path = path.lexically_normal();
    parseXml(source->path, source->written);
    // The predicate returns false throughout so that find_node visits the whole tree. If a file
    // defines a macro id twice, the later one counts.
    source->written.find_node([&](Element element) {
        if (element.name() == std::string_view("ui:macro"))
            source->macros[element.attribute("id").value()] = element;
        return false;
    });
    return *source;
}

Source& Library::open(const fs::path& path) {
    Source& source = read(path);
    // A filled scope marks a source as already opened.
    if (!source.scope.empty()) return source;
    source.scope.push_back(&source);
    // Shared files are only read here, not opened, as expansion needs just their macros. Files
    // that are in each other's scope therefore cause no recursion.
    for (const auto& file : sharedFiles(source.path.parent_path())) source.scope.push_back(&read(file));
    Expander{source}.content(source.written, source.expanded, {});
    source.expanded.find_node([&](Element element) {
        // emplace keeps the first element when loops or macros repeat an id.
        if (element.attribute("id")) source.ids.emplace(element.attribute("id").value(), element);
        return false;
    });
    return source;
}

// "#id" is searched through the whole scope of the source, which must be open already;
// "file.svg#id" only in that file, looked for beside the source first and then under the root. The
// result names the source the element was found in, so that the element's own references can be
// resolved from there.
Library::Found Library::resolve(Source& from, Element at, const std::string& reference) {
    const size_t hash = reference.find('#');
    const std::string file = reference.substr(0, hash), id = reference.substr(hash + 1);
    std::vector<Source*> scope = from.scope;
    if (!file.empty()) {
        const fs::path beside = from.path.parent_path() / file,
                       path = fs::exists(beside) ? beside : root_ / file;
        if (!fs::is_regular_file(path)) throw CookError(at, "no file " + file);
        scope = {&read(path)};
    }
    for (Source* candidate : scope)
        if (const auto found = open(candidate->path).ids.find(id); found != candidate->ids.end())
            return {candidate, found->second};
    throw CookError(at, "nothing has the id " + reference);
}

}  // namespace cook
