// The allocation figure of --stats and the benchmarks counts at malloc, so a library's own
// allocation (which never goes through operator new) is seen as well as ours.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <thread>

#include "app/stats/heap_counter.hpp"

namespace {

// Through a volatile, so the compiler cannot leave out an allocation that nothing uses.
void* volatile g_kept = nullptr;
void keepAndFree(void* p) {
    g_kept = p;
    std::free(g_kept);
}

TEST(HeapCounter, CountsMallocCallocReallocAndNew) {
    if (reefrun::heapAllocations() < 0) GTEST_SKIP() << "the sanitizers own malloc in this build";
    struct Case {
        const char* what;
        void (*allocate)();
        int byNew;
    };
    const Case cases[] = {
        {"malloc", [] { keepAndFree(std::malloc(24)); }, 0},
        {"calloc", [] { keepAndFree(std::calloc(3, 8)); }, 0},
        {"realloc", [] { keepAndFree(std::realloc(nullptr, 40)); }, 0},
        {"operator new", [] {
             auto kept = std::make_unique<int[]>(12);
             g_kept = kept.get();
         }, 1},
    };
    for (const Case& c : cases) {
        const long long before = reefrun::heapAllocations(), beforeByNew = reefrun::heapAllocationsByNew();
        const long long beforeHere = reefrun::heapAllocationsOnThisThread();
        c.allocate();
        EXPECT_EQ(reefrun::heapAllocations() - before, 1) << c.what;
        EXPECT_EQ(reefrun::heapAllocationsOnThisThread() - beforeHere, 1) << c.what;
        EXPECT_EQ(reefrun::heapAllocationsByNew() - beforeByNew, c.byNew) << c.what;
    }
}

// A frame's count leaves out what another thread (the settings' writer) allocates meanwhile.
TEST(HeapCounter, CountsTheCallingThreadApart) {
    if (reefrun::heapAllocations() < 0) GTEST_SKIP() << "the sanitizers own malloc in this build";
    std::atomic<int> stage = 0;  // 1: allocate, 2: done
    long long madeThere = -1;
    // Started before the count: starting a thread allocates on this one.
    std::thread other([&] {
        while (stage.load() != 1) std::this_thread::yield();
        const long long beforeThere = reefrun::heapAllocationsOnThisThread();
        for (int i = 0; i < 5; ++i) keepAndFree(std::malloc(32));
        madeThere = reefrun::heapAllocationsOnThisThread() - beforeThere;
        stage.store(2);
    });
    const long long before = reefrun::heapAllocations(), beforeHere = reefrun::heapAllocationsOnThisThread();
    stage.store(1);
    while (stage.load() != 2) std::this_thread::yield();
    const long long made = reefrun::heapAllocations() - before, madeHere = reefrun::heapAllocationsOnThisThread() - beforeHere;
    other.join();
    EXPECT_EQ(madeThere, 5);
    EXPECT_GE(made, 5);
    EXPECT_EQ(madeHere, 0);
}

}  // namespace
