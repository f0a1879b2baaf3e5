#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <limits>
#include <thread>

#include "platform/engine/texture.h"

namespace sdl {

/// Decodes cooked pictures on a few threads of its own. Few, so that a burst of new pictures neither holds
/// all their pixels twice at once nor keeps the picture that is wanted on screen waiting behind the rest. Nor
/// does it run far ahead of whoever takes the pictures: once so many decoded pixels wait to be taken, only a
/// picture that is wanted on screen is begun.
class Decoder {
    struct Shared;

public:
    /// One picture on its way. Dropping it before a thread has begun on it saves the work.
    class Job {
    public:
        ~Job();
        Job(const Job&) = delete;
        Job& operator=(const Job&) = delete;

        bool ready() const { return result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
        /// Whether it came before the deadline.
        bool waitUntil(std::chrono::steady_clock::time_point deadline) const {
            return result_.wait_until(deadline) == std::future_status::ready;
        }
        /// Throws what decoding threw.
        engine::Pixels take();

    private:
        friend class Decoder;
        Job(std::string resource, std::shared_ptr<Shared> shared)
            : resource_(std::move(resource)), shared_(std::move(shared)), result_(promise_.get_future()) {}
        void leaveBacklog();

        std::string resource_;
        std::shared_ptr<Shared> shared_;
        std::promise<engine::Pixels> promise_;
        std::future<engine::Pixels> result_;
        bool urgent_ = false;
        long waiting_ = 0;  ///< its pixels, while decoded and not taken
    };

    using Decode = std::function<engine::Pixels(const std::string& resource)>;

    /// `mostAhead` is how many decoded pixels may wait to be taken before decoding holds back.
    Decoder(int threads, Decode decode, long mostAhead = std::numeric_limits<long>::max());
    ~Decoder();

    std::shared_ptr<Job> decode(std::string resource);
    /// Puts it before every job that is not wanted on screen yet, and lets it be begun however many pixels
    /// wait.
    void hurry(Job& job);

private:
    /// What the threads and the jobs share, and may outlive the decoder.
    struct Shared {
        std::mutex mutex;
        std::condition_variable_any changed;
        std::deque<std::weak_ptr<Job>> queue;
        long backlog = 0;  ///< decoded pixels not yet taken
    };

    void work(const std::stop_token& stop);
    std::shared_ptr<Job> next();

    const Decode decode_;
    const long mostAhead_;
    const std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
    std::vector<std::jthread> threads_;
};

}  // namespace sdl
