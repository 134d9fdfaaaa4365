// The presses of a run go to a temporary file as they come, so a long session holds none of them in
// memory, and come back whole and in order whenever the run is written, also mid-run.

#include <gtest/gtest.h>

#include <vector>

#include "app/replay/press_journal.hpp"
#include "app/stats/heap_counter.hpp"

namespace {

reefrun::ReplayPress pressAt(long i) { return {i, i % 2 == 0, float(i % 540), float(i % 960) + 0.25f}; }

TEST(PressJournal, AnHourOfPressesComesBackWholeInOrderAndKeepingThemAllocatesNothing) {
    constexpr long kHour = 20000;  // a press and a release every frame or two, for an hour: more than a player makes
    reefrun::PressJournal journal;
    journal.add(pressAt(0));  // the file's buffer is made at the first write
    const long long before = reefrun::heapAllocations();
    for (long i = 1; i < kHour / 2; ++i) journal.add(pressAt(i));
    if (before >= 0) {
        EXPECT_EQ(reefrun::heapAllocations() - before, 0) << "presses are not kept in memory";
    }

    const std::vector<reefrun::ReplayPress> half = journal.presses();
    for (long i = kHour / 2; i < kHour; ++i) journal.add(pressAt(i));
    const std::vector<reefrun::ReplayPress> all = journal.presses();

    ASSERT_EQ(half.size(), std::size_t(kHour / 2));
    ASSERT_EQ(all.size(), std::size_t(kHour)) << "presses after a mid-run read go on at the end";
    for (long i = 0; i < kHour; ++i) ASSERT_EQ(all[std::size_t(i)], pressAt(i)) << i;
}

}  // namespace
