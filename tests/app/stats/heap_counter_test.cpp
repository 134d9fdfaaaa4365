// The allocation figure of --stats and the benchmarks counts at malloc, so a library's own
// allocation (which never goes through operator new) is seen as well as ours.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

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
        c.allocate();
        EXPECT_EQ(reefrun::heapAllocations() - before, 1) << c.what;
        EXPECT_EQ(reefrun::heapAllocationsByNew() - beforeByNew, c.byNew) << c.what;
    }
}

}  // namespace
