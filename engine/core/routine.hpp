#pragma once
// Timed routines as C++20 coroutines.
//
//   engine::Routine Blink(Light& light) {
//       while (true) {
//           light.toggle();
//           co_await engine::WaitForSeconds{0.5f};
//       }
//   }
//   _blinkCo = StartRoutine(Blink(light));
//
// A Routine is inert until it is started on a component (the scheduler then owns it and hands out a
// RoutineHandle) or awaited by another routine (the awaiting frame owns it). Its first step runs at
// once, inside the call that starts or awaits it. A routine waits one frame (`NextFrame`), seconds of
// scaled game time (`WaitForSeconds`), seconds of real time (`WaitForSecondsRealtime`), or a nested
// routine (`co_await std::move(child)`); a nested routine that finishes in its first step lets the
// outer one go on at once. Waits are ready checks made by the scheduler, never a frame that wakes up
// to look. Resuming allocates nothing.
//
// Stopping by handle stops the routine and whatever it awaits; stopping a finished or stopped routine
// does nothing, and handles stay valid to stop forever. A routine stopped from inside its own step is
// never resumed again and its frame is released only after that step has returned.

#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/portable.hpp"
#include "engine/core/routine_frame_pool.hpp"
#include "engine/core/slot_table.hpp"

namespace engine {

class Component;
class Scheduler;
class Time;
class Log;

struct NextFrame {};
// Waits on scaled game time: stops while the time scale is 0. Reusable and shareable.
struct WaitForSeconds {
    float seconds = 0;
};
// Waits on real time, whatever the time scale. Reusable and shareable.
struct WaitForSecondsRealtime {
    float seconds = 0;
};

class RoutineHandle {
public:
    RoutineHandle() = default;
    // True when this handle was ever given a routine (not whether it still runs).
    explicit operator bool() const { return bool(id_); }

private:
    friend class Scheduler;
    explicit RoutineHandle(SlotId id) : id_(id) {}
    SlotId id_;
};

namespace detail {
enum class WaitKind : std::uint8_t { None, Frame, ScaledTime, RealTime };
template <class>
inline constexpr bool kAlwaysFalse = false;
}  // namespace detail

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct WaitAwaiter {
        detail::WaitKind kind;
        float seconds;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle h) const noexcept;
        void await_resume() const noexcept {}
    };

    struct NestedAwaiter {
        Handle child;
        NestedAwaiter(Handle h) : child(h) {}
        NestedAwaiter(NestedAwaiter&& o) noexcept : child(std::exchange(o.child, {})) {}
        NestedAwaiter(const NestedAwaiter&) = delete;
        ~NestedAwaiter() {
            if (child) child.destroy();
        }
        bool await_ready() const noexcept { return !child || child.done(); }
        bool await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Scheduler* scheduler = nullptr;
        std::uint32_t slot = 0;
        Handle parent;
        bool inlineStart = false;
        detail::WaitKind wait = detail::WaitKind::None;
        double until = 0;
        std::uint64_t issuedFrame = 0;

        static void* operator new(std::size_t size) { return detail::allocateRoutineFrame(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { detail::releaseRoutineFrame(frame, size); }

        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept;

        WaitAwaiter await_transform(NextFrame) const noexcept { return {detail::WaitKind::Frame, 0}; }
        WaitAwaiter await_transform(const WaitForSeconds& w) const noexcept {
            return {detail::WaitKind::ScaledTime, w.seconds};
        }
        WaitAwaiter await_transform(const WaitForSecondsRealtime& w) const noexcept {
            return {detail::WaitKind::RealTime, w.seconds};
        }
        NestedAwaiter await_transform(Routine&& r) noexcept { return NestedAwaiter(r.release()); }
        template <class T>
            requires(!std::is_same_v<std::remove_cvref_t<T>, NextFrame> &&
                     !std::is_same_v<std::remove_cvref_t<T>, WaitForSeconds> &&
                     !std::is_same_v<std::remove_cvref_t<T>, WaitForSecondsRealtime> &&
                     !(std::is_same_v<T, Routine> || std::is_same_v<T, Routine&&>))
        NestedAwaiter await_transform(T&&) {
            if constexpr (std::is_same_v<std::remove_cvref_t<T>, Routine>) {
                static_assert(detail::kAlwaysFalse<T>, "await a moved routine: `co_await std::move(r)`");
            } else {
                static_assert(detail::kAlwaysFalse<T>,
                              "a routine can await NextFrame, WaitForSeconds, WaitForSecondsRealtime or a Routine");
            }
            return NestedAwaiter(Handle{});
        }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    explicit operator bool() const { return bool(handle_); }
    Handle release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Runs the routines started on components. Owned by the runtime; main thread only.
class Scheduler {
public:
    Scheduler(const Time& time, Log& log);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Runs the first step at once. `owner` must be alive; the caller checks that it is active.
    // With `store`, the handle is written there before the first step runs.
    RoutineHandle start(Routine routine, const Component* owner, RoutineHandle* store = nullptr);
    void stop(RoutineHandle handle);
    bool isRunning(RoutineHandle handle) const;
    void stopAllOwnedBy(const Component* owner);
    // Resumes every routine whose wait is over, in the order they were started.
    void tick();
    std::size_t runningCount() const { return running_; }

private:
    friend struct Routine::promise_type;
    friend struct Routine::WaitAwaiter;
    friend struct Routine::NestedAwaiter;
    friend struct Routine::FinalAwaiter;

    struct Slot {
        Routine::Handle root;
        Routine::Handle leaf;
        const Component* owner = nullptr;
        bool running = false;
        bool stopRequested = false;
    };

    bool ready(const Routine::promise_type& p) const;
    void resume(std::uint32_t slot);
    void release(std::uint32_t slot);
    void reportException(std::uint32_t slot, std::exception_ptr error);

    const Time& time_;
    Log& log_;
    SlotTable<Slot> slots_;
    std::vector<SlotId> order_;
    std::size_t running_ = 0;
};

}  // namespace engine
