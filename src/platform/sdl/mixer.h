#pragma once

#include <array>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "platform/audio/source.h"

namespace sdl {

/// The sound device. Where there is none, it says so once and stays silent. A clip is decoded on a thread of
/// the mixer's own and starts as soon as it is ready, so that opening a long voice line or effect never holds
/// up a frame; one stopped before it is ready is never heard.
class Mixer : public audio::Output {
public:
    Mixer();
    ~Mixer() override;

    void start(const audio::Source& source, const std::string& file, bool loop) override;
    void stop(const audio::Source& source) override;
    void setPaused(const audio::Source& source, bool paused) override;
    void applyVolume(const audio::Source& source) override;
    /// While the game is in the background.
    void suspend(bool suspended);

    /// Until every clip asked for so far has started or been dropped.
    void finishStarting();

private:
    struct Channel {
        const audio::Source* source = nullptr;
        std::shared_ptr<void> sound;
        bool paused = false;
    };
    /// How a source stands: a stop changes its ticket, and with it drops every clip still on its way.
    struct Standing {
        uint64_t ticket = 0;
        float volume = 1;
    };
    struct Request {
        const audio::Source* source;
        uint64_t ticket;
        std::string file;
        std::shared_ptr<std::string> bytes;
        bool loop, streamed;
        std::chrono::steady_clock::time_point asked;
    };

    void decode(const std::stop_token& stop);
    void begin(const Request& request, std::shared_ptr<void> sound);
    Standing& standing(const audio::Source& source);
    void applyPauses();

    bool open_ = false, suspended_ = false;
    Channel music_;
    std::array<Channel, 16> channels_;
    std::map<const audio::Source*, Standing> standings_;
    uint64_t lastTicket_ = 0;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<Request> requests_;
    int decoding_ = 0;
    std::jthread decoder_;
};

}  // namespace sdl
