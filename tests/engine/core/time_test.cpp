// Frame time: the raw frame duration clamped to the maximum, then scaled; real time unclamped.

#include <gtest/gtest.h>

#include "core_fixture.hpp"

namespace {

class FrameTime : public coretest::CoreTest {};

struct TimeCase {
    double rawStep;
    float maximum;
    float scale;
    float delta;
    float unscaledDelta;
};

TEST_F(FrameTime, DeltaIsTheRawStepClampedToTheMaximumThenScaled) {
    const TimeCase cases[] = {
        {0.25, 1.0f / 3.0f, 1.0f, 0.25f, 0.25f},
        {2.0, 1.0f / 3.0f, 1.0f, 1.0f / 3.0f, 1.0f / 3.0f},  // a stall does not teleport the game
        {2.0, 0.5f, 0.5f, 0.25f, 0.5f},
        {0.25, 1.0f, 2.0f, 0.5f, 0.25f},
        {0.25, 1.0f, 0.0f, 0.0f, 0.25f},
        {0.25, 1.0f, -3.0f, 0.0f, 0.25f},  // a negative scale is taken as 0
    };
    for (const TimeCase& c : cases) {
        SCOPED_TRACE(c.rawStep);
        SCOPED_TRACE(c.scale);
        engine::Time& time = runtime().time();
        clock().setStep(c.rawStep);
        time.setMaximumDeltaTime(c.maximum);
        time.setTimeScale(c.scale);
        const double gameBefore = time.time();
        const double realBefore = time.realtimeSinceStartup();
        const auto framesBefore = time.frameCount();
        frames(2);
        EXPECT_FLOAT_EQ(time.deltaTime(), c.delta);
        EXPECT_FLOAT_EQ(time.unscaledDeltaTime(), c.unscaledDelta);
        EXPECT_NEAR(time.time() - gameBefore, 2.0 * c.delta, 1e-6);
        EXPECT_NEAR(time.realtimeSinceStartup() - realBefore, 2.0 * c.rawStep, 1e-9);
        EXPECT_EQ(time.frameCount(), framesBefore + 2);
    }
}

// Two holders freeze time on their own account: the first thaw, and a scale set meanwhile, do not
// start it again; the last thaw brings back the scale last set.
TEST_F(FrameTime, TimeStaysStillUntilEveryFreezeIsThawed) {
    engine::Time& time = runtime().time();
    clock().setStep(0.25);
    time.freeze();
    time.freeze();
    time.setTimeScale(1);
    time.thaw();
    frames(1);
    EXPECT_EQ(time.timeScale(), 0.0f);
    EXPECT_EQ(time.deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(time.unscaledDeltaTime(), 0.25f);
    time.setTimeScale(0.5f);
    time.thaw();
    time.thaw();  // a thaw too many is nothing, not a credit for the next freeze
    frames(1);
    EXPECT_FLOAT_EQ(time.deltaTime(), 0.125f);
    time.freeze();
    EXPECT_EQ(time.timeScale(), 0.0f);
}

TEST_F(FrameTime, SettingsOutsideTheirRangeKeepTheLastGoodValue) {
    engine::Time& time = runtime().time();
    time.setMaximumDeltaTime(0.5f);
    time.setMaximumDeltaTime(0);
    time.setFixedDeltaTime(-1);
    EXPECT_EQ(time.maximumDeltaTime(), 0.5f);
    EXPECT_FLOAT_EQ(time.fixedDeltaTime(), 1.0f / 120.0f);
}

}  // namespace
