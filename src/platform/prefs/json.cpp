/*
 * Turns JSON text into Json values and back, with nlohmann's ordered_json doing the parsing and
 * writing. Parsing goes through fromNative, and dumping visits the variant with ToNative. The
 * typed readers go through expect, which throws when the variant holds another type. For a text
 * that may be cut short, salvageObject uses Scanner to find the bounds of each member and parses
 * the members one by one, so that a bad value costs only itself.
 */
#include "platform/prefs/json.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <utility>

namespace {

using Native = nlohmann::ordered_json;
constexpr int kDeepest = 32;

// The outermost value has depth 0, so a value may lie 32 levels below it and the next level
// throws; this bounds the recursion here. The unsigned case comes before the integer one because
// is_number_integer is also true for unsigned numbers.
Json fromNative(const Native& native, int depth) {
    if (depth > kDeepest) throw std::runtime_error("JSON is nested too deeply");
    if (native.is_boolean()) return native.get<bool>();
    // A whole number beyond the range of int64_t is kept as the number it is, not wrapped around.
    if (native.is_number_unsigned() && !std::in_range<int64_t>(native.get<uint64_t>()))
        return static_cast<double>(native.get<uint64_t>());
    if (native.is_number_integer()) return native.get<int64_t>();
    if (native.is_number()) return native.get<double>();
    if (native.is_string()) return native.get<std::string>();
    if (native.is_array()) {
        Json::List list;
        for (const Native& element : native) list.push_back(fromNative(element, depth + 1));
        return list;
    }
    if (!native.is_object()) return nullptr;
    Json::Record record;
    for (const auto& [name, member] : native.items())
        record.emplace_back(name, fromNative(member, depth + 1));
    return record;
}

// Null, flags, numbers and strings take the generic overload; lists and records have their own,
// which visit their elements with this same visitor. If a record holds a name twice, the later
// value replaces the earlier one.
struct ToNative {
    Native operator()(const auto& plain) const { return plain; }
    Native operator()(const Json::List& list) const {
        Native native = Native::array();
        for (const Json& element : list) native.push_back(std::visit(*this, element.value()));
        return native;
    }
    Native operator()(const Json::Record& record) const {
        Native native = Native::object();
        for (const auto& [name, member] : record) native[name] = std::visit(*this, member.value());
        return native;
    }
};

// The reference points into the variant, so it is good only as long as the value is neither
// changed nor destroyed.
template <class T>
const T& expect(const Json::Value& value, const char* what) {
    if (const T* held = std::get_if<T>(&value)) return *held;
    throw std::runtime_error(std::string("expected ") + what);
}

/// Finds where each piece of the text ends, so that the pieces can be read one at a time.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    bool atEnd() {
        skipSpace();
        return at_ == text_.size();
    }
    size_t at() const { return at_; }
    // Skips space first, and moves past the character only if it is the wanted one, so a caller
    // can try one character and then another.
    bool take(char wanted) {
        if (atEnd() || text_[at_] != wanted) return false;
        ++at_;
        return true;
    }
    /// A string, a list, an object or a plain value, as text; empty where none ends.
    std::string_view value() {
        skipSpace();
        const size_t start = at_;
        if (at_ == text_.size()) return {};
        const char first = text_[at_];
        if (first == '"') {
            if (!skipString()) return {};
        } else if (first == '{' || first == '[') {
            for (int depth = 0; at_ < text_.size();) {
                const char next = text_[at_];
                // Strings are skipped whole, so that a bracket inside one, as in ["]"], does not
                // change the depth.
                if (next == '"') {
                    if (!skipString()) return {};
                    continue;
                }
                ++at_;
                // Both kinds of bracket share one count: a mismatch such as [1} passes here and is
                // refused later by the parser.
                if (next == '{' || next == '[') ++depth;
                if ((next == '}' || next == ']') && --depth == 0) break;
                if (at_ == text_.size()) return {};
            }
        } else {
            while (at_ < text_.size() &&
                   std::string_view(",}] \t\r\n").find(text_[at_]) == std::string_view::npos)
                ++at_;
            // A plain value must be followed by something, for the cut may have taken part of it:
            // in {"coins":12 the number may have been 120.
            if (at_ == text_.size()) return {};
        }
        return text_.substr(start, at_ - start);
    }

private:
    void skipSpace() {
        while (at_ < text_.size() && std::string_view(" \t\r\n").find(text_[at_]) != std::string_view::npos)
            ++at_;
    }
    bool skipString() {
        for (++at_; at_ < text_.size(); ++at_) {
            // Steps over the escaped character too, so that \" does not end the string.
            if (text_[at_] == '\\')
                ++at_;
            else if (text_[at_] == '"')
                return ++at_, true;
        }
        return false;
    }

    std::string_view text_;
    size_t at_ = 0;
};

}  // namespace

// Given {"a":1,"b":tru,"c":3 it keeps a, lists b as unreadable since tru does not parse, and stops
// at c with damage "no value", because the 3 runs to the end of the text.
Json::Salvage Json::salvageObject(std::string_view text) {
    Salvage salvage;
    Scanner scanner(text);
    const auto damaged = [&](const std::string& what) {
        salvage.damage = what + " at byte " + std::to_string(scanner.at());
        return salvage;
    };
    if (!scanner.take('{')) return damaged("no object");
    if (scanner.take('}')) return scanner.atEnd() ? salvage : damaged("more after the object");
    do {
        const std::string_view nameText = scanner.value();
        if (nameText.empty() || nameText[0] != '"') return damaged("no member name");
        if (!scanner.take(':')) return damaged("no colon");
        const std::string_view valueText = scanner.value();
        if (valueText.empty()) return damaged("no value");
        try {
            // The name is parsed as JSON to resolve its escapes. If that fails, the outer catch
            // reports it by its raw text.
            const std::string name = Native::parse(nameText).get<std::string>();
            try {
                Json value = parse(valueText);
                // The last readable value of a repeated name wins. It is parsed before the earlier
                // one is erased, so a bad repeat leaves the earlier value in place.
                std::erase_if(salvage.members, [&](const auto& member) { return member.first == name; });
                salvage.members.emplace_back(name, std::move(value));
            } catch (const std::exception& error) {
                salvage.unreadable.emplace_back(name, error.what());
            }
        } catch (const std::exception& error) {
            salvage.unreadable.emplace_back(std::string(nameText), error.what());
        }
    } while (scanner.take(','));
    if (!scanner.take('}')) return damaged("no comma or end of the object");
    return scanner.atEnd() ? salvage : damaged("more after the object");
}

Json::Json(float number) {
    // By way of its shortest digits, so that 0.4f is written 0.4.
    char digits[32];
    // emplace makes the variant hold a double and gives from_chars the reference to fill.
    std::from_chars(digits, std::to_chars(digits, std::end(digits), number).ptr, value_.emplace<double>());
}

Json Json::parse(std::string_view text) {
    return fromNative(Native::parse(text), 0);
}

std::string Json::dump() const {
    // With replace, invalid UTF-8 is written as the replacement character; the default handler
    // would throw, and one bad string would stop the whole dump.
    return std::visit(ToNative(), value_).dump(-1, ' ', false, Native::error_handler_t::replace);
}

bool Json::asBool() const {
    return expect<bool>(value_, "true or false");
}

// Only a value held as int64_t will do: 12 is read, 12.0 is held as a double and throws, and so
// does 3000000000 where int has 32 bits.
int Json::asInt() const {
    const int64_t number = expect<int64_t>(value_, "an integer");
    if (!std::in_range<int>(number)) throw std::runtime_error("an integer is out of range");
    return static_cast<int>(number);
}

float Json::asFloat() const {
    // A number written without a fraction, such as 3, is parsed as int64_t and must be accepted
    // here as well.
    if (const auto* whole = std::get_if<int64_t>(&value_)) return static_cast<float>(*whole);
    return static_cast<float>(expect<double>(value_, "a number"));
}

const std::string& Json::asString() const {
    return expect<std::string>(value_, "a string");
}

const Json::List& Json::asList() const {
    return expect<List>(value_, "a list");
}

const Json::Record& Json::asRecord() const {
    return expect<Record>(value_, "an object");
}

// Searches from the front and returns the first match by reference; a missing member throws rather
// than giving null.
const Json& Json::operator[](std::string_view member) const {
    for (const auto& [name, value] : asRecord())
        if (name == member) return value;
    throw std::runtime_error("expected a member " + std::string(member));
}
