/*
 * Keeps the game's saved values in memory and writes them as one JSON file, with a previous copy
 * to fall back on. Changes gather in unwritten_; save asks for a commit, which waits for endFrame
 * when made inside a frame. start packs the values into a Job, write puts it on disk, here or on a
 * thread of its own, and finishCommit collects the outcome. At most one job is in flight, and
 * write works from its Job alone, so the values may change meanwhile.
 */
#include "platform/prefs/store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <thread>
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
    return what + ": " + std::error_code(errno, std::generic_category()).message();
}

/// The whole file, waited for on the disk if `durable`. Empty, or why not.
std::string writeFile(const std::string& path, std::string_view bytes, bool durable) {
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) return failed("cannot create " + path);
    std::string why;
    // A write may take only part of the bytes, so it goes on with the rest; one interrupted by a
    // signal (EINTR) leaves why empty and is tried again.
    while (!bytes.empty() && why.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(written);
        else if (errno != EINTR)
            why = failed("cannot write " + path);
    }
    if (why.empty() && durable && ::fsync(descriptor) != 0) why = failed("cannot flush " + path);
    // Closed whether or not the writing worked, but an earlier error is the one reported.
    if (::close(descriptor) != 0 && why.empty()) why = failed("cannot close " + path);
    return why;
}

std::string renamed(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0 ? "" : failed("cannot rename " + from + " to " + to);
}

// After a rename, the folder itself must be flushed for the new name to outlast a power cut.
// Failure is ignored, as the files themselves are already written.
void flushFolder(const std::string& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

/// Empty, or why the file could not be set aside; `name` is where it went. Logs nothing, for it may run
/// aside.
std::string setAsideAs(const std::string& file, std::string& name) {
    name = file + ".damaged";
    // Earlier damaged files are not overwritten: the names run .damaged, .damaged2, .damaged3 and
    // so on.
    for (int copy = 2; exists(name); ++copy) name = file + ".damaged" + std::to_string(copy);
    return renamed(file, name);
}

std::string setAside(const std::string& file) {
    std::string name;
    std::string why = setAsideAs(file, name);
    if (why.empty()) engine::log(Level::Warning, "the damaged store is kept as " + name);
    return why;
}

/// Nothing for a file that is absent.
std::optional<Json::Salvage> readFile(const std::string& file) {
    if (!exists(file)) return {};
    std::ifstream in(file, std::ios::binary);
    std::string text(std::istreambuf_iterator<char>(in), {});
    if (in.bad()) return Json::Salvage{.damage = failed("cannot read it")};
    // A file that exists but cannot be opened gives empty text, which is reported as damage and
    // not as absence.
    return Json::salvageObject(text);
}

}  // namespace

// Tries the current file, then the previous one, and takes the first that is whole. If neither is,
// it takes the first that yielded at least one entry. With no files, or an empty folder name, the
// store starts empty.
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
        // True if the damaged file could not be moved away and still has its name; write then
        // tries again before it puts a new file there.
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

// insert does not replace a key that is already there; the constructor calls this at most once, on
// empty values.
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
    // get gives null for a missing key too, so has is needed to tell a stored null from none. An
    // equal value is not marked as unwritten and causes no disk work.
    if (has(key) && get(key) == value) return;
    values_[std::string(key)] = std::move(value);
    unwritten_.emplace(key);
}

void Store::deleteKey(std::string_view key) {
    // A key that was not there leaves nothing to write.
    if (values_.erase(std::string(key))) unwritten_.emplace(key);
}

void Store::deleteAll() {
    while (!values_.empty()) deleteKey(std::string(values_.begin()->first));
    // Set even if there was nothing to delete, so that the next commit also replaces the previous
    // copy, where erased values could live on.
    erased_ = true;
}

Store::~Store() {
    // The thread is detached and a packaged_task's future does not wait by itself, so without this
    // the program could end in the middle of a write. Changes not yet committed are not written
    // here.
    if (inFlight_.valid()) inFlight_.wait();
}

// Inside a frame true means only that the request is noted, and several requests share one commit
// at endFrame. Outside a frame the commit is made at once and the result is its own.
bool Store::save() {
    requested_ = true;
    return inFrame_ || commit();
}

void Store::endFrame(bool aside) {
    inFrame_ = false;
    if (requested_) aside ? start(true) : void(commit());
}

bool Store::commit() {
    start(false);
    return finishCommit();
}

void Store::start(bool aside) {
    // Ends the job before this one, since committing_ and inFlight_ have room for one only. If it
    // failed, its keys are back in unwritten_ and go out with this job.
    finishCommit();
    requested_ = false;
    if (unwritten_.empty() && !erased_) return;
    // The values are taken now; what changes while the disk works waits for the next commit.
    Job job{folder_,  file_,   previous_, Json(Json::Record(values_.begin(), values_.end())).dump(),
            durable_, erased_, damaged_};
    // Moved out so that changes made during the write gather separately, and so that a failure can
    // put these back.
    committing_ = std::exchange(unwritten_, {});
    committingErased_ = std::exchange(erased_, false);
    // The task owns its copy of the job, so a thread running it does not touch the store.
    std::packaged_task<Outcome()> task([job = std::move(job)] { return write(job); });
    inFlight_ = task.get_future();
    if (aside)
        std::thread(std::move(task)).detach();
    else
        task();
}

bool Store::finishCommit() {
    if (!inFlight_.valid()) return true;
    // get leaves the future invalid, so a second call returns true at once instead of reporting
    // the same outcome again.
    const Outcome outcome = inFlight_.get();
    if (!outcome.keptAs.empty())
        engine::log(Level::Warning, "the damaged store is kept as " + outcome.keptAs);
    if (!outcome.why.empty()) {
        // Merged and not assigned, because other keys may have changed while the disk worked.
        unwritten_.merge(committing_);
        erased_ |= committingErased_;
        warnOnce("progress is not saved: " + outcome.why);
        // Only a failure that follows a success gets in here, so a run of failures calls onFailing
        // once.
        if (std::exchange(keeping_, false)) {
            failingNews_ = true;
            if (onFailing) onFailing();
        }
        if (onUnwritten)
            for (const auto& key : unwritten_) onUnwritten(key);
        return false;
    }
    committing_.clear();
    damaged_ = false;
    keeping_ = true;
    return true;
}

// Writes the whole text to a draft, renews the previous copy, and then renames the draft over the
// file. Each failure returns before the next step, so the file under its own name is not replaced
// by a partial one.
Store::Outcome Store::write(const Job& job) {
    if (job.folder.empty()) return {"there is no folder for saves"};
    std::error_code error;
    fs::create_directories(job.folder, error);
    if (error) return {"cannot make " + job.folder + ": " + error.message()};
    Outcome outcome;
    if (job.damaged)
        if (outcome.why = setAsideAs(job.file, outcome.keptAs); !outcome.why.empty()) return outcome;

    // Both lie beside their targets, since a rename can replace a file in one step only within one
    // file system.
    const std::string draft = job.file + ".new", spare = job.previous + ".new";
    if (outcome.why = writeFile(draft, job.text, job.durable); !outcome.why.empty()) return outcome;

    // The copy to fall back on is replaced in one step, so that there is a whole one at every moment: the
    // file as it was; the new one where nothing before it should be kept; or, where the file was set aside,
    // the copy that the game went on from.
    const bool first = job.erased || !exists(job.file);
    // In an ordinary save the old file becomes the previous copy. After an erase, or when neither
    // file exists, the draft does. If only the file is missing, the previous copy stays as it is.
    if (!first || job.erased || !exists(job.previous)) {
        const std::string& kept = first ? draft : job.file;
        // A spare can be left over, as rename does nothing when both names are links to one file,
        // which is so on the second save after a fresh start. A link cannot be made over an
        // existing name.
        fs::remove(spare, error);
        fs::create_hard_link(kept, spare, error);
        // Some file systems have no hard links; the bytes are then copied.
        if (error) {
            std::ifstream in(kept, std::ios::binary);
            const std::string bytes(std::istreambuf_iterator<char>(in), {});
            if (!in.is_open() || in.bad()) return {failed("cannot copy " + kept), outcome.keptAs};
            if (outcome.why = writeFile(spare, bytes, job.durable); !outcome.why.empty()) return outcome;
        }
        if (outcome.why = renamed(spare, job.previous); !outcome.why.empty()) return outcome;
    }
    // Comes last: if the program stops before it, the old file still has its name.
    if (outcome.why = renamed(draft, job.file); !outcome.why.empty()) return outcome;
    if (job.durable) flushFolder(job.folder);
    return outcome;
}

}  // namespace prefs
