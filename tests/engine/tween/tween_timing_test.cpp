// Delay, duration, pause, play, restart, kill and auto-kill of single tweens.

#include <gtest/gtest.h>

#include "tween_fixture.hpp"

namespace {

using engine::Ease;
using engine::Tween;

class TweenTiming : public reeftest::TweenTest {
protected:
    float value = 0;
    int starts = 0;
    int completions = 0;

    // 0 to 10 in one second, linearly, after half a second.
    Tween delayedTween() {
        // With this delay the value is 10 * (t - 0.5) between 0.5 and 1.5 seconds, which is where
        // the numbers in the tests come from: 5 at one second, done at 1.5.
        return tweens.value(at(value), 10.0f, 1.0f)
            .setDelay(0.5f)
            .setEase(Ease::Linear)
            .onStart([this] { ++starts; })
            .onComplete([this] { ++completions; });
    }
};

TEST_F(TweenTiming, WaitsItsDelayThenRunsItsDuration) {
    const Tween tween = delayedTween();
    advance(0.375f);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(value, 0.0f);
    // The delay ends at exactly 0.5 seconds, and the start callback belongs to that step, not to
    // the next one.
    advance(0.125f);
    EXPECT_EQ(starts, 1);
    advance(0.5f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    advance(0.375f);
    EXPECT_EQ(completions, 0);
    advance(0.125f);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(tween.isAlive());  // auto-kill is on by default
}

TEST_F(TweenTiming, ReadsItsStartValueWhenItStartsNotWhenMade) {
    delayedTween();
    // Changed during the delay, before the tween has read its start. A start captured at creation
    // would give 5 below instead of 6.
    value = 2;
    advance(1.0f);
    EXPECT_FLOAT_EQ(value, 6.0f);  // halfway from 2 to 10
}

TEST_F(TweenTiming, ABigStepLandsExactlyOnTheTargetAndCompletesOnce) {
    delayedTween();
    // One update covers the delay, the whole run and more, yet both callbacks must fire, and the
    // value must not pass the target.
    tweens.update(10.0f, 10.0f);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTiming, PauseHoldsTheValueAndPlayResumes) {
    const Tween tween = delayedTween();
    advance(1.0f);
    tween.pause();
    EXPECT_FALSE(tween.isPlaying());
    // Long enough to finish the run twice over if the pause did not hold.
    advance(3.0f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_EQ(completions, 0);
    tween.play();
    advance(0.5f);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTiming, PausedDuringItsDelayTheDelayWaitsToo) {
    const Tween tween = delayedTween();
    advance(0.25f);
    tween.pause();
    advance(2.0f);
    tween.play();
    // 0.25 of the delay was used before the pause, so this brings it to 0.375 and the next step to
    // the full 0.5.
    advance(0.125f);
    EXPECT_EQ(starts, 0);
    advance(0.125f);
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenTiming, RestartGoesBackToTheStartAndWaitsTheDelayAgain) {
    const Tween tween = delayedTween();
    advance(1.0f);
    tween.restart();
    EXPECT_EQ(value, 0.0f);  // the captured start is written at once
    advance(0.375f);
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(starts, 1);
    advance(0.125f);
    EXPECT_EQ(starts, 2);  // the start callback runs again for the new run
    advance(1.0f);
    EXPECT_EQ(value, 10.0f);
    // One completion, because the first run was cut off halfway by the restart.
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTiming, KillStopsWithoutCompleting) {
    const Tween tween = delayedTween();
    advance(1.0f);
    tween.kill();
    EXPECT_FALSE(tween.isAlive());
    // A marker: if the killed tween still wrote, 42 would be overwritten.
    value = 42;
    advance(2.0f);
    EXPECT_EQ(value, 42.0f);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tweens.tweenCount(), 0u);
}

TEST_F(TweenTiming, WithAutoKillOffACompletedTweenIsKeptAndRestartable) {
    const Tween tween = delayedTween().setAutoKill(false);
    advance(2.0f);
    ASSERT_TRUE(tween.isAlive());
    EXPECT_TRUE(tween.isComplete());
    EXPECT_FALSE(tween.isPlaying());
    tween.play();  // play does not rerun a completed tween
    // Moves the value off the target, so that a rerun would show. The restart below goes back to
    // the captured 0, not to this 3.
    value = 3;
    advance(1.0f);
    EXPECT_EQ(value, 3.0f);
    tween.restart();
    EXPECT_EQ(value, 0.0f);
    advance(1.5f);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(starts, 2);
}

TEST_F(TweenTiming, UnscaledTweensFollowRealTime) {
    float scaledValue = 0, realValue = 0;
    tweens.value(at(scaledValue), 1.0f, 1.0f).setEase(Ease::Linear);
    tweens.value(at(realValue), 1.0f, 1.0f).setEase(Ease::Linear).setUnscaledTime(true);
    // The first argument is scaled time and the second real time. Four steps make 0.5 real seconds
    // and no scaled ones.
    for (int i = 0; i < 4; ++i) tweens.update(0.0f, 0.125f);  // time scale 0
    EXPECT_EQ(scaledValue, 0.0f);
    EXPECT_FLOAT_EQ(realValue, 0.5f);
}

TEST_F(TweenTiming, ChangingTheDelayMidRunKeepsTheRunWhereItIs) {
    const Tween tween = delayedTween().setAutoKill(false);
    advance(1.0f);
    // The run has already started, so the new delay does not send it back to waiting: a further
    // 0.25 seconds takes it from 5 to 7.5. The delay counts from the next restart, when the start
    // comes after 2.0 seconds.
    tween.setDelay(2.0f);
    advance(0.25f);
    EXPECT_FLOAT_EQ(value, 7.5f);
    advance(0.25f);
    tween.restart();
    advance(1.875f);
    EXPECT_EQ(starts, 1);
    advance(0.125f);
    EXPECT_EQ(starts, 2);
}

TEST_F(TweenTiming, NegativeTimesCountAsNothing) {
    const Tween tween = tweens.value(at(value), 10.0f, -1.0f).setDelay(-3.0f);
    // A negative step does not run time backwards, but it is still an update, and that is enough
    // to finish a tween without length.
    tweens.update(-1.0f, -1.0f);
    EXPECT_EQ(value, 10.0f);  // no length: done on its first update
    EXPECT_FALSE(tween.isAlive());
}

}  // namespace
