/*
 * Measures in whole frames how long the delay routines take, and checks by address which cached
 * wait objects are shared. A Waiter component awaits the routine under test and stores the frame
 * difference when it ends, while the fixture advances frames until that value appears or a limit
 * is reached. Frames last a quarter second, so the expected counts can be worked out by hand.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/core/runtime.hpp"
#include "engine/core/scene_object.hpp"
#include "game/helpers/enumerator_helper.hpp"
#include "game/helpers/helper.hpp"
#include "support/headless.hpp"

namespace reeftest {
namespace {

using HelperClasses::EnumeratorHelper;
using HelperClasses::Helper;

// Runs one routine and counts the frames it took.
class Waiter : public engine::Component {
public:
    void wait(engine::Routine routine) {
        // Taken before the routine starts, since a delay that is over at once sets framesTaken
        // inside startRoutine.
        startFrame_ = runtime().time().frameCount();
        startRoutine(run(std::move(routine)));
    }
    std::optional<std::uint64_t> framesTaken;

private:
    // The routine is taken by value so that it lives in this coroutine's own frame while it is
    // suspended.
    engine::Routine run(engine::Routine routine) {
        co_await std::move(routine);
        framesTaken = runtime().time().frameCount() - startFrame_;
    }
    std::uint64_t startFrame_ = 0;
};

// A quarter second a frame: sums of frame times are exact.
class DelaysTest : public HeadlessTest {
protected:
    DelaysTest() : HeadlessTest(0.25) {}
    void SetUp() override { frames(1); }
    // Gives the frame count, 0 if the routine ended without waiting, or an empty optional if it is
    // still running after limit frames.
    std::optional<std::uint64_t> framesOf(engine::Routine routine, int limit = 100) {
        Waiter& waiter = object("Waiter").addComponent<Waiter>();
        waiter.wait(std::move(routine));
        for (int i = 0; i < limit && !waiter.framesTaken; ++i) frames(1);
        return waiter.framesTaken;
    }
};

TEST_F(DelaysTest, AddDelayCountsScaledFramesUntilTheSumPassesTheBound) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    // The sum must go past the bound, not just reach it: for 1 the sums 0.25, 0.5, 0.75 and 1
    // still wait and 1.25 ends it, so 5 frames. A sum of 0 is already past -1, and a NaN bound
    // never holds the routine.
    const struct {
        float maxDelay;
        std::uint64_t frames;
    } cases[] = {{-1, 0}, {kNaN, 0}, {0, 1}, {0.2f, 1}, {0.25f, 2}, {1, 5}, {1.1f, 5}};
    for (const auto& c : cases) EXPECT_EQ(framesOf(EnumeratorHelper::AddDelay(runtime(), c.maxDelay)), c.frames) << c.maxDelay;
}

TEST_F(DelaysTest, AddDelayFollowsTheTimeScaleAndNeverEndsAtZero) {
    runtime().time().setTimeScale(2);
    // Half a second a frame at scale 2: 0.5, 1, then 1.5 passes the bound.
    EXPECT_EQ(framesOf(EnumeratorHelper::AddDelay(runtime(), 1)), 3u);
    runtime().time().setTimeScale(0);
    frames(1);  // the scale counts from the next frame on
    EXPECT_EQ(framesOf(EnumeratorHelper::AddDelay(runtime(), 0), 200), std::nullopt);
}

TEST_F(DelaysTest, AddOneSecRealTimeDelayWaitsWholeSecondsEvenWhileTheGameIsPaused) {
    // A second is 4 frames, and another whole second is waited until the total passes the bound:
    // 2.5 takes 3 seconds, while 3 takes 4 because reaching it is not enough.
    const struct {
        float maxDelay;
        std::uint64_t frames;
    } cases[] = {{-0.5f, 0}, {0, 4}, {2.5f, 12}, {3, 16}};
    for (const float scale : {1.0f, 0.0f}) {
        runtime().time().setTimeScale(scale);
        for (const auto& c : cases) {
            EXPECT_EQ(framesOf(EnumeratorHelper::AddOneSecRealTimeDelay(runtime(), c.maxDelay)), c.frames)
                << c.maxDelay << " at time scale " << scale;
        }
    }
}

TEST_F(DelaysTest, CachedWaitsAreSharedPerDurationAndKindWithOneNaNAndOneZero) {
    const engine::WaitForSeconds& one = Helper::GetCachedWaitForSeconds(runtime(), 1);
    EXPECT_EQ(&one, &Helper::GetCachedWaitForSeconds(runtime(), 1.0f));
    EXPECT_FLOAT_EQ(one.seconds, 1);
    EXPECT_NE(&one, &Helper::GetCachedWaitForSeconds(runtime(), 2));
    // The two wait types are unrelated, so their addresses are compared as plain pointers.
    EXPECT_NE(static_cast<const void*>(&one), static_cast<const void*>(&Helper::GetCachedWaitForSecondsRealtime(runtime(), 1)));
    EXPECT_EQ(&Helper::GetCachedWaitForSeconds(runtime(), 0.0f), &Helper::GetCachedWaitForSeconds(runtime(), -0.0f));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const engine::WaitForSecondsRealtime& first = Helper::GetCachedWaitForSecondsRealtime(runtime(), nan);
    // NaN equals nothing, itself included, so a plain key comparison would not find the entry
    // again; sign and payload must not matter either.
    EXPECT_EQ(&first, &Helper::GetCachedWaitForSecondsRealtime(runtime(), -nan));
    EXPECT_EQ(&first, &Helper::GetCachedWaitForSecondsRealtime(runtime(), std::nanf("7")));
    // The numbers around the NaN keep their own entries.
    EXPECT_EQ(Helper::GetCachedWaitForSecondsRealtime(runtime(), 3).seconds, 3);
    EXPECT_EQ(&Helper::GetCachedWaitForSecondsRealtime(runtime(), 3), &Helper::GetCachedWaitForSecondsRealtime(runtime(), 3));
}

TEST_F(DelaysTest, EveryRuntimeHasItsOwnCache) {
    const engine::WaitForSeconds* mine = &Helper::GetCachedWaitForSeconds(runtime(), 1);
    // Both runtimes are alive at once, so different addresses really mean separate caches.
    engine::Runtime other;
    EXPECT_NE(mine, &Helper::GetCachedWaitForSeconds(other, 1));
}

}  // namespace
}  // namespace reeftest
