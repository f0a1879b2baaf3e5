/*
 * Replaces each pair of braces in a text by a variable's text or by the value of the arithmetic
 * inside. substitute finds the braces and hands whatever is no variable name to Parser, which
 * computes while it reads and builds no tree. Its methods each handle one level of precedence and
 * call the next tighter one, from comparison down to atom; brackets and function arguments lead
 * back to comparison. Numbers are doubles throughout, and truth is 1 or 0.
 */
#include "cook/expression.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace cook {
namespace {

// Hashes a seed to a number from 0 up to, but not including, 1; equal seeds give equal numbers.
// Seeds are rounded to thousandths first, so 1 and 1.0001 give the same result.
double scatter(double seed) {
    auto bits = static_cast<uint64_t>(std::llround(seed * 1000)) + 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return static_cast<double>((bits ^ bits >> 31) >> 11) / (1ull << 53);
}

class Parser {
public:
    Parser(std::string_view text, const Variables& variables)
        : whole_(text), rest_(text), variables_(variables) {}

    double evaluate() {
        const double value = comparison();
        if (skipSpaces(), !rest_.empty()) fail("unexpected text");
        if (!std::isfinite(value)) fail("no finite value");
        return value;
    }

private:
    [[noreturn]] void fail(const std::string& what) const {
        throw std::runtime_error(what + " in {" + std::string(whole_) + "}");
    }

    void skipSpaces() {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
    }

    // Leading spaces are consumed even when the symbol does not match. atom relies on this,
    // because from_chars does not skip spaces.
    bool take(char symbol) {
        skipSpaces();
        if (!rest_.starts_with(symbol)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    // Accepts a single comparison: in 3>2>1 the second > is left unread, and evaluate rejects it.
    double comparison() {
        const double value = sum();
        return take('>') ? value > sum() : value;
    }

    double sum() {
        for (double value = product();;) {
            if (take('+'))
                value += product();
            else if (take('-'))
                value -= product();
            else
                return value;
        }
    }

    // Works from left to right, so 8/4*2 is 4. The remainder keeps the sign of its left side: -7%3
    // is -1. Dividing by zero gives no error here; evaluate throws if the final value is not
    // finite.
    double product() {
        for (double value = atom();;) {
            if (take('*'))
                value *= atom();
            else if (take('/'))
                value /= atom();
            else if (take('%'))
                value = std::fmod(value, atom());
            else
                return value;
        }
    }

    double atom() {
        if (take('-')) return -atom();
        if (take('(')) return arguments().front();
        if (!rest_.empty() && std::isalpha(static_cast<unsigned char>(rest_[0]))) return named();
        double value = 0;
        const auto [end, error] = std::from_chars(rest_.begin(), rest_.end(), value);
        if (error != std::errc()) fail("a number is missing");
        rest_ = {end, rest_.end()};
        return value;
    }

    std::vector<double> arguments() {
        std::vector<double> values;
        do values.push_back(comparison());
        while (take(','));
        if (!take(')')) fail("a bracket is missing");
        return values;
    }

    double named() {
        std::string name;
        for (; !rest_.empty() && (std::isalnum(static_cast<unsigned char>(rest_[0])) || rest_[0] == '_');
             rest_.remove_prefix(1))
            name += rest_[0];
        if (take('(')) return call(name, arguments());
        const auto variable = variables_.find(name);
        if (variable == variables_.end()) fail("unknown name " + name);
        // A variable's text is evaluated on its own, so with a = 2+3, a*2 is 10 and not 8. It sees
        // no variables itself, which rules out endless recursion. The empty map is a temporary
        // that lives only to the end of this statement.
        return Parser(variable->second, {}).evaluate();
    }

    // The number of arguments is part of the match, so min(1) is an unknown function. Angles are
    // in degrees: sin(30) is 0.5.
    double call(const std::string& name, const std::vector<double>& x) const {
        constexpr double kDegree = std::numbers::pi / 180;
        if (x.size() == 1) {
            if (name == "sin") return std::sin(x[0] * kDegree);
            if (name == "cos") return std::cos(x[0] * kDegree);
            if (name == "floor") return std::floor(x[0]);
            if (name == "abs") return std::abs(x[0]);
            if (name == "sqrt") return std::sqrt(x[0]);
            if (name == "rand") return scatter(x[0]);
        } else if (x.size() == 2) {
            if (name == "min") return std::min(x[0], x[1]);
            if (name == "max") return std::max(x[0], x[1]);
            if (name == "eq") return x[0] == x[1];
        } else if (x.size() == 3 && name == "if") {
            // Both branches were computed before the call, so an unknown name fails even in the
            // one not chosen.
            return x[0] != 0 ? x[1] : x[2];
        }
        fail("unknown function " + name);
    }

    std::string_view whole_, rest_;
    const Variables& variables_;
};

std::string format(double value) {
    char digits[400];
    // Rounding to thousandths hides binary noise: 0.1+0.2 prints as 0.3, and 2 prints without a
    // decimal point.
    const double rounded = std::round(value * 1000) / 1000 + 0.0;  // adding zero turns -0 into 0
    return {digits, std::to_chars(digits, std::end(digits), rounded, std::chars_format::fixed).ptr};
}

}  // namespace

std::string substitute(std::string_view text, const Variables& variables) {
    std::string result;
    for (size_t open; (open = text.find('{')) != text.npos;) {
        const size_t close = text.find('}', open);
        if (close == text.npos) throw std::runtime_error("a } is missing");
        const auto inside = text.substr(open + 1, close - open - 1);
        // An exact name wins over arithmetic and its text goes in unchanged, so a variable may
        // hold a colour or a word. Inserted text is not searched for braces again.
        const auto variable = variables.find(inside);
        result += text.substr(0, open);
        result +=
            variable != variables.end() ? variable->second : format(Parser(inside, variables).evaluate());
        text.remove_prefix(close + 1);
    }
    return result += text;
}

}  // namespace cook
