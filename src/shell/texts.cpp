/*
 * Fetches single lines from text resources; the resource is loaded and scanned again on each call.
 */
#include "shell/texts.h"

#include <sstream>

#include "platform/engine/resources.h"

namespace {

std::string lineOf(const std::string& resource, int index) {
    std::istringstream text(engine::loadText(resource));
    int number = 0;
    for (std::string line; std::getline(text, line);)
        if (number++ == index) return line;
    // Reached for an index past the end and for a negative one.
    throw std::out_of_range(resource + " has no line " + std::to_string(index));
}

}  // namespace

std::string ReadTipstext::gettipstext(int progressnum) {
    std::string markup;
    // A hint fills one line of the resource, so "|" stands for a line break and parentheses
    // enclose red text.
    for (char byte : lineOf("Config/tips", progressnum))
        markup += byte == '('   ? "[color=#FF0000]"
                  : byte == ')' ? "[/color]"
                  : byte == '|' ? "\n"
                                : std::string{byte};
    return markup;
}

std::string ReadCheckTextScene21::getchecktextscene21(int pagenum) {
    return lineOf("Config/scene21checktxt", pagenum - 1);
}

std::string ReadCheckTextScene41::getchecktextscene41(int pagenum) {
    return lineOf("Config/scene41checktxt", pagenum - 1);
}
