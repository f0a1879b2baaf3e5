#include "platform/sdl/decoder.h"

#include <algorithm>
#include <utility>

namespace sdl {

Decoder::Job::~Job() {
    leaveBacklog();
}

engine::Pixels Decoder::Job::take() {
    engine::Pixels pixels = result_.get();
    leaveBacklog();
    return pixels;
}

/// Only a decoded job takes the lock: one still queued may be let go while the lock is held, by a thread that
/// looks at it.
void Decoder::Job::leaveBacklog() {
    if (waiting_ == 0) return;
    {
        const std::scoped_lock lock(shared_->mutex);
        shared_->backlog -= std::exchange(waiting_, 0);
    }
    shared_->changed.notify_all();
}

Decoder::Decoder(int threads, Decode decode, long mostAhead)
    : decode_(std::move(decode)), mostAhead_(mostAhead) {
    for (int i = 0; i < threads; ++i)
        threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
}

Decoder::~Decoder() {
    for (auto& thread : threads_) thread.request_stop();
    shared_->changed.notify_all();
    threads_.clear();
}

std::shared_ptr<Decoder::Job> Decoder::decode(std::string resource) {
    std::shared_ptr<Job> job(new Job(std::move(resource), shared_));
    {
        const std::scoped_lock lock(shared_->mutex);
        shared_->queue.push_back(job);
    }
    shared_->changed.notify_one();
    return job;
}

void Decoder::hurry(Job& job) {
    {
        const std::scoped_lock lock(shared_->mutex);
        if (std::exchange(job.urgent_, true)) return;
    }
    shared_->changed.notify_all();
}

void Decoder::work(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock lock(shared_->mutex);
            if (!shared_->changed.wait(lock, stop, [&] { return (job = next()) != nullptr; })) return;
        }
        try {
            engine::Pixels pixels = decode_(job->resource_);
            {
                const std::scoped_lock lock(shared_->mutex);
                job->waiting_ = long(pixels.width) * pixels.height;
                shared_->backlog += job->waiting_;
            }
            job->promise_.set_value(std::move(pixels));
        } catch (...) {
            job->promise_.set_exception(std::current_exception());
        }
    }
}

/// With the lock held: the first urgent job that is still wanted, or else the oldest while not too many
/// pixels wait; null for none.
std::shared_ptr<Decoder::Job> Decoder::next() {
    auto& queue = shared_->queue;
    for (;;) {
        std::erase_if(queue, [](const auto& job) { return job.expired(); });
        auto chosen = std::ranges::find_if(queue, [](const auto& job) {
            const auto wanted = job.lock();
            return wanted && wanted->urgent_;
        });
        if (chosen == queue.end() && shared_->backlog < mostAhead_) chosen = queue.begin();
        if (chosen == queue.end()) return nullptr;
        auto job = chosen->lock();
        queue.erase(chosen);
        if (job) return job;
    }
}

}  // namespace sdl
