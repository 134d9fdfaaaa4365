#pragma once
// A registration that undoes itself: a hook in the frame (Runtime::addHook), a service
// (Runtime::provide), an event connection (EventSink::connect). Destroying or resetting the handle
// takes back exactly the one registration it was made for, nothing else. Move-only.
//
// A handle may outlive what it points into (a runtime, an event): it holds only a weak reference
// to it, and once that is gone, resetting does nothing. Main thread only.

#include <cstdint>
#include <memory>
#include <utility>

namespace engine {

class [[nodiscard]] ScopedHandle {
public:
    // Takes back registration `id` of `source`, which is alive during the call.
    using Undo = void (*)(void* source, std::uint64_t id);

    ScopedHandle() = default;
    ScopedHandle(std::weak_ptr<void> source, Undo undo, std::uint64_t id) noexcept
        : source_(std::move(source)), undo_(undo), id_(id) {}
    ~ScopedHandle() { reset(); }

    ScopedHandle(const ScopedHandle&) = delete;
    ScopedHandle& operator=(const ScopedHandle&) = delete;
    ScopedHandle(ScopedHandle&& other) noexcept
        : source_(std::move(other.source_)), undo_(std::exchange(other.undo_, nullptr)), id_(other.id_) {}
    // Undoes what this one held, then holds what `other` held.
    ScopedHandle& operator=(ScopedHandle&& other) noexcept {
        if (this == &other) return *this;
        reset();
        source_ = std::move(other.source_);
        undo_ = std::exchange(other.undo_, nullptr);
        id_ = other.id_;
        return *this;
    }

    // Undoes the registration now; nothing when it was undone already or its source is gone.
    void reset() noexcept {
        const Undo undo = std::exchange(undo_, nullptr);
        if (const std::shared_ptr<void> source = source_.lock(); undo && source) undo(source.get(), id_);
        source_.reset();
    }
    // Whether there is still something to undo.
    explicit operator bool() const { return undo_ != nullptr && !source_.expired(); }

private:
    std::weak_ptr<void> source_;
    Undo undo_ = nullptr;
    std::uint64_t id_ = 0;
};

}  // namespace engine
