/*
 * Runs yielded tasks from a queue that a platform-events hook drains, while a finishing task
 * resumes its awaiter directly. Results and failures travel in the shared state, which outlives
 * the coroutine frame whenever a Task or awaiter still holds it.
 */
#include "engine/services/task.hpp"

#include <stdexcept>

#include "engine/core/runtime.hpp"

namespace engine {

TaskScheduler::TaskScheduler(Runtime& runtime) : runtime_(runtime) {
    service_ = runtime_.provide<TaskScheduler>(this);
    hook_ = runtime_.addHook(Phase::PlatformEvents, hook_order::kTasks, "tasks", [this] { runDue(); });
}

TaskScheduler::~TaskScheduler() {
    // Withdrawn first: the tasks destroyed below must find no scheduler that is going.
    service_.reset();
    hook_.reset();
    // Destroying a waiting frame destroys the tasks that await it in turn (see ~promise_type).
    for (Entry& e : queue_) e.continuation.destroy();
}

void TaskScheduler::post(std::coroutine_handle<> continuation) {
    queue_.push_back({continuation, runtime_.time().frameCount()});
}

void TaskScheduler::runDue() {
    const std::uint64_t now = runtime_.time().frameCount();
    // A resumed task may post again; that lands in queue_, so the vector being walked never grows.
    running_.swap(queue_);
    for (std::size_t i = 0; i < running_.size(); ++i) {
        // An entry posted in frame 7 is put back while now is 7 and resumed when it is 8.
        if (running_[i].frame < now) running_[i].continuation.resume();
        else queue_.push_back(running_[i]);
    }
    running_.clear();
}

bool Task::result() const {
    if (!state_->done) throw std::logic_error("Task::result: the task is still running");
    if (state_->error) std::rethrow_exception(state_->error);
    return state_->value;
}

void Task::Awaiter::await_suspend(std::coroutine_handle<> awaiting) {
    // The throw surfaces at the second awaiter's co_await; the first keeps its place.
    if (state->continuation) throw std::logic_error("a task can be awaited by one task only");
    state->continuation = awaiting;
}

bool Task::Awaiter::await_resume() const {
    if (state->error) std::rethrow_exception(state->error);
    return state->value;
}

Task::promise_type::~promise_type() {
    // Destroying the awaiter runs this again for its own awaiter, so a whole chain unwinds from
    // the innermost frame.
    if (!state->done && state->continuation) std::exchange(state->continuation, {}).destroy();
}

std::coroutine_handle<> Task::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> self) const noexcept {
    // The frame goes now; the awaiter it resumes reads the result from the shared state.
    std::coroutine_handle<> next = std::exchange(self.promise().state->continuation, {});
    // Frees the promise and this awaiter too, so next is copied out first and no member may be
    // touched afterwards.
    self.destroy();
    return next ? next : std::noop_coroutine();
}

void Task::promise_type::YieldAwaiter::await_suspend(std::coroutine_handle<> self) const {
    TaskScheduler* scheduler = runtime.service<TaskScheduler>();
    if (!scheduler) throw std::logic_error("a task yielded, but the runtime has no TaskScheduler");
    scheduler->post(self);
}

Routine untilDone(Task task) {
    while (!task.isDone()) co_await NextFrame{};
}

}  // namespace engine
