/*
 * Runs coroutines as tasks owned by a behaviour, resumed by timers or by a Done firing. An awaited
 * routine starts at once and returns to its caller when it finishes; a failure is rethrown in the
 * caller, or logged if the outermost routine ends with it.
 */
#include "platform/engine/routine.h"

#include "platform/engine/clock.h"
#include "platform/engine/log.h"

namespace engine {

Routine::Handle Routine::await_suspend(Handle caller) {
    // The inner routine shares the outer one's task, so dropping that task also stops waits made
    // deeper down.
    handle_.promise().task = caller.promise().task;
    handle_.promise().caller = caller;
    return handle_;
}

void Routine::await_resume() const {
    if (handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
}

void Task::begin(const std::shared_ptr<Task>& task) {
    task->routine_.handle_.promise().task = task;
    resumer(task->routine_.handle_)();
}

std::function<void()> Task::resumer(Routine::Handle suspended) {
    return [weak = suspended.promise().task, suspended] {
        // Holding the task keeps a routine that cancels itself alive until it suspends.
        const auto task = weak.lock();
        if (!task) return;
        suspended.resume();
        if (task->finished()) guarded([&] { task->routine_.await_resume(); });
    };
}

void Wait::await_suspend(Routine::Handle routine) const {
    Clock::current().schedule(
        seconds, {.owner = routine.promise().task.lock()->owner(), .action = Task::resumer(routine)});
}

Done Done::then(std::function<void()> action) const {
    if (state_->fired)
        action();
    else
        state_->actions.push_back(std::move(action));
    return *this;
}

void Done::fire() const {
    state_->fired = true;
    // The list is emptied first; an action added meanwhile runs at once, as fired is already set.
    for (const auto& action : std::exchange(state_->actions, {})) guarded(action);
}

}  // namespace engine
