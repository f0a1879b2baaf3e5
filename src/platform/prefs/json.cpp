#include "platform/prefs/json.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <utility>

namespace {

using Native = nlohmann::ordered_json;
constexpr int kDeepest = 32;

Json fromNative(const Native& native, int depth) {
    if (depth > kDeepest) throw std::runtime_error("JSON is nested too deeply");
    if (native.is_boolean()) return native.get<bool>();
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

template <class T>
const T& expect(const Json::Value& value, const char* what) {
    if (const T* held = std::get_if<T>(&value)) return *held;
    throw std::runtime_error(std::string("expected ") + what);
}

}  // namespace

Json::Json(float number) {
    // By way of its shortest digits, so that 0.4f is written 0.4.
    char digits[32];
    std::from_chars(digits, std::to_chars(digits, std::end(digits), number).ptr, value_.emplace<double>());
}

Json Json::parse(std::string_view text) {
    return fromNative(Native::parse(text), 0);
}

std::string Json::dump() const {
    return std::visit(ToNative(), value_).dump(-1, ' ', false, Native::error_handler_t::replace);
}

bool Json::asBool() const {
    return expect<bool>(value_, "true or false");
}

int Json::asInt() const {
    const int64_t number = expect<int64_t>(value_, "an integer");
    if (!std::in_range<int>(number)) throw std::runtime_error("an integer is out of range");
    return static_cast<int>(number);
}

float Json::asFloat() const {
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

const Json& Json::operator[](std::string_view member) const {
    for (const auto& [name, value] : asRecord())
        if (name == member) return value;
    throw std::runtime_error("expected a member " + std::string(member));
}
