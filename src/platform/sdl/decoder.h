#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <thread>

#include "platform/engine/texture.h"

namespace sdl {

/// Decodes cooked pictures on a few threads of its own. Few, so that a burst of new pictures neither holds
/// all their pixels twice at once nor keeps the picture that is wanted on screen waiting behind the rest.
class Decoder {
public:
    /// One picture on its way. Dropping it before a thread has begun on it saves the work.
    class Job {
    public:
        bool ready() const { return result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
        /// Whether it came before the deadline.
        bool waitUntil(std::chrono::steady_clock::time_point deadline) const {
            return result_.wait_until(deadline) == std::future_status::ready;
        }
        /// Throws what decoding threw.
        engine::Pixels take() { return result_.get(); }

    private:
        friend class Decoder;
        explicit Job(std::string resource) : resource_(std::move(resource)), result_(promise_.get_future()) {}

        std::string resource_;
        std::promise<engine::Pixels> promise_;
        std::future<engine::Pixels> result_;
        bool urgent_ = false;
    };

    using Decode = std::function<engine::Pixels(const std::string& resource)>;

    Decoder(int threads, Decode decode);
    ~Decoder();

    std::shared_ptr<Job> decode(std::string resource);
    /// Puts it before every job that is not wanted on screen yet.
    void hurry(Job& job);

private:
    void work(const std::stop_token& stop);
    std::shared_ptr<Job> next();

    const Decode decode_;
    std::mutex mutex_;
    std::condition_variable_any waiting_;
    std::deque<std::weak_ptr<Job>> queue_;
    std::vector<std::jthread> threads_;
};

}  // namespace sdl
