#pragma once

#include <functional>
#include <stdexcept>
#include <string>

namespace engine {

enum class Level { Console, Info, Warning, Error };
using LogSink = std::function<void(Level, const std::string&)>;

void log(Level level, const std::string& line);
/// Replaces where lines go (at first `printLine`) and returns the sink there was.
LogSink setLogSink(LogSink sink);
/// Writes to standard error.
void printLine(Level level, const std::string& line);

/// A cooked file is missing or damaged: nothing can be done but to say which and stop.
struct AssetError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Runs a piece of the game; a failure ends that piece and is logged, and the game goes on.
template <class Action>
void guarded(Action&& action) {
    try {
        action();
    } catch (const AssetError&) {
        throw;
    } catch (const std::exception& error) {
        log(Level::Error, error.what());
    }
}

}  // namespace engine
