// Callbacks: failures are logged and the frame goes on; callbacks may change tweens freely.

#include <gtest/gtest.h>

#include <stdexcept>

#include "tween_fixture.hpp"

namespace {

using engine::Tween;

// GoogleTest builds a new fixture for each test, so both targets start at 0 and the manager holds
// no tween from an earlier test.
class TweenCallbacks : public reeftest::TweenTest {
protected:
    float a = 0, b = 0;
};

TEST_F(TweenCallbacks, AThrowingCallbackIsLoggedAndTheRestGoesOn) {
    int laterCompletions = 0;
    tweens.value(at(a), 10.0f, 0.5f)
        .setLabel("Panel/PopIn")
        .onStart([] { throw std::runtime_error("start went wrong"); })
        .onComplete([] { throw std::runtime_error("end went wrong"); });
    // Added after the throwing tween and due in the same update, so its completion shows that the
    // exception did not cut that update short.
    tweens.value(at(b), 10.0f, 0.5f).onComplete([&] { ++laterCompletions; });
    advance(0.5f);
    EXPECT_EQ(a, 10.0f);  // a failing start callback does not stop its own tween
    EXPECT_EQ(b, 10.0f);
    EXPECT_EQ(laterCompletions, 1);
    EXPECT_TRUE(logged("start went wrong"));
    EXPECT_TRUE(logged("end went wrong"));
    EXPECT_TRUE(logged("Panel/PopIn"));
    // Finished tweens are removed by default, and a completion callback that throws must not
    // prevent that.
    EXPECT_EQ(tweens.tweenCount(), 0u);
}

TEST_F(TweenCallbacks, NonStandardExceptionsAreLoggedToo) {
    // An int does not derive from std::exception, so only a catch-all handler can stop it from
    // leaving update.
    tweens.value(at(a), 10.0f, 0.25f).onComplete([] { throw 42; });
    advance(0.25f);
    EXPECT_TRUE(logged("non-standard exception"));
}

TEST_F(TweenCallbacks, ATweenMayKillItselfInItsStartCallback) {
    Tween tween;
    // The lambda captures the handle by reference because it is assigned only after onStart
    // returns. The callback runs in the first update, before the first write, so the kill leaves a
    // at 0.
    tween = tweens.value(at(a), 10.0f, 1.0f).onStart([&] { tween.kill(); });
    advance(1.0f);
    EXPECT_EQ(a, 0.0f);
    EXPECT_FALSE(tween.isAlive());
}

TEST_F(TweenCallbacks, ATweenMayRestartItselfOnCompletion) {
    int completions = 0;
    Tween tween;
    // Without setAutoKill(false) the first completion would remove the tween and restart would
    // reach a dead handle. The 2 seconds leave room for three runs of 0.5 s, and the third
    // completion does not restart.
    tween = tweens.value(at(a), 10.0f, 0.5f).setEase(engine::Ease::Linear).setAutoKill(false).onComplete([&] {
        if (++completions < 3) tween.restart();
    });
    advance(2.0f);
    EXPECT_EQ(completions, 3);
    EXPECT_TRUE(tween.isComplete());
}

TEST_F(TweenCallbacks, ACallbackMayReplaceItself) {
    int first = 0, second = 0;
    Tween tween;
    tween = tweens.value(at(a), 10.0f, 0.25f).setAutoKill(false).onComplete([&] {
        ++first;
        // This assignment replaces the very function that is running, so its closure has to
        // outlive the call. The new lambda refers to the test's own counter, not to the old
        // closure.
        tween.onComplete([&] { ++second; });
    });
    advance(0.25f);
    tween.restart();
    advance(0.25f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(TweenCallbacks, TweensMadeInACallbackFirstMoveInTheNextUpdate) {
    Tween made;
    tweens.value(at(a), 10.0f, 0.125f).onComplete([&] {
        made = tweens.value(at(b), 10.0f, 1.0f).setEase(engine::Ease::Linear);
        // These tweens also target b but are killed before any step, so they write nothing. Adding
        // them during an update means no reference into the pool may be held across a callback.
        for (int i = 0; i < 40; ++i) tweens.value(at(b), 1.0f, 1.0f).kill();  // the pool may grow meanwhile
    });
    tweens.update(kStep, kStep);
    EXPECT_TRUE(made.isAlive());
    EXPECT_EQ(b, 0.0f);
    tweens.update(kStep, kStep);
    // One step of 0.125 s out of 1 s gives 10 * 0.125 = 1.25; a step taken in the creating update
    // as well would give 2.5.
    EXPECT_FLOAT_EQ(b, 1.25f);
}

TEST_F(TweenCallbacks, ATweenWhoseTargetIsGoneIsKilledQuietly) {
    bool alive = true;
    int calls = 0;
    // The accessor's third function reports whether the target still exists. Once it returns
    // false, the tween must end without calling the setter or onComplete.
    const Tween tween = tweens
                            .value(engine::Accessor<float>{[&] { return a; }, [&](float v) { a = v; }, [&] { return alive; }},
                                   10.0f, 1.0f)
                            .onComplete([&] { ++calls; });
    advance(0.5f);
    const float reached = a;
    alive = false;
    advance(1.0f);
    EXPECT_EQ(a, reached);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(tween.isAlive());
}

TEST_F(TweenCallbacks, UpdateCalledFromACallbackDoesNothing) {
    // Had the nested call run, its 10 seconds would have carried b to 10. Only the outer step may
    // count, which leaves b at 1.25.
    tweens.value(at(a), 10.0f, 0.25f).setEase(engine::Ease::Linear).onStart([&] { tweens.update(10.0f, 10.0f); });
    tweens.value(at(b), 10.0f, 1.0f).setEase(engine::Ease::Linear);
    tweens.update(kStep, kStep);
    EXPECT_FLOAT_EQ(b, 1.25f);
}

}  // namespace
