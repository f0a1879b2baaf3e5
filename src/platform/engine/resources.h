#pragma once

#include <map>
#include <string>

#include "platform/engine/current.h"

namespace engine {

/// The cooked files, known from their manifest and read through SDL's file layer.
class Resources : public Current<Resources> {
public:
    explicit Resources(std::string folder);
    /// The folder "assets" beside the program, wherever that was started from.
    static std::string besideProgram();

    /// Throws AssetError for the first file that is missing or has the wrong size.
    void checkAll() const;

    bool has(const std::string& name) const { return files_.contains(name); }
    bool hasFolder(const std::string& name) const;
    /// Throws AssetError if the file is not what was cooked. Safe on any thread.
    std::string read(const std::string& name) const;
    /// For what is streamed rather than read.
    std::string pathOf(const std::string& name) const { return folder_ + name; }
    double secondsOf(const std::string& clip) const { return entry(clip).seconds; }

private:
    struct Entry {
        int64_t size = 0;
        uint64_t checksum = 0;
        double seconds = 0;
    };

    const Entry& entry(const std::string& name) const;
    std::string load(const std::string& name) const;
    [[noreturn]] void broken(const std::string& name) const;

    std::string folder_;
    std::map<std::string, Entry> files_;
};

/// A text resource such as "Config/tips".
std::string loadText(const std::string& path);

}  // namespace engine
