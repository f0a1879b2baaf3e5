/*
 * Reads and writes files and turns XML text into the values the cook works with. parseXml stamps
 * each element with its file and line, and the parsers further down take the element along so that
 * a CookError can name that place. Number lists pass through numbers(), on which points,
 * rectangles and transforms are built.
 */
#include "cook/xml.h"

#include <charconv>
#include <fstream>
#include <random>
#include <sstream>

namespace cook {
namespace {

// A missing attribute reads as empty text, gives no numbers and so fails the count like any other
// wrong length.
std::vector<float> exactly(size_t count, Element element, const char* attribute) {
    auto values = numbers(element, element.attribute(attribute).value());
    if (values.size() != count)
        throw CookError(element, attribute + (" takes " + std::to_string(count)) + " numbers");
    return values;
}

Matrix transformStep(Element at, const std::string& name, std::vector<float> x) {
    const size_t given = x.size();
    // Arguments left out become 0, so translate(5) moves by 5, 0 and rotate without a centre turns
    // about the origin. The count is taken beforehand because scale needs it.
    x.resize(6);
    if (name == "translate") return Matrix::translation({x[0], x[1]});
    // With one argument the index is 0 and both axes share it: scale(2) is 2, 2, while scale(2, 3)
    // is 2, 3.
    if (name == "scale") return Matrix::scaling({x[0], x[given > 1]});
    if (name == "rotate")
        return Matrix::translation({x[1], x[2]}) * Matrix::rotation(x[0]) *
               Matrix::translation({-x[1], -x[2]});
    if (name == "skewX") return {.c = std::tan(x[0] * kRadiansPerDegree)};
    if (name == "skewY") return {.b = std::tan(x[0] * kRadiansPerDegree)};
    if (name == "matrix") return {x[0], x[1], x[2], x[3], x[4], x[5]};
    throw CookError(at, "unknown transform " + name);
}

}  // namespace

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw CookError(path.string() + ": cannot be read");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    // The random suffix keeps two writers of the same path from sharing a draft. It lies in the
    // same folder because a rename cannot cross file systems.
    const fs::path draft = path.string() + "." + std::to_string(std::random_device()());
    // The flush brings a failed write to light here, and the temporary stream is closed before the
    // rename.
    if (!(std::ofstream(draft, std::ios::binary) << bytes << std::flush))
        throw CookError(path.string() + ": cannot be written");
    fs::rename(draft, path);
}

std::vector<fs::path> filesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file()) files.push_back(entry.path());
    // Directory iteration has no specified order, so the sort is what makes the result repeatable.
    std::ranges::sort(files);
    return files;
}

void parseXml(const fs::path& path, pugi::xml_document& into) {
    const std::string text = readFile(path);
    ptrdiff_t counted = 0, line = 1;
    // Counts newlines only from where the last call stopped, so the whole file is scanned once.
    // This relies on offsets that never go back, which holds because elements are visited in
    // document order. An offset of -1, for unknown, is clamped to the last position.
    const auto placeOf = [&](ptrdiff_t offset) {
        offset = std::clamp<ptrdiff_t>(offset, counted, std::ssize(text));
        line += std::count(text.begin() + counted, text.begin() + offset, '\n');
        counted = offset;
        return path.string() + ":" + std::to_string(line);
    };
    if (const auto result = into.load_buffer(text.data(), text.size()); !result)
        throw CookError(placeOf(result.offset) + ": " + result.description());
    // The predicate always says no, which makes find_node walk the whole tree.
    into.find_node([&](Element element) {
        if (element.type() == pugi::node_element)
            setAttribute(element, kPlace, placeOf(element.offset_debug()));
        return false;
    });
}

void setAttribute(Element element, const char* name, const std::string& value) {
    (element.attribute(name) ? element.attribute(name) : element.append_attribute(name))
        .set_value(value.c_str());
}

// Runs of separators count as one and no word is ever empty: "a//b" split at "/" gives a and b.
std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> words;
    for (size_t end = 0, start; (start = text.find_first_not_of(separators, end)) != text.npos;) {
        end = text.find_first_of(separators, start);
        words.emplace_back(text.substr(start, end - start));
    }
    return words;
}

// Both ends are included and the range may run down: "4..1" gives 4, 3, 2, 1.
std::vector<int> parseRange(Element at, const std::string& text) {
    int first = 0, last = 0;
    const int given = std::sscanf(text.c_str(), "%d..%d", &first, &last);
    if (given < 1) throw CookError(at, "not a number or a range: " + text);
    std::vector<int> values{first};
    while (given == 2 && values.back() != last) values.push_back(values.back() + (last > first ? 1 : -1));
    return values;
}

// Separators are optional where a sign tells numbers apart: "10-5" is 10 and -5. A plus is skipped
// as a separator because from_chars does not accept it. Blank text gives an empty list, which
// callers must judge for themselves.
std::vector<float> numbers(Element at, std::string_view text) {
    std::vector<float> values;
    for (size_t start; (start = text.find_first_not_of(" ,\t\n+")) != text.npos;) {
        const auto [end, error] = std::from_chars(text.begin() + start, text.end(), values.emplace_back());
        if (error != std::errc()) throw CookError(at, "not a number: " + std::string(text));
        text = {end, text.end()};
    }
    return values;
}

Vec2 pointOf(Element element, const char* attribute) {
    const auto x = exactly(2, element, attribute);
    return {x[0], x[1]};
}

Rect rectOf(Element element, const char* attribute) {
    const auto x = exactly(4, element, attribute);
    return {x[0], x[1], x[2], x[3]};
}

Matrix transformOf(Element element) {
    Matrix matrix;
    // Names and arguments alternate after the split: "translate(5) scale(2)" gives "translate",
    // "5", " scale", "2". The second split below strips the spaces from a name.
    const auto parts = split(element.attribute("transform").value(), "()");
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        const auto name = split(parts[i], " ,");
        // Each step multiplies on the right, so the last one written applies to a point first, as
        // in SVG.
        matrix = matrix * transformStep(element, name.empty() ? "" : name[0], numbers(element, parts[i + 1]));
    }
    return matrix;
}

}  // namespace cook
