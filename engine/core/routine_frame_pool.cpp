#include "engine/core/routine_frame_pool.hpp"

#include <array>
#include <new>
#include <vector>

namespace engine::detail {

namespace {

constexpr std::size_t kClassBytes = 64;
#if defined(__SANITIZE_ADDRESS__)
// Reused frames would hide a resumed dead routine from AddressSanitizer: pool nothing there.
constexpr std::size_t kClasses = 0;
#else
constexpr std::size_t kClasses = 32;  // frames up to 2 KiB are pooled
#endif

struct FramePool {
    std::array<std::vector<void*>, kClasses> free{};
    ~FramePool() {
        for (auto& list : free) {
            for (void* frame : list) ::operator delete(frame);
        }
    }
};

FramePool& pool() {
    thread_local FramePool p;
    return p;
}

std::size_t sizeClass(std::size_t size) { return (size + kClassBytes - 1) / kClassBytes - 1; }

}  // namespace

void* allocateRoutineFrame(std::size_t size) {
    const std::size_t c = sizeClass(size);
    if (c >= kClasses) return ::operator new(size);
    auto& list = pool().free[c];
    if (list.empty()) return ::operator new((c + 1) * kClassBytes);
    void* frame = list.back();
    list.pop_back();
    return frame;
}

void releaseRoutineFrame(void* frame, std::size_t size) noexcept {
    const std::size_t c = sizeClass(size);
    if (c >= kClasses) {
        ::operator delete(frame);
        return;
    }
    auto& list = pool().free[c];
    try {
        list.push_back(frame);
    } catch (...) {
        ::operator delete(frame);  // no room to keep it: give it back
    }
}

}  // namespace engine::detail
