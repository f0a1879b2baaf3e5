/*
 * Decodes UTF-8 markup with colour tags into letters, counts or cuts it by letters, and breaks
 * letters into lines of a given width. Parsing, counting and cutting share one scanner, so they
 * agree on what a letter is: tags and carriage returns are none, while a line feed is one.
 */
#include "platform/ui/text.h"

#include <charconv>

namespace ui {
namespace {

constexpr std::u32string_view kClosing = U"，。、；：？！…—～）》」』】”’·,.;:?!)]%";
constexpr std::u32string_view kOpening = U"（《「『【“‘([";

bool startsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

char32_t takeCharacter(std::string_view& text) {
    size_t length = 1;
    while (length < 4 && length < text.size() && !startsCharacter(text[length])) ++length;
    // The mask strips the length bits of the first byte. For C3 A9 the length is 2, so C3 & 1F
    // gives 3, and 3 << 6 | 29 gives E9.
    char32_t code = static_cast<unsigned char>(text[0]) & (length == 1 ? 0x7F : 0x7F >> length);
    for (size_t i = 1; i < length; ++i) code = code << 6 | (text[i] & 0x3F);
    text.remove_prefix(length);
    return code;
}

// A line must not start with closing punctuation, end with an opening bracket or split a run of
// ASCII letters and digits. Other neighbours, such as two Chinese characters, may be parted.
bool mayBreakBetween(char32_t before, char32_t after) {
    const auto inWord = [](char32_t code) { return code < 128 && std::isalnum(static_cast<int>(code)); };
    return kClosing.find(after) == kClosing.npos && kOpening.find(before) == kOpening.npos &&
           !(inWord(before) && inWord(after));
}

/// Hands each letter to `take` with its colour and the size of the markup that is left after it.
template <class Take>
void scanMarkup(std::string_view markup, uint32_t color, Take take) {
    constexpr std::string_view kOpen = "[color=#", kClose = "[/color]";
    constexpr size_t kOpenLength = kOpen.size() + 7;
    // The base colour sits at the bottom of the stack and is never popped, so a stray closing tag
    // is dropped without effect.
    for (std::vector colors{color}; !markup.empty();) {
        if (markup.starts_with(kOpen) && markup.size() >= kOpenLength && markup[kOpenLength - 1] == ']') {
            // Starts from the base colour, which remains if no hex digit can be read.
            std::from_chars(&markup[kOpen.size()], &markup[kOpenLength - 1], colors.emplace_back(color), 16);
            markup.remove_prefix(kOpenLength);
        } else if (markup.starts_with(kClose)) {
            if (colors.size() > 1) colors.pop_back();
            markup.remove_prefix(kClose.size());
        } else if (const char32_t code = takeCharacter(markup); code != '\r') {
            take(code, colors.back(), markup.size());
        }
    }
}

}  // namespace

size_t characterCount(std::string_view text) {
    return std::ranges::count_if(text, startsCharacter);
}

Line parseMarkup(std::string_view markup, uint32_t color) {
    Line letters;
    scanMarkup(markup, color, [&](char32_t code, uint32_t colour, size_t) {
        letters.push_back({code, colour});
    });
    return letters;
}

size_t letterCount(std::string_view markup) {
    size_t count = 0;
    scanMarkup(markup, 0, [&](char32_t, uint32_t, size_t) { ++count; });
    return count;
}

std::string firstLetters(std::string_view markup, size_t count) {
    size_t end = 0, seen = 0;
    scanMarkup(markup, 0, [&](char32_t, uint32_t, size_t left) {
        // Moves the end past each letter while the count lasts. For "ab[color=#ff0000]c[/color]"
        // and 2 it stops after b, whereas 3 covers all letters and returns the markup whole,
        // closing tag included.
        if (seen++ < count) end = markup.size() - left;
    });
    return std::string(seen <= count ? markup : markup.substr(0, end));
}

std::vector<Line> breakLines(const Line& text, float width, const std::function<float(char32_t)>& advance) {
    std::vector<Line> lines;
    for (size_t start = 0; start < text.size();) {
        size_t end = start, lastBreak = start;
        for (float used = 0; end < text.size() && text[end].code != '\n'; ++end) {
            if (end > start && mayBreakBetween(text[end - 1].code, text[end].code)) lastBreak = end;
            // The first letter of a line is taken even if it is too wide, which guarantees
            // progress. With a width of 3 and letters of 1, "ab cd" breaks into "ab " and "cd",
            // while "abcdef" has no break and is cut after c.
            if ((used += advance(text[end].code)) > width && end > start) {
                if (lastBreak > start) end = lastBreak;
                break;
            }
        }
        lines.emplace_back(text.begin() + start, text.begin() + end);
        // Skips the line feed that ended the line. Two in a row give an empty line, but one at the
        // very end adds none.
        start = end + (end < text.size() && text[end].code == '\n');
    }
    return lines;
}

}  // namespace ui
