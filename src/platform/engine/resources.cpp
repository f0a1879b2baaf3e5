/*
 * Indexes the asset folder from its manifest at construction and answers later questions about
 * names, sizes and lengths from that index. Contents are loaded on request and compared with the
 * recorded checksum. Damaged files raise AssetError, which guarded lets through, while an unknown
 * name raises an ordinary runtime_error, which it logs.
 */
#include "platform/engine/resources.h"

#include <SDL.h>

#include <memory>
#include <sstream>

#include "platform/engine/checksum.h"
#include "platform/engine/log.h"

namespace engine {

Resources::Resources(std::string folder) : folder_(std::move(folder) + "/") {
    // Goes through load, not read, as the manifest has no entry of its own. Names run up to a tab
    // and may contain spaces.
    std::istringstream manifest(load("manifest.txt"));
    std::string name;
    for (Entry entry; std::getline(manifest >> std::ws, name, '\t') &&
                      manifest >> entry.size >> entry.checksum >> entry.seconds;)
        files_[name] = entry;
    // The last line has no tab, so getline takes it to the end of the file and the number after it
    // fails to parse. A manifest cut short leaves some other name here.
    if (name != "end\n") broken("manifest.txt");
}

std::string Resources::besideProgram() {
    const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
    return std::string(base ? base.get() : "") + "assets";
}

void Resources::broken(const std::string& name) const {
    throw AssetError("missing or damaged asset: " + pathOf(name));
}

// Compares sizes only, without reading contents; checksums wait for read.
void Resources::checkAll() const {
    for (const auto& [name, entry] : files_) {
        const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> file(
            SDL_RWFromFile(pathOf(name).c_str(), "rb"), SDL_RWclose);
        if (!file || SDL_RWsize(file.get()) != entry.size) broken(name);
    }
}

// The map is sorted, so the first name not below "Audio/" is in that folder if any is. The slash
// keeps "Audio2/x" from matching.
bool Resources::hasFolder(const std::string& name) const {
    const auto first = files_.lower_bound(name + "/");
    return first != files_.end() && first->first.starts_with(name + "/");
}

const Resources::Entry& Resources::entry(const std::string& name) const {
    const auto found = files_.find(name);
    if (found == files_.end()) throw std::runtime_error("no resource " + name);
    return found->second;
}

std::string Resources::load(const std::string& name) const {
    size_t size = 0;
    const std::unique_ptr<void, decltype(&SDL_free)> bytes(SDL_LoadFile(pathOf(name).c_str(), &size),
                                                           SDL_free);
    if (!bytes) broken(name);
    return {static_cast<const char*>(bytes.get()), size};
}

std::string Resources::read(const std::string& name) const {
    const uint64_t expected = entry(name).checksum;
    std::string bytes = load(name);
    if (checksum(bytes) != expected) broken(name);
    return bytes;
}

std::string loadText(const std::string& path) {
    return Resources::current().read(path + ".txt");
}

}  // namespace engine
