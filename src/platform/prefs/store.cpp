#include "platform/prefs/store.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <utility>

#include "platform/engine/log.h"

namespace prefs {
namespace {

namespace fs = std::filesystem;

bool exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

bool flushToDisk(const std::string& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool flushed = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return flushed;
}

bool setAside(const std::string& file) {
    std::string name = file + ".damaged";
    for (int copy = 2; exists(name); ++copy) name = file + ".damaged" + std::to_string(copy);
    if (std::rename(file.c_str(), name.c_str()) != 0) return false;
    engine::log(engine::Level::Warning, "the damaged store is kept as " + name);
    return true;
}

}  // namespace

Store::Store(std::string folder, bool durable)
    : folder_(std::move(folder)),
      file_(folder_ + "/prefs.json"),
      previous_(folder_ + "/prefs.previous.json"),
      durable_(durable) {
    if (load(file_)) return;
    damaged_ = exists(file_) && !setAside(file_);
    if (load(previous_))
        engine::log(engine::Level::Warning, "going on from " + previous_);
    else if (exists(previous_))
        setAside(previous_);
}

bool Store::load(const std::string& file) {
    if (!exists(file)) return false;
    try {
        std::ifstream in(file, std::ios::binary);
        const Json stored = Json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
        values_.insert(stored.asRecord().begin(), stored.asRecord().end());
        return true;
    } catch (const std::exception& error) {
        engine::log(engine::Level::Warning, "cannot read " + file + ": " + error.what());
        return false;
    }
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
    if (!write()) {
        if (onUnwritten)
            for (const auto& key : unwritten_) onUnwritten(key);
        return false;
    }
    unwritten_.clear();
    erased_ = false;
    return true;
}

bool Store::write() {
    std::error_code error;
    fs::create_directories(folder_, error);
    if (damaged_ && !setAside(file_)) return false;
    damaged_ = false;

    const std::string draft = file_ + ".new";
    std::ofstream out(draft, std::ios::binary);
    out << Json(Json::Record(values_.begin(), values_.end())).dump();
    out.close();
    if (!out || (durable_ && !flushToDisk(draft))) return false;

    if (erased_ || exists(file_)) fs::remove(previous_, error);
    if (!erased_ && exists(file_)) {
        fs::create_hard_link(file_, previous_, error);
        if (error) fs::copy_file(file_, previous_, error);
    }
    if (std::rename(draft.c_str(), file_.c_str()) != 0) return false;
    if (durable_) flushToDisk(folder_);
    return true;
}

}  // namespace prefs
