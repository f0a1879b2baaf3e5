#include "platform/prefs/store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <utility>

#include "platform/engine/log.h"

namespace prefs {
namespace {

namespace fs = std::filesystem;
using engine::Level;

bool exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

/// What went wrong with the last call, in the system's words.
std::string failed(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

/// The whole file, waited for on the disk if `durable`. Empty, or why not.
std::string writeFile(const std::string& path, std::string_view bytes, bool durable) {
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) return failed("cannot create " + path);
    std::string why;
    while (!bytes.empty() && why.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(written);
        else if (errno != EINTR)
            why = failed("cannot write " + path);
    }
    if (why.empty() && durable && ::fsync(descriptor) != 0) why = failed("cannot flush " + path);
    if (::close(descriptor) != 0 && why.empty()) why = failed("cannot close " + path);
    return why;
}

std::string renamed(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0 ? "" : failed("cannot rename " + from + " to " + to);
}

void flushFolder(const std::string& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

/// Empty, or why the file could not be set aside.
std::string setAside(const std::string& file) {
    std::string name = file + ".damaged";
    for (int copy = 2; exists(name); ++copy) name = file + ".damaged" + std::to_string(copy);
    if (std::string why = renamed(file, name); !why.empty()) return why;
    engine::log(Level::Warning, "the damaged store is kept as " + name);
    return "";
}

/// Nothing for a file that is absent.
std::optional<Json::Salvage> readFile(const std::string& file) {
    if (!exists(file)) return {};
    std::ifstream in(file, std::ios::binary);
    std::string text(std::istreambuf_iterator<char>(in), {});
    if (in.bad()) return Json::Salvage{.damage = failed("cannot read it")};
    return Json::salvageObject(text);
}

}  // namespace

Store::Store(std::string folder, bool durable)
    : folder_(std::move(folder)),
      file_(folder_ + "/prefs.json"),
      previous_(folder_ + "/prefs.previous.json"),
      durable_(durable) {
    if (folder_.empty()) return;
    const auto current = readFile(file_);
    if (current && current->damage.empty()) {
        take(*current, file_);
        return;
    }
    if (current) {
        engine::log(Level::Warning, "cannot read " + file_ + ": " + current->damage);
        damaged_ = !setAside(file_).empty();
    }
    const auto before = readFile(previous_);
    if (before && before->damage.empty()) {
        engine::log(Level::Warning, "going on from " + previous_);
        take(*before, previous_);
        return;
    }
    if (before) {
        engine::log(Level::Warning, "cannot read " + previous_ + ": " + before->damage);
        setAside(previous_);
    }
    // Neither is whole: the newer keeps what it can.
    for (const auto& [partial, file] : {std::pair(&current, &file_), std::pair(&before, &previous_)}) {
        if (!*partial || (*partial)->members.empty()) continue;
        engine::log(Level::Warning, "kept " + std::to_string((*partial)->members.size()) + " entries of " +
                                        *file + ", lost " + std::to_string((*partial)->unreadable.size()) +
                                        " that could not be read and all that follows the damage");
        take(**partial, *file);
        return;
    }
}

void Store::take(const Json::Salvage& read, const std::string& file) {
    for (const auto& [key, why] : read.unreadable)
        engine::log(Level::Warning, "cannot read " + key + " in " + file + " (" + why + "); it is left out");
    values_.insert(read.members.begin(), read.members.end());
}

std::vector<std::string> Store::keys() const {
    std::vector<std::string> names;
    for (const auto& [key, value] : values_) names.push_back(key);
    return names;
}

void Store::warnOnce(const std::string& line) {
    if (warned_.insert(line).second) engine::log(Level::Warning, line);
}

Json Store::get(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? Json() : found->second;
}

void Store::set(std::string_view key, Json value) {
    if (has(key) && get(key) == value) return;
    values_[std::string(key)] = std::move(value);
    unwritten_.emplace(key);
}

void Store::deleteKey(std::string_view key) {
    if (values_.erase(std::string(key))) unwritten_.emplace(key);
}

void Store::deleteAll() {
    while (!values_.empty()) deleteKey(std::string(values_.begin()->first));
    erased_ = true;
}

bool Store::save() {
    requested_ = true;
    return inFrame_ || commit();
}

void Store::endFrame() {
    inFrame_ = false;
    if (requested_) commit();
}

bool Store::commit() {
    requested_ = false;
    if (unwritten_.empty() && !erased_) return true;
    if (const std::string why = write(); !why.empty()) {
        warnOnce("progress is not saved: " + why);
        if (std::exchange(keeping_, false)) {
            failingNews_ = true;
            if (onFailing) onFailing();
        }
        if (onUnwritten)
            for (const auto& key : unwritten_) onUnwritten(key);
        return false;
    }
    keeping_ = true;
    unwritten_.clear();
    erased_ = false;
    return true;
}

std::string Store::write() {
    if (folder_.empty()) return "there is no folder for saves";
    std::error_code error;
    fs::create_directories(folder_, error);
    if (error) return "cannot make " + folder_ + ": " + error.message();
    if (damaged_)
        if (std::string why = setAside(file_); !why.empty()) return why;
    damaged_ = false;

    const std::string draft = file_ + ".new", spare = previous_ + ".new";
    if (std::string why =
            writeFile(draft, Json(Json::Record(values_.begin(), values_.end())).dump(), durable_);
        !why.empty())
        return why;

    // The copy to fall back on is replaced in one step, so that there is a whole one at every moment: the
    // file as it was; the new one where nothing before it should be kept; or, where the file was set aside,
    // the copy that the game went on from.
    const bool first = erased_ || !exists(file_);
    if (!first || erased_ || !exists(previous_)) {
        const std::string& kept = first ? draft : file_;
        fs::remove(spare, error);
        fs::create_hard_link(kept, spare, error);
        if (error) {
            std::ifstream in(kept, std::ios::binary);
            const std::string bytes(std::istreambuf_iterator<char>(in), {});
            if (!in.is_open() || in.bad()) return failed("cannot copy " + kept);
            if (std::string why = writeFile(spare, bytes, durable_); !why.empty()) return why;
        }
        if (std::string why = renamed(spare, previous_); !why.empty()) return why;
    }
    if (std::string why = renamed(draft, file_); !why.empty()) return why;
    if (durable_) flushFolder(folder_);
    return "";
}

}  // namespace prefs
