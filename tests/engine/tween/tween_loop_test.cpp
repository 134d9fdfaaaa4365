// Loop counts and loop types.

#include <gtest/gtest.h>

#include <stdexcept>

#include "tween_fixture.hpp"

namespace {

using engine::Ease;
using engine::LoopType;

class TweenLoops : public reeftest::TweenTest {};

TEST_F(TweenLoops, EachLoopTypeGoesItsOwnWay) {
    struct Case {
        LoopType type;
        int loops;
        float at;
        float expected;
    };
    // 0 to 10 in one second per loop, linearly.
    const Case cases[] = {
        {LoopType::Restart, 3, 1.25f, 2.5f},      {LoopType::Restart, 3, 3.0f, 10.0f},
        {LoopType::Yoyo, 3, 1.25f, 7.5f},         {LoopType::Yoyo, 3, 2.25f, 2.5f},
        {LoopType::Yoyo, 2, 2.0f, 0.0f},          {LoopType::Yoyo, 3, 3.0f, 10.0f},
        {LoopType::Incremental, 3, 1.25f, 12.5f}, {LoopType::Incremental, 3, 3.0f, 30.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << int(c.type) << ", " << c.loops << " loops, at " << c.at);
        // Each row gets a fresh value, so one row's end is not the next one's start. At 1.25
        // seconds the second loop is a quarter through: Restart gives 2.5, Yoyo runs back to 10 -
        // 2.5 = 7.5, and Incremental adds to the first loop for 10 + 2.5 = 12.5.
        float value = 0;
        tweens.value(at(value), 10.0f, 1.0f).setEase(Ease::Linear).setLoops(c.loops, c.type);
        advance(c.at);
        EXPECT_FLOAT_EQ(value, c.expected);
        // A row that stops mid-run leaves a live tween writing to this pass's local `value`, so
        // the tween must go before the local does.
        tweens.killAll();
    }
}

TEST_F(TweenLoops, CompletionComesOnceAfterTheLastLoop) {
    float value = 0;
    int completions = 0;
    const auto tween = tweens.value(at(value), 10.0f, 1.0f).setLoops(3).onComplete([&] { ++completions; });
    // 2.875 seconds is inside the third loop, so two loop ends have passed without a callback.
    advance(2.875f);
    EXPECT_EQ(completions, 0);
    advance(0.125f);
    EXPECT_EQ(completions, 1);
    advance(5.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.isAlive());
}

TEST_F(TweenLoops, EndlessLoopsNeverComplete) {
    float value = 0;
    int completions = 0;
    const auto tween = tweens.value(at(value), 10.0f, 0.5f).setEase(Ease::Linear).setLoops(-1).onComplete([&] { ++completions; });
    // This is 200 loops of half a second plus 0.125, a quarter of the next loop, hence 2.5.
    advance(100.125f);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(tween.isPlaying());
    EXPECT_FLOAT_EQ(value, 2.5f);
}

TEST_F(TweenLoops, ZeroLoopsRunsOnce) {
    float value = 0;
    int completions = 0;
    // A count of zero is taken as one loop, so the tween still runs and completes after its one
    // second.
    tweens.value(at(value), 10.0f, 1.0f).setLoops(0).onComplete([&] { ++completions; });
    advance(1.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenLoops, UnknownLoopTypeIsAnOutOfRangeError) {
    float value = 0;
    const auto tween = tweens.value(at(value), 1.0f, 1.0f);
    // The setter itself refuses the value; no update is needed to bring the error out.
    EXPECT_THROW(tween.setLoops(2, LoopType(7)), std::out_of_range);
    EXPECT_THROW(tween.setEase(Ease(99)), std::out_of_range);
}

}  // namespace
