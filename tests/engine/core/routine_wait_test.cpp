// When routines run: the first step inside the starting call, then after one frame, after scaled
// or real seconds, or when a nested routine finishes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core_fixture.hpp"

namespace {

using coretest::countFrames;
using coretest::Host;
using coretest::Recorder;
using Lines = std::vector<std::string>;

// Frames of 1/4 s: every wait below lands exactly on a frame.
class RoutineWait : public coretest::CoreTest {
protected:
    // A step of 0.25 is exact in binary, so four frames add up to exactly one second and the frame
    // counts below need no tolerance.
    RoutineWait() : CoreTest(0.25) {}

    Host& host = object("Host").addComponent<Host>();

    // Frames run until `done` turns true, or -1 within `limit` frames.
    int framesUntil(const bool& done, int limit = 100) {
        // The flag is read again after each frame. The count starts at 1, so a flag that was set
        // before the call still costs one frame and gives 1.
        for (int n = 1; n <= limit; ++n) {
            frames(1);
            if (done) return n;
        }
        return -1;
    }
};

// The wait is copied into the coroutine, but `done` stays a reference, so the caller's flag must
// outlive the routine or the routine must be stopped first.
template <class Wait>
engine::Routine waitOnce(Wait wait, bool& done) {
    co_await wait;
    done = true;
}

TEST_F(RoutineWait, TheFirstStepRunsInsideStartThenOneStepPerFrame) {
    int steps = 0;
    host.startRoutine(countFrames(steps));
    EXPECT_EQ(steps, 1);
    frames(3);
    // One step came from the start and three from the frames: 1 + 3 = 4.
    EXPECT_EQ(steps, 4);
}

// Never ends by itself. It notes before it waits, so the first note is written while startRoutine
// is still running.
engine::Routine noteEachFrame() {
    while (true) {
        coretest::journal().push_back("routine");
        co_await engine::NextFrame{};
    }
}

TEST_F(RoutineWait, ARoutineWaitingAFrameResumesAfterTheUpdatesOfThatFrame) {
    auto& recorder = object("R").addComponent<Recorder>("R");
    frames(1);
    // Drops what the recorder wrote while it was added and during its first frame, so that only
    // the lines from the start of the routine on are compared.
    coretest::takeJournal();
    recorder.startRoutine(noteEachFrame());
    frames(2);
    EXPECT_EQ(coretest::takeJournal(), (Lines{"routine", "R.Update", "routine", "R.Update", "routine"}));
}

struct TimedCase {
    float timeScale;
    int scaledFrames;    // frames until one scaled second has passed; -1: never
    int realtimeFrames;  // frames until one real second has passed
};

TEST_F(RoutineWait, ScaledWaitsFollowTheTimeScaleAndRealTimeWaitsIgnoreIt) {
    // A frame is 0.25 real seconds. At scale 2 it counts 0.5 scaled seconds, so 2 frames make one
    // second; at 0.5 it counts 0.125, so 8 do; at 0 nothing adds up and -1 stays.
    const TimedCase cases[] = {{1.0f, 4, 4}, {2.0f, 2, 4}, {0.5f, 8, 4}, {0.0f, -1, 4}};
    for (const TimedCase& c : cases) {
        SCOPED_TRACE(c.timeScale);
        runtime().time().setTimeScale(c.timeScale);
        bool scaledDone = false;
        bool realDone = false;
        host.startRoutine(waitOnce(engine::WaitForSeconds{1.0f}, scaledDone));
        host.startRoutine(waitOnce(engine::WaitForSecondsRealtime{1.0f}, realDone));
        int scaledFrames = -1;
        int realtimeFrames = -1;
        // 40 frames are five times the longest wait expected, so a result still at -1 means the
        // wait did not end.
        for (int n = 1; n <= 40; ++n) {
            frames(1);
            // The flags stay true once set; the check for a negative count keeps the first frame
            // instead of the last.
            if (scaledDone && scaledFrames < 0) scaledFrames = n;
            if (realDone && realtimeFrames < 0) realtimeFrames = n;
        }
        EXPECT_EQ(scaledFrames, c.scaledFrames);
        EXPECT_EQ(realtimeFrames, c.realtimeFrames);
        // At scale 0 the scaled routine is still waiting and holds a reference to scaledDone,
        // which goes away with this pass of the loop.
        host.stopAllRoutines();
    }
}

TEST_F(RoutineWait, AZeroSecondWaitStillLastsOneFrame) {
    bool done = false;
    host.startRoutine(waitOnce(engine::WaitForSeconds{0.0f}, done));
    EXPECT_FALSE(done);
    EXPECT_EQ(framesUntil(done), 1);
}

TEST_F(RoutineWait, OneWaitObjectServesEveryWaitOnIt) {
    const engine::WaitForSeconds half{0.5f};
    bool first = false;
    bool second = false;
    // The first wait starts before frame 1 and ends in frame 2. The second starts after frame 1
    // and ends in frame 3, one frame later, so each counts from its own start.
    host.startRoutine(waitOnce(half, first));
    frames(1);
    host.startRoutine(waitOnce(half, second));
    EXPECT_EQ(framesUntil(first), 1);
    EXPECT_EQ(framesUntil(second), 1);
}

// The name is taken by value because the coroutine still needs it after it has been suspended.
// With frameWaits at 0 it never suspends and both lines are written in one go.
engine::Routine traced(Lines& trace, std::string name, int frameWaits) {
    trace.push_back(name + " begins");
    for (int i = 0; i < frameWaits; ++i) co_await engine::NextFrame{};
    trace.push_back(name + " ends");
}

// Awaiting the child holds this routine back until the child has ended; the line after it shows in
// which step that happened.
engine::Routine outer(Lines& trace, int childFrameWaits) {
    trace.push_back("outer begins");
    co_await traced(trace, "child", childFrameWaits);
    trace.push_back("outer goes on");
    co_await engine::NextFrame{};
    trace.push_back("outer ends");
}

TEST_F(RoutineWait, ANestedRoutineThatFinishesAtOnceLetsTheOuterOneGoOnInTheSameStep) {
    Lines trace;
    host.startRoutine(outer(trace, 0));
    EXPECT_EQ(trace, (Lines{"outer begins", "child begins", "child ends", "outer goes on"}));
    frames(1);
    EXPECT_EQ(trace.back(), "outer ends");
}

TEST_F(RoutineWait, ANestedRoutineRunsItsFirstStepAtOnceAndTheOuterOneGoesOnInTheFrameItEnds) {
    Lines trace;
    host.startRoutine(outer(trace, 2));
    EXPECT_EQ(trace, (Lines{"outer begins", "child begins"}));
    frames(1);
    // Frame 1 only takes the child from its first wait to its second, so no line is added. Frame 2
    // ends the child, and the outer routine goes on in that same frame.
    EXPECT_EQ(trace.size(), 2u);
    frames(1);
    EXPECT_EQ(trace, (Lines{"outer begins", "child begins", "child ends", "outer goes on"}));
    frames(1);
    EXPECT_EQ(trace.back(), "outer ends");
    EXPECT_EQ(runtime().scheduler().runningCount(), 0u);
}

// Two frames for the child's wait and two for its own, four in all.
engine::Routine nestedTimed(bool& done) {
    co_await waitOnce(engine::WaitForSeconds{0.5f}, done);
    co_await engine::WaitForSecondsRealtime{0.5f};
}

TEST_F(RoutineWait, WaitsInsideNestedRoutinesCountLikeTheirOwn) {
    bool childDone = false;
    const engine::RoutineHandle routine = host.startRoutine(nestedTimed(childDone));
    EXPECT_EQ(framesUntil(childDone), 2);
    frames(1);
    // The second wait begins in frame 2, when the child ends, so the routine still runs after
    // frame 3 and is gone after frame 4.
    EXPECT_TRUE(host.isRoutineRunning(routine));
    frames(1);
    EXPECT_FALSE(host.isRoutineRunning(routine));
}

}  // namespace
