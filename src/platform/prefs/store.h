#pragma once

#include <functional>
#include <future>
#include <map>
#include <set>
#include <utility>

#include "platform/engine/current.h"
#include "platform/prefs/json.h"

namespace prefs {

/// Integers, floats and strings by key, kept in `prefs.json`. A commit replaces the file whole or not at all,
/// and keeps the one before it to fall back on. A file it cannot read whole gives what can be read of it; a
/// folder it cannot write leaves the values in memory, and every commit tries again.
class Store : public engine::Current<Store> {
public:
    /// `durable` waits for the disk at each commit, so that it survives a power cut as well as a crash.
    explicit Store(std::string folder, bool durable = true);
    /// Waits for a commit under way.
    ~Store();

    bool has(std::string_view key) const { return values_.contains(key); }
    std::vector<std::string> keys() const;
    /// Null for a key that is absent.
    Json get(std::string_view key) const;
    void set(std::string_view key, Json value);
    void deleteKey(std::string_view key);
    /// Also erases the fall-back copy, with the next commit.
    void deleteAll();

    /// Commits now or, inside a frame, with everything else at its end. False if a commit failed.
    bool save();
    void beginFrame() { inFrame_ = true; }
    /// Commits the frame's saves; `aside`, on a thread of its own, to be waited for with `finishCommit`
    /// before the frame is shown.
    void endFrame(bool aside = false);
    /// Waits for the commit under way, if any. False if it failed.
    bool finishCommit();

    /// False from a failed commit until one succeeds.
    bool keeping() const { return keeping_; }
    /// True once each time that commits begin to fail: after the first that fails, and after the first that
    /// fails again once one has succeeded.
    bool takeFailingNews() { return std::exchange(failingNews_, false); }

    /// Logs a warning, unless this store has logged the same line before.
    void warnOnce(const std::string& line);

    /// Told of each key that a failed commit left unwritten; they are tried again with the next.
    std::function<void(const std::string& key)> onUnwritten;
    /// Told when a commit fails after the last one succeeded (or after none was made).
    std::function<void()> onFailing;

private:
    /// Takes what could be read of one of the files, saying what was left out.
    void take(const Json::Salvage& read, const std::string& file);
    struct Job {
        std::string folder, file, previous, text;
        bool durable, erased, damaged;
    };
    struct Outcome {
        std::string why;     ///< empty when the commit succeeded
        std::string keptAs;  ///< where a damaged file was set aside
    };

    bool commit();
    void start(bool aside);
    /// Touches nothing but the files, so that it can run aside.
    static Outcome write(const Job& job);

    std::string folder_, file_, previous_;
    bool durable_, inFrame_ = false, requested_ = false, erased_ = false, damaged_ = false, keeping_ = true,
                   failingNews_ = false;
    std::map<std::string, Json, std::less<>> values_;
    std::set<std::string> unwritten_, committing_, warned_;
    bool committingErased_ = false;
    std::future<Outcome> inFlight_;
};

}  // namespace prefs
