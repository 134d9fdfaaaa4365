// The random source's state as text: a source given another's state draws what that one draws
// next; a text that is no state changes nothing.

#include <gtest/gtest.h>

#include "engine/core/random.hpp"

namespace {

TEST(RandomState, ASourceGivenAnothersStateDrawsWhatThatOneDrawsNext) {
    engine::Random played(42);
    for (int i = 0; i < 1000; ++i) played.value();
    engine::Random fresh(7);
    ASSERT_TRUE(fresh.setState(played.state()));
    for (int i = 0; i < 100; ++i) ASSERT_EQ(fresh.range(-1, 1), played.range(-1, 1)) << "draw " << i;
}

TEST(RandomState, ATextThatIsNoStateChangesNothing) {
    engine::Random random(7);
    const std::string before = random.state();
    for (const std::string& text : {std::string(), std::string("12 x"), before + " 1", before.substr(0, before.size() / 2)}) {
        EXPECT_FALSE(random.setState(text)) << text.substr(0, 40);
        EXPECT_EQ(random.state(), before);
    }
}

}  // namespace
