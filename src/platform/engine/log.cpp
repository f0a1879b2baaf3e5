/*
 * Passes each line to one replaceable sink, at first printLine; replacing it returns the previous
 * one, so that a caller can put it back.
 */
#include "platform/engine/log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {
LogSink sink = printLine;
}

void log(Level level, const std::string& line) {
    sink(level, line);
}

LogSink setLogSink(LogSink next) {
    return std::exchange(sink, std::move(next));
}

void printLine(Level level, const std::string& line) {
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%s\n", prefix, line.c_str());
}

}  // namespace engine
