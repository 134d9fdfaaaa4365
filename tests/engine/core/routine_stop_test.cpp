// How routines end: stopped by handle (with what they await), stopped from inside their own step,
// ended by an exception, or ended with the component that owns them.

#include <gtest/gtest.h>

#include <stdexcept>

#include "core_fixture.hpp"
#include "engine/core/event.hpp"

namespace {

using coretest::Host;

// Frames of 1/4 s.
class RoutineStop : public coretest::CoreTest {
protected:
    // Short round frames keep the sums simple: a speed of 4 units per second gives 4 * 0.25 = 1
    // unit per frame.
    RoutineStop() : CoreTest(0.25) {}
    Host& host = object("Host").addComponent<Host>();
    // For routines that outlive the test body.
    int steps = 0;
    bool released = false;
};

// Sets its flag when the frame holding it is destroyed.
struct FrameSentinel {
    bool* released;
    // Runs whichever way the routine's frame goes: by finishing, by being stopped or by an
    // exception.
    ~FrameSentinel() { *released = true; }
};

// Keeps references to the caller's variables in its frame, so they must live as long as the
// routine does.
engine::Routine countFrames(int& steps, bool& released) {
    FrameSentinel sentinel{&released};
    while (true) {
        ++steps;
        co_await engine::NextFrame{};
    }
}

engine::Routine awaitForever(int& outerSteps, bool& outerReleased, int& childSteps, bool& childReleased) {
    FrameSentinel sentinel{&outerReleased};
    ++outerSteps;
    // The awaited routine loops without end, so the line after this is not reached and outerSteps
    // stays at 1.
    co_await countFrames(childSteps, childReleased);
    ++outerSteps;
}

TEST_F(RoutineStop, StoppingByHandleEndsTheRoutineAndTheOneItAwaits) {
    int outerSteps = 0, childSteps = 0;
    bool outerReleased = false, childReleased = false;
    const auto routine = host.startRoutine(awaitForever(outerSteps, outerReleased, childSteps, childReleased));
    frames(2);
    // The child takes its first step inside startRoutine, together with the outer one, and two
    // more in the frames.
    ASSERT_EQ(childSteps, 3);

    host.stopRoutine(routine);
    // Both frames are destroyed inside stopRoutine, before any further frame runs.
    EXPECT_TRUE(outerReleased);
    EXPECT_TRUE(childReleased);
    EXPECT_FALSE(host.isRoutineRunning(routine));
    frames(2);
    EXPECT_EQ(outerSteps, 1);
    EXPECT_EQ(childSteps, 3);
    host.stopRoutine(routine);  // again: nothing happens
    EXPECT_EQ(runtime().scheduler().runningCount(), 0u);
}

engine::Routine finishAtOnce() { co_return; }

TEST_F(RoutineStop, StoppingAFinishedRoutineNeverTouchesALaterOneInItsPlace) {
    const auto finished = host.startRoutine(finishAtOnce());
    EXPECT_FALSE(host.isRoutineRunning(finished));
    const auto later = host.startRoutine(countFrames(steps, released));
    // The handle is out of date by now and must not match the routine started after it.
    host.stopRoutine(finished);
    frames(1);
    EXPECT_TRUE(host.isRoutineRunning(later));
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(bool(finished));  // a handle stays a handle, to stop forever
}

// Stops itself in the middle of its second step and goes on to the end of that step.
class SelfStopper : public engine::Component {
public:
    // Assigned once startRoutine returns. The first step runs before that, which is why run()
    // waits a frame before it uses the handle.
    engine::RoutineHandle handle;
    int stepsAfterStop = 0;
    bool releasedDuringStep = false;
    bool released = false;

    engine::Routine run() {
        FrameSentinel sentinel{&released};
        co_await engine::NextFrame{};
        stopRoutine(handle);
        // Must still be false: the step goes on using its own frame, so stopRoutine may not
        // destroy that frame underneath it.
        releasedDuringStep = released;
        ++stepsAfterStop;
        // The stopped routine gives up control here and is released; the line below does not run.
        co_await engine::NextFrame{};
        ++stepsAfterStop;
    }
};

TEST_F(RoutineStop, ARoutineStoppedInsideItsOwnStepFinishesThatStepAndIsNeverResumed) {
    auto& stopper = object("Stopper").addComponent<SelfStopper>();
    stopper.handle = stopper.startRoutine(stopper.run());
    frames(1);
    EXPECT_EQ(stopper.stepsAfterStop, 1);
    EXPECT_FALSE(stopper.releasedDuringStep);
    EXPECT_TRUE(stopper.released);
    EXPECT_FALSE(stopper.isRoutineRunning(stopper.handle));
    frames(3);
    EXPECT_EQ(stopper.stepsAfterStop, 1);
}

// Moves left each frame; at the mark it tells its listeners, which may place it again.
class Mover : public engine::Component {
public:
    engine::Event<Mover&> markPassed;
    float x = 0;
    float mark = 0;
    float speed = 4;  // units per second
    int movements = 0;
    int resumedAfterReport = 0;

    void move() {
        // Ends the earlier movement first, as two running at once would both subtract from x.
        stopRoutine(moveCo_);
        // The handle is passed in rather than assigned from a result. The first step may raise
        // markPassed, and a listener may call move() again before this call returns; a plain
        // assignment would then put the older movement's handle over the newer one.
        startRoutine(moveCo_, movement());
    }
    void stop() { stopRoutine(moveCo_); }
    void placeAt(float position) {
        // Also called by a listener in the middle of the movement's own step; that step then runs
        // on to its next co_await and is not resumed.
        stopRoutine(moveCo_);
        x = position;
        move();
    }
    bool isMoving() const { return isRoutineRunning(moveCo_); }

private:
    engine::Routine movement() {
        ++movements;
        while (true) {
            // Tested before moving, so a mover that starts at or past the mark reports in its
            // first step without going further.
            if (x <= mark) {
                markPassed.raise(*this);
                co_await engine::NextFrame{};  // reached only if nobody restarted the movement
                ++resumedAfterReport;
                co_return;
            }
            x -= speed * runtime().time().deltaTime();
            co_await engine::NextFrame{};
        }
    }

    engine::RoutineHandle moveCo_;
};

struct Recycler {
    int reports = 0;
    void recycle(Mover& mover) {
        ++reports;
        mover.placeAt(3);
    }
};

class MoverRestart : public RoutineStop {
protected:
    // The members are ready before this body runs, so the address of recycler is valid here.
    MoverRestart() { mover.markPassed += engine::Delegate<Mover&>::bind<&Recycler::recycle>(&recycler); }
    Mover& mover = object("Obstacle").addComponent<Mover>();
    Recycler recycler;
};

TEST_F(MoverRestart, AListenerThatPlacesTheMoverAgainLeavesExactlyTheNewMovementRunning) {
    mover.x = 2;
    // No frame has run yet, so the first step subtracts nothing and x is still 2 when this
    // returns.
    mover.move();
    frames(3);  // x: 2, 1, 0, then the report on the third frame
    EXPECT_EQ(recycler.reports, 1);
    EXPECT_EQ(mover.movements, 2);
    // On the third frame the listener sets x to 3 and the new movement takes off 1 within the same
    // frame.
    EXPECT_FLOAT_EQ(mover.x, 2);  // placed at 3; the new movement's first step already ran
    EXPECT_TRUE(mover.isMoving());
    EXPECT_EQ(runtime().scheduler().runningCount(), 1u);

    // A round takes three frames: x goes to 1, then 0, then the report puts it back to 2. Six
    // frames make two rounds, so reports rise from 1 to 3 and movements from 2 to 4.
    frames(6);
    EXPECT_EQ(recycler.reports, 3);
    EXPECT_EQ(mover.movements, 4);
    EXPECT_EQ(runtime().scheduler().runningCount(), 1u);
    EXPECT_EQ(mover.resumedAfterReport, 0);
}

TEST_F(MoverRestart, ARestartFromTheFirstStepLeavesTheHandleOnTheNewMovement) {
    mover.x = -1;  // already past the mark: the first step reports at once, inside move()
    mover.move();
    EXPECT_EQ(recycler.reports, 1);
    EXPECT_TRUE(mover.isMoving());
    // If the handle still named the first movement, this would stop nothing and the second would
    // go on running.
    mover.stop();
    EXPECT_FALSE(mover.isMoving());
    EXPECT_EQ(runtime().scheduler().runningCount(), 0u);
}

TEST_F(MoverRestart, WithoutARestartTheMoverStaysAtTheMarkAndItsMovementEnds) {
    // A delegate built anew from the same function and object equals the one added, so it removes
    // it.
    mover.markPassed -= engine::Delegate<Mover&>::bind<&Recycler::recycle>(&recycler);
    mover.x = 1;
    mover.move();
    // x reaches 0 on the first frame, the report comes on the second, the movement resumes and
    // ends on the third, and the fourth changes nothing.
    frames(4);
    EXPECT_FLOAT_EQ(mover.x, 0);
    EXPECT_FALSE(mover.isMoving());
    EXPECT_EQ(mover.resumedAfterReport, 1);
    EXPECT_EQ(runtime().scheduler().runningCount(), 0u);
}

engine::Routine throwOnSecondStep(int& steps) {
    // Runs inside startRoutine, while the throw comes in the first frame after it.
    ++steps;
    co_await engine::NextFrame{};
    ++steps;
    throw std::runtime_error("lost the thread");
}

TEST_F(RoutineStop, AnExceptionEndsOnlyItsOwnRoutineAndIsLoggedWithTheOwner) {
    int throwingSteps = 0;
    const auto throwing = host.startRoutine(throwOnSecondStep(throwingSteps));
    const auto steady = host.startRoutine(countFrames(steps, released));
    frames(3);
    EXPECT_EQ(throwingSteps, 2);
    EXPECT_FALSE(host.isRoutineRunning(throwing));
    EXPECT_TRUE(host.isRoutineRunning(steady));
    // One step at the start and three from the frames: the steady routine missed none.
    EXPECT_EQ(steps, 4);
    EXPECT_TRUE(logged("Exception in a routine of Host/"));
    EXPECT_TRUE(logged("lost the thread"));
}

engine::Routine awaitThrowing(int& steps, bool& released) {
    FrameSentinel sentinel{&released};
    co_await throwOnSecondStep(steps);
    // Would bring steps to 3, but the nested exception ends this routine at the co_await.
    ++steps;
}

TEST_F(RoutineStop, AnExceptionInANestedRoutineEndsTheOuterOneToo) {
    const auto routine = host.startRoutine(awaitThrowing(steps, released));
    frames(2);
    EXPECT_EQ(steps, 2);
    // The outer routine's frame is gone as well, not just left suspended.
    EXPECT_TRUE(released);
    EXPECT_FALSE(host.isRoutineRunning(routine));
    EXPECT_TRUE(logged("lost the thread"));
}

enum class Ending { DestroyComponent, DestroyObject, Deactivate };

TEST_F(RoutineStop, RoutinesEndWithTheirOwnerDestroyedOrDeactivated) {
    for (Ending ending : {Ending::DestroyComponent, Ending::DestroyObject, Ending::Deactivate}) {
        SCOPED_TRACE(int(ending));
        auto& o = object("Owner");
        auto& owner = o.addComponent<Host>();
        // The variables are shared by the passes. The previous routine has already been released,
        // so it cannot change them after this reset.
        steps = 0;
        released = false;
        owner.startRoutine(countFrames(steps, released));
        frames(1);
        switch (ending) {
            case Ending::DestroyComponent: runtime().destroy(owner); break;
            case Ending::DestroyObject: runtime().destroy(o); break;
            case Ending::Deactivate: o.setActive(false); break;
        }
        // Checked with no frame in between: whichever ending it is, the routine is released inside
        // the call.
        EXPECT_TRUE(released);
        frames(2);
        // One step at the start and one from the frame before the ending; the two later frames add
        // none.
        EXPECT_EQ(steps, 2);
    }
}

// Destroys its own object in the middle of a step, then keeps using itself until the step ends.
class SelfDestroyer : public engine::Component {
public:
    int steps = 0;
    engine::Routine run() {
        co_await engine::NextFrame{};
        runtime().destroy(gameObject());
        // Writes to the component after its destruction, which works because its memory lasts
        // until the end of the frame.
        ++steps;
        co_await engine::NextFrame{};
        ++steps;
    }
};

TEST_F(RoutineStop, AnOwnerDestroyedFromItsOwnRoutineLetsTheStepFinishAndNeverResumesIt) {
    auto& destroyer = object("Destroyer").addComponent<SelfDestroyer>();
    const engine::Ref<SelfDestroyer> ref(destroyer);
    destroyer.startRoutine(destroyer.run());
    frames(1);
    EXPECT_FALSE(ref);
    // The component has been freed by now, so the test relies on the Ref and the scheduler's count
    // and does not read steps.
    frames(2);
    EXPECT_EQ(runtime().scheduler().runningCount(), 0u);
}

}  // namespace
