#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

/// A JSON value whose objects keep their members in order. Reading it as what it is not throws.
class Json {
public:
    using List = std::vector<Json>;
    using Record = std::vector<std::pair<std::string, Json>>;
    using Value = std::variant<std::nullptr_t, bool, int64_t, double, std::string, List, Record>;

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool flag) : value_(flag) {}
    Json(int number) : value_(int64_t{number}) {}
    Json(int64_t number) : value_(number) {}
    Json(float number);
    Json(double number) : value_(number) {}
    Json(const char* text) : value_(std::string(text)) {}
    Json(std::string text) : value_(std::move(text)) {}
    Json(List list) : value_(std::move(list)) {}
    Json(Record record) : value_(std::move(record)) {}

    static Json parse(std::string_view text);
    struct Salvage;
    /// Reads a JSON object member by member: all of them when the text is whole, else those before the
    /// damage. A member whose value alone cannot be read is left out and named.
    static Salvage salvageObject(std::string_view text);
    /// Compact, with non-ASCII text as it is.
    std::string dump() const;

    const Value& value() const { return value_; }
    bool isNull() const { return value_.index() == 0; }
    bool asBool() const;
    int asInt() const;
    float asFloat() const;
    const std::string& asString() const;
    const List& asList() const;
    const Record& asRecord() const;
    const Json& operator[](std::string_view member) const;

    bool operator==(const Json&) const = default;

private:
    Value value_;
};

struct Json::Salvage {
    Record members;
    /// The members left out, each with why.
    std::vector<std::pair<std::string, std::string>> unreadable;
    /// Empty when the text is one whole object; else what is wrong where the reading stopped.
    std::string damage;
};
