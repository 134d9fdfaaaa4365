#pragma once
// Tasks for the main thread: coroutines with a true/false result that start running inside the
// call that makes them, give way to a later frame with `co_await engine::YieldOnce{runtime}`, await other
// tasks with `co_await task` (which gives the result or rethrows the failure), and carry any
// exception that escapes them as their failure instead of letting it out.
//
//   engine::Task SaveThenCheck() {
//       while (!writer.idle()) co_await engine::YieldOnce{runtime};
//       co_return writer.ok();
//   }
//
// A task runs to its end even when nobody keeps its Task; it cannot be cancelled. Routines wait for
// one with `co_await engine::untilDone(task)`. Yields are resumed by the runtime's TaskScheduler
// service, which must exist while tasks run. Main thread only.

#include <cstdint>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/routine.hpp"
#include "engine/core/scoped_handle.hpp"

namespace engine {

class Runtime;

// Resumes yielded tasks at the start of the frame after the one they yielded in.
class TaskScheduler {
public:
    // Registers itself as `runtime`'s TaskScheduler service; must not outlive the runtime.
    explicit TaskScheduler(Runtime& runtime);
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    void post(std::coroutine_handle<> continuation);
    std::size_t pendingCount() const { return queue_.size(); }

private:
    struct Entry {
        std::coroutine_handle<> continuation;
        std::uint64_t frame;
    };
    void runDue();

    Runtime& runtime_;
    ScopedHandle hook_;
    ScopedHandle service_;
    std::vector<Entry> queue_;
    std::vector<Entry> running_;
};

// Inside a task: continue on a later frame of `runtime`.
struct YieldOnce {
    Runtime& runtime;
};

namespace detail {
struct TaskState {
    bool done = false;
    bool value = false;
    std::exception_ptr error;
    std::coroutine_handle<> continuation;  // the one task awaiting this one
};
}  // namespace detail

class [[nodiscard]] Task {
public:
    struct promise_type;

    bool isDone() const { return state_->done; }
    bool isFaulted() const { return state_->done && state_->error; }
    // The result of a task that completed; rethrows its failure; std::logic_error while running.
    bool result() const;
    std::exception_ptr error() const { return state_->error; }

    struct Awaiter {
        std::shared_ptr<detail::TaskState> state;
        bool await_ready() const noexcept { return state->done; }
        void await_suspend(std::coroutine_handle<> awaiting);
        bool await_resume() const;
    };

    struct promise_type {
        std::shared_ptr<detail::TaskState> state = std::make_shared<detail::TaskState>();
        promise_type() = default;
        promise_type(const promise_type&) = delete;
        promise_type& operator=(const promise_type&) = delete;
        // A frame destroyed before it finished (its scheduler went away) takes its awaiter with it.
        ~promise_type();

        Task get_return_object() { return Task(state); }
        std::suspend_never initial_suspend() const noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) const noexcept;
            void await_resume() const noexcept {}
        };
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_value(bool value) {
            state->value = value;
            state->done = true;
        }
        void unhandled_exception() {
            state->error = std::current_exception();
            state->done = true;
        }

        struct YieldAwaiter {
            Runtime& runtime;
            bool await_ready() const noexcept { return false; }
            // Throws std::logic_error (failing the task) when the runtime has no TaskScheduler.
            void await_suspend(std::coroutine_handle<> self) const;
            void await_resume() const noexcept {}
        };
        YieldAwaiter await_transform(YieldOnce yield) const noexcept { return {yield.runtime}; }
        Awaiter await_transform(const Task& task) const noexcept { return {task.state_}; }
    };

private:
    explicit Task(std::shared_ptr<detail::TaskState> state) : state_(std::move(state)) {}
    std::shared_ptr<detail::TaskState> state_;
};

// A routine that finishes once `task` is done (at once, when it already is).
Routine untilDone(Task task);

}  // namespace engine
