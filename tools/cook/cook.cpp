/*
 * Cooks the asset folders into the output folder. Drawings are drafted first, the kiln is then
 * fired once for all of them, and only after that are the items described and written with their
 * pictures, hints and addresses; other files are copied as they are. Output records each file it
 * is given, and its last step writes the manifest and clears out the rest.
 */
#include "cook/cook.h"

#include <cstring>
#include <sstream>

#include "cook/component.h"
#include "cook/hints.h"
#include "platform/engine/checksum.h"

namespace cook {
namespace {

/// The last page's sample count over the first page's sample rate.
double secondsOfVorbis(const std::string& name, const std::string& ogg) {
    // Finds the last page header with version 0 and the end-of-stream flag, 4. The size is tested
    // first below, since compare() throws when its offset lies past the end.
    const size_t lastPage = ogg.rfind(std::string("OggS\0\4", 6));
    if (ogg.size() < 44 || ogg.compare(29, 6, "vorbis") != 0 || lastPage == ogg.npos ||
        lastPage + 14 > ogg.size())
        throw CookError(name + ": not a whole Ogg Vorbis file");
    int64_t samples = 0;
    uint32_t rate = 0;
    // The sample position sits 6 bytes into a page header, the rate at byte 40 of the file. With
    // 441000 samples at 44100 Hz the result is 10 seconds.
    std::memcpy(&samples, &ogg[lastPage + 6], sizeof samples);
    std::memcpy(&rate, &ogg[40], sizeof rate);
    return static_cast<double>(samples) / rate;
}

/// The cooked folder and its manifest: a line per file with its size, checksum and playing time.
class Output {
public:
    explicit Output(fs::path folder) : folder_(std::move(folder)) {}

    // A second put under the same name replaces both the file and its manifest line.
    void put(const std::string& name, const std::string& bytes) {
        write(name, bytes);
        std::ostringstream line;
        line << name << '\t' << bytes.size() << ' ' << checksum(bytes) << ' '
             << (name.ends_with(".ogg") ? secondsOfVorbis(name, bytes) : 0) << '\n';
        lines_[name] = line.str();
    }

    // Must come after the last put: every file in the folder without a line is deleted. The map
    // keeps the manifest sorted by name, whatever the order of the puts.
    void finish() {
        std::string manifest;
        for (const auto& [name, line] : lines_) manifest += line;
        write("manifest.txt", manifest + "end\n");
        for (const auto& file : filesIn(folder_))
            if (const std::string name = file.lexically_relative(folder_);
                name != "manifest.txt" && !lines_.contains(name))
                fs::remove(file);
    }

private:
    // Leaves a file untouched when its bytes are the same, so its modification time survives a
    // cook that changes nothing.
    void write(const std::string& name, const std::string& bytes) {
        if (!fs::exists(folder_ / name) || readFile(folder_ / name) != bytes)
            writeFile(folder_ / name, bytes);
    }

    fs::path folder_;
    std::map<std::string, std::string> lines_;
};

}  // namespace

int cookAll(const Folders& folders) {
    const fs::path assets = folders.assets.lexically_normal();
    Library library(assets);
    Kiln kiln(folders.cache);
    Output output(folders.output);

    std::map<std::string, Draft> drafts;
    for (const char* folder : {"lumo", "Prefabs", "Config", "Audio"})
        for (const auto& file : filesIn(assets / folder)) {
            const fs::path name = file.lexically_relative(assets);
            if (file.filename().string().starts_with('_')) continue;
            if (file.extension() != ".svg") {
                output.put(name, readFile(file));
                continue;
            }
            // Keys are the folder and the item, so "Prefabs/a.svg" gives "Prefabs/a", and an entry
            // "a" of a sheet in that folder would clash with it. The element is copied out first
            // because the draft is moved from before the error is thrown.
            for (auto& [item, draft] : draftItems(library, kiln, file))
                if (const Element at = draft.element;
                    !drafts.emplace(name.parent_path() / item, std::move(draft)).second)
                    throw CookError(at, "a second item named " + item);
        }
    // Every drawing has to be drafted by now, and describe() needs the result.
    const int drawn = kiln.fire();

    Items items;
    Json addresses = Json::object();
    for (const auto& [path, draft] : drafts) {
        items[path] = describe(draft);
        if (draft.fields.contains("address")) addresses[draft.fields["address"].get<std::string>()] = path;
    }
    output.put("Config/tips.txt", cookHints(assets / "hints", items, kiln));
    output.put("addresses.json", addresses.dump());
    for (const auto& [path, item] : items) output.put(path + ".json", item.dump());
    // Layers whose look names no picture have no file to write.
    for (const auto& [id, layer] : kiln.layers())
        if (layer.look.contains("picture"))
            output.put(layer.look["picture"], readFile(kiln.pictureOf(layer)));
    output.put("font.ttf", readFile(folders.font));
    output.finish();
    return drawn;
}

}  // namespace cook
