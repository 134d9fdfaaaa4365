// Sequences: appended tweens one after another, their delays as gaps.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tween_fixture.hpp"

namespace {

using engine::Ease;
using engine::Tween;
using engine::TweenSequence;

class TweenSequences : public reeftest::TweenTest {
protected:
    float a = 0, b = 0, c = 0;
    // Test clock that the callbacks read. It counts on through a restart, so times after one are
    // measured from the start of the test.
    double now = 0;
    std::vector<std::string> events;

    // The name is captured by value because the callbacks run long after this call has returned.
    // The clock is read through `this` when they fire.
    Tween traced(float& value, const std::string& name, float duration, float delay = 0) {
        return tweens.value(at(value), 10.0f, duration)
            .setEase(Ease::Linear)
            .setDelay(delay)
            .onStart([this, name] { events.push_back(name + " starts at " + std::to_string(now)); })
            .onComplete([this, name] { events.push_back(name + " ends at " + std::to_string(now)); });
    }

    void run(float seconds) {
        // The step count is cut to a whole number, so pass multiples of kStep: 1.25 seconds gives
        // ten steps of 0.125.
        for (int i = 0, n = int(seconds / kStep); i < n; ++i) {
            // The clock moves before the update, so a callback sees the time at the end of its
            // step. That is why a tween without delay is logged as starting at 0.125 and not at 0.
            now += kStep;
            tweens.update(kStep, kStep);
        }
    }

    // Builds the expected log line with the same std::to_string as the callbacks. Multiples of
    // 0.125 are exact in binary, so the texts can be compared directly. This overload would hide
    // the fixture's own `at`, hence the using declaration after it.
    static std::string at(const char* name, const char* what, double time) {
        return std::string(name) + " " + what + " at " + std::to_string(time);
    }
    using TweenTest::at;
};

TEST_F(TweenSequences, PlaysAppendedTweensStrictlyOneAfterAnotherWithDelaysAsGaps) {
    const TweenSequence sequence = tweens.sequence()
                                       .append(traced(a, "a", 1.0f))
                                       .append(traced(b, "b", 1.0f, 0.5f))
                                       .append(traced(c, "c", 0.5f))
                                       .onComplete([this] { events.push_back("sequence ends at " + std::to_string(now)); });
    // 1 for a, 0.5 + 1 for b with its gap, and 0.5 for c.
    EXPECT_DOUBLE_EQ(sequence.length(), 3.0);
    run(1.25f);
    EXPECT_EQ(b, 0.0f);  // b no longer plays by itself
    // At 1.75 seconds b is 0.25 into its run, which began at 1.5 after a's end and the gap.
    run(0.5f);
    EXPECT_FLOAT_EQ(b, 2.5f);
    EXPECT_EQ(c, 0.0f);
    run(1.25f);
    // c has no delay, so it starts in the very update that ends b, and the sequence reports its
    // end after its last child.
    const std::vector<std::string> expected = {
        at("a", "starts", 0.125), at("a", "ends", 1.0),   at("b", "starts", 1.5),       at("b", "ends", 2.5),
        at("c", "starts", 2.5),   at("c", "ends", 3.0),   at("sequence", "ends", 3.0),
    };
    EXPECT_EQ(events, expected);
    EXPECT_FALSE(sequence.isAlive());
}

TEST_F(TweenSequences, TimeLeftOverByOneTweenGoesToTheNext) {
    tweens.sequence().append(traced(a, "a", 0.2f)).append(traced(b, "b", 1.0f));
    // a ends at 0.2, inside the second step. The remaining 0.05 seconds move b by 0.5 in that same
    // update.
    run(0.25f);
    EXPECT_EQ(a, 10.0f);
    EXPECT_FLOAT_EQ(b, 0.5f);
}

TEST_F(TweenSequences, ChildrenKeepTheirFiniteLoopsAndPlayEndlessOnesOnce) {
    const Tween yoyo = traced(a, "a", 0.5f).setLoops(2, engine::LoopType::Yoyo);
    const Tween endless = traced(b, "b", 0.5f).setLoops(-1);
    const TweenSequence sequence = tweens.sequence().append(yoyo).append(endless).append(traced(c, "c", 0.5f));
    // Two yoyo loops take 1.0, the endless child counts as a single 0.5, and c adds 0.5.
    EXPECT_DOUBLE_EQ(sequence.length(), 2.0);
    run(1.0f);
    EXPECT_EQ(a, 0.0f);  // two yoyo loops end back at the start
    run(1.0f);
    EXPECT_EQ(b, 10.0f);
    EXPECT_EQ(c, 10.0f);
    EXPECT_FALSE(sequence.isAlive());
    EXPECT_FALSE(endless.isAlive());  // children die with their sequence
}

TEST_F(TweenSequences, RestartRewindsEveryChildAndWaitsTheDelayAgain) {
    int completions = 0;
    const TweenSequence sequence = tweens.sequence()
                                       .append(traced(a, "a", 0.5f))
                                       .append(traced(b, "b", 0.5f))
                                       .setDelay(0.25f)
                                       .setAutoKill(false)
                                       .onComplete([&] { ++completions; });
    // The sequence's delay and both children take 0.25 + 0.5 + 0.5 = 1.25 seconds, so this ends
    // exactly on completion. With auto-kill off the sequence stays there to be restarted.
    run(1.25f);
    ASSERT_TRUE(sequence.isComplete());
    events.clear();
    sequence.restart();
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(b, 0.0f);
    run(0.125f);
    EXPECT_TRUE(events.empty());
    // The clock stood at 1.25 on restart, so after the quarter-second delay a starts at 1.5.
    run(1.125f);
    EXPECT_EQ(events.front(), at("a", "starts", 1.5));
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(sequence.isAlive());
}

TEST_F(TweenSequences, TheSequenceControlsItsChildren) {
    const Tween child = traced(a, "a", 1.0f);
    const TweenSequence sequence = tweens.sequence().append(child);
    EXPECT_TRUE(child.inSequence());
    // Once a tween is in a sequence these calls have no effect on it: a still reaches 5 after half
    // a second.
    child.pause();
    child.kill();
    child.setDelay(5.0f);
    run(0.5f);
    EXPECT_FLOAT_EQ(a, 5.0f);
    sequence.pause();
    run(0.5f);
    EXPECT_FLOAT_EQ(a, 5.0f);
    sequence.kill();
    EXPECT_FALSE(child.isAlive());
    EXPECT_EQ(events.size(), 1u);  // killing completes nothing
}

TEST_F(TweenSequences, ATweenJoinsOneSequenceOnly) {
    const Tween child = traced(a, "a", 1.0f);
    const TweenSequence first = tweens.sequence().append(child);
    // Both appends are ignored without an error, since the child already belongs to `first`.
    const TweenSequence second = tweens.sequence().append(child).append(child);
    EXPECT_EQ(first.childCount(), 1u);
    EXPECT_EQ(second.childCount(), 0u);
}

TEST_F(TweenSequences, AnEmptySequenceCompletesOnItsFirstUpdate) {
    int completions = 0;
    tweens.sequence().onComplete([&] { ++completions; });
    // With no length to play, one step is enough to complete the sequence and, by auto-kill, to
    // remove it.
    run(kStep);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens.sequenceCount(), 0u);
}

}  // namespace
