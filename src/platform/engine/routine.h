#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Task;

/// A coroutine. It does nothing until a behaviour starts it or another routine awaits it.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        std::weak_ptr<Task> task;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;

        struct Return : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle self) noexcept { return self.promise().caller; }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        Return final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller);
    void await_resume() const;

private:
    friend class Task;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// A started routine. Dropping it cancels the routine, and whatever it awaits first.
class Task {
public:
    Task(Routine routine, const void* owner) : routine_(std::move(routine)), owner_(owner) {}

    /// Runs it up to its first wait.
    static void begin(const std::shared_ptr<Task>& task);
    /// What continues the suspended routine, if its task is still there by then.
    static std::function<void()> resumer(Routine::Handle suspended);

    bool finished() const { return routine_.handle_.done(); }
    const void* owner() const { return owner_; }

private:
    Routine routine_;
    const void* owner_;
};

/// `co_await seconds(0.5)`.
struct Wait : std::suspend_always {
    double seconds = 0;
    void await_suspend(Routine::Handle routine) const;
};

inline Wait seconds(double seconds) {
    return {{}, seconds};
}

inline Wait nextFrame() {
    return {};
}

/// The end of an animation: await it, or give it something to do `then`. One that is stopped never ends.
class Done {
public:
    Done then(std::function<void()> action) const;
    void fire() const;

    bool await_ready() const { return state_->fired; }
    void await_suspend(Routine::Handle routine) const { then(Task::resumer(routine)); }
    void await_resume() const {}

private:
    struct State {
        bool fired = false;
        std::vector<std::function<void()>> actions;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine
