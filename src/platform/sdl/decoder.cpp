#include "platform/sdl/decoder.h"

#include <algorithm>

namespace sdl {

Decoder::Decoder(int threads, Decode decode) : decode_(std::move(decode)) {
    for (int i = 0; i < threads; ++i)
        threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
}

Decoder::~Decoder() {
    for (auto& thread : threads_) thread.request_stop();
    waiting_.notify_all();
    threads_.clear();
}

std::shared_ptr<Decoder::Job> Decoder::decode(std::string resource) {
    std::shared_ptr<Job> job(new Job(std::move(resource)));
    {
        const std::scoped_lock lock(mutex_);
        queue_.push_back(job);
    }
    waiting_.notify_one();
    return job;
}

void Decoder::hurry(Job& job) {
    const std::scoped_lock lock(mutex_);
    job.urgent_ = true;
}

void Decoder::work(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock lock(mutex_);
            if (!waiting_.wait(lock, stop, [&] { return !queue_.empty(); })) return;
            job = next();
        }
        if (!job) continue;
        try {
            job->promise_.set_value(decode_(job->resource_));
        } catch (...) {
            job->promise_.set_exception(std::current_exception());
        }
    }
}

/// With the lock held: the first urgent job that is still wanted, or else the oldest; null for none.
std::shared_ptr<Decoder::Job> Decoder::next() {
    std::erase_if(queue_, [](const auto& job) { return job.expired(); });
    if (queue_.empty()) return nullptr;
    auto chosen = std::ranges::find_if(queue_, [](const auto& job) {
        const auto wanted = job.lock();
        return wanted && wanted->urgent_;
    });
    if (chosen == queue_.end()) chosen = queue_.begin();
    auto job = chosen->lock();
    queue_.erase(chosen);
    return job;
}

}  // namespace sdl
