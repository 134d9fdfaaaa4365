// The shared random source: a seed gives one sequence of draws on every platform.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/random.hpp"

namespace reeftest {
namespace {

TEST(Random, WholeNumbersStayInTheirRangeAndReachEveryValue) {
    const struct {
        int from, toExclusive;
    } ranges[] = {{0, 2}, {-3, 4}, {10, 17}, {-2147483647 - 1, -2147483647}};
    engine::Random random(11);
    for (const auto& r : ranges) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int v = random.rangeInt(r.from, r.toExclusive);
            ASSERT_GE(v, r.from);
            ASSERT_LT(v, r.toExclusive);
            seen.insert(v);
        }
        EXPECT_EQ(int(seen.size()), r.toExclusive - r.from) << r.from << " to " << r.toExclusive;
    }
    EXPECT_EQ(random.rangeInt(5, 5), 5) << "an empty range gives its start";
    EXPECT_EQ(random.rangeInt(5, -1), 5);
}

// The draws are the engine's own arithmetic on the generator's bits, which the C++ standard fixes,
// so these numbers are what every build deals: a course, a replay, a daily course.
TEST(Random, ASeedDealsTheSameNumbersOnEveryPlatform) {
    engine::Random random(7);
    std::vector<int> whole;
    for (int i = 0; i < 6; ++i) whole.push_back(random.rangeInt(0, 1000));
    EXPECT_EQ(whole, (std::vector<int>{15, 250, 878, 46, 421, 428}));
    std::vector<float> fractions;
    for (int i = 0; i < 4; ++i) fractions.push_back(random.range(-2.5f, 2.5f));
    EXPECT_EQ(fractions, (std::vector<float>{0x1.a9a122p+0f, 0x1.00746ap+1f, -0x1.36d672p+0f, 0x1.16eb56p+0f}));
}

}  // namespace
}  // namespace reeftest
