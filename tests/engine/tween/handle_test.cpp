// Handles to killed, finished or never-made tweens and sequences do nothing.

#include <gtest/gtest.h>

#include "tween_fixture.hpp"

namespace {

using engine::Tween;
using engine::TweenSequence;

// The useEverything helpers call the whole interface of a handle that should be dead. Their
// callbacks share one counter, so a callback that was wrongly stored and later run shows up there.
class TweenHandles : public reeftest::TweenTest {
protected:
    float value = 0;
    int callbacks = 0;

    // Everything a handle can be asked to do.
    void useEverything(const Tween& tween) {
        // Chaining requires each setter to return a usable handle even when there is no tween
        // behind it.
        tween.setDelay(1).setEase(engine::Ease::InBack).setLoops(3).setAutoKill(false).setUnscaledTime(true);
        tween.onStart([this] { ++callbacks; }).onComplete([this] { ++callbacks; }).setLabel("dead");
        tween.play();
        tween.pause();
        tween.restart();
        tween.kill();
    }
    // The sequence is expected to be dead while the tween may be alive, which tests that append
    // leaves a live tween alone.
    void useEverything(const TweenSequence& sequence, const Tween& tween) {
        sequence.append(tween).setDelay(1).setAutoKill(false).onComplete([this] { ++callbacks; });
        sequence.play();
        sequence.pause();
        sequence.restart();
        sequence.kill();
    }
};

TEST_F(TweenHandles, AKilledTweensHandleDoesNothing) {
    const Tween tween = tweens.value(at(value), 10.0f, 1.0f);
    tween.kill();
    useEverything(tween);
    advance(2.0f);
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(tween.isAlive());
    EXPECT_FALSE(tween.isPlaying());
    EXPECT_FALSE(tween.isComplete());
    // A dead handle answers 0 instead of the 1 second its tween was made with.
    EXPECT_EQ(tween.duration(), 0.0f);
}

TEST_F(TweenHandles, AFinishedAndKilledTweensHandleDoesNotTouchTheTweenInItsSlot) {
    const Tween old = tweens.value(at(value), 10.0f, 0.5f);
    advance(0.5f);
    ASSERT_FALSE(old.isAlive());
    float other = 0;
    const Tween reused = tweens.value(at(other), 10.0f, 1.0f).setEase(engine::Ease::Linear);
    useEverything(old);
    EXPECT_TRUE(reused.isAlive());
    // Handles must differ even when both tweens used the same slot, so the slot alone cannot
    // identify a tween.
    EXPECT_FALSE(old == reused);
    advance(0.5f);
    // Half of a linear second gives 5. A delay, ease, pause or kill that leaked through the old
    // handle would give another value.
    EXPECT_FLOAT_EQ(other, 5.0f);
    EXPECT_EQ(callbacks, 0);
}

TEST_F(TweenHandles, EmptyHandlesDoNothing) {
    // A default-constructed handle was never given out by a manager, so these calls must work
    // without one.
    useEverything(Tween{});
    useEverything(TweenSequence{}, Tween{});
    EXPECT_FALSE(Tween{}.isAlive());
    EXPECT_EQ(TweenSequence{}.length(), 0.0);
    EXPECT_EQ(callbacks, 0);
}

TEST_F(TweenHandles, AFinishedSequencesHandleDoesNothing) {
    const TweenSequence sequence = tweens.sequence().append(tweens.value(at(value), 10.0f, 0.25f));
    advance(0.25f);
    ASSERT_FALSE(sequence.isAlive());
    float other = 0;
    const Tween fresh = tweens.value(at(other), 10.0f, 1.0f);
    useEverything(sequence, fresh);
    // A dead sequence must refuse the tween; taking it in would leave it waiting for a parent that
    // never runs.
    EXPECT_FALSE(fresh.inSequence());
    EXPECT_TRUE(fresh.isAlive());
    EXPECT_EQ(callbacks, 0);
}

}  // namespace
