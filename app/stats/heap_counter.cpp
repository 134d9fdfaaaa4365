#include "app/stats/heap_counter.hpp"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || __has_feature(thread_sanitizer)
#define REEF_SANITIZED_HEAP 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define REEF_SANITIZED_HEAP 1
#endif

#ifdef REEF_SANITIZED_HEAP

long long reefrun::heapAllocations() { return -1; }
long long reefrun::heapAllocationsOnThisThread() { return -1; }
long long reefrun::heapAllocationsByNew() { return -1; }

#else

namespace {
// The heap is the process's, so this count is too; relaxed, since threads only add to it.
std::atomic<long long> g_allocations{0};
std::atomic<long long> g_newAllocations{0};
// glibc's malloc keeps its own per-thread cache in thread storage too, so it is there at any malloc.
thread_local long long t_allocations = 0;

void counted() {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    ++t_allocations;
}
}  // namespace

long long reefrun::heapAllocations() { return g_allocations.load(std::memory_order_relaxed); }
long long reefrun::heapAllocationsOnThisThread() { return t_allocations; }
long long reefrun::heapAllocationsByNew() { return g_newAllocations.load(std::memory_order_relaxed); }

// The standard library's other forms of new (arrays, nothrow) end here; the default delete frees
// what malloc gave.
void* operator new(std::size_t size) {
    g_newAllocations.fetch_add(1, std::memory_order_relaxed);
    for (;;) {
        if (void* p = std::malloc(size ? size : 1)) return p;
        const std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        handler();
    }
}

// glibc's own allocator under its internal names: defining malloc here puts the count in front of
// every caller in the process, and free needs no change.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);

void* malloc(std::size_t size) {
    counted();
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    counted();
    return __libc_calloc(count, size);
}
void* realloc(void* pointer, std::size_t size) {
    counted();
    return __libc_realloc(pointer, size);
}
}

#endif
