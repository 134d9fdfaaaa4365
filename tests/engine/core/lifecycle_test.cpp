// The order of lifecycle calls: at scene start, on activation, for copies made at run time, and
// what deactivating an object or disabling one component does to ticks and routines.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core_fixture.hpp"

namespace {

using coretest::countFrames;
using coretest::Host;
using coretest::Recorder;
using coretest::takeJournal;
using Lines = std::vector<std::string>;

// Compares the journal of Recorder components with the exact order of calls expected. Awake and
// OnEnable run inside the call that brings a component to life, be it startScene, bringToLife,
// setActive, addComponent in a running scene or instantiate; Start and Update wait for a frame.
// The journal is therefore read once after such a call and again after frames have run. Routine
// tests count steps instead, where the first step runs inside startRoutine and each later frame
// adds one.
class Lifecycle : public coretest::CoreTest {};

// A: one component; B with child C; D: two components.
void buildScene(engine::Scene& scene) {
    scene.createObject("A").addComponent<Recorder>("A");
    auto& b = scene.createObject("B");
    b.addComponent<Recorder>("B");
    // Made before D, and as a child of B it comes right after B in the scene order.
    scene.createObject("C", &b).addComponent<Recorder>("C");
    auto& d = scene.createObject("D");
    d.addComponent<Recorder>("D1");
    d.addComponent<Recorder>("D2");
}

// Awake and OnEnable alternate: a component is enabled before the next one wakes, so an Awake
// cannot count on components further down being awake.
const Lines kAwakeAndEnableInSceneOrder = {"A.Awake", "A.OnEnable", "B.Awake",  "B.OnEnable",  "C.Awake",
                                           "C.OnEnable", "D1.Awake", "D1.OnEnable", "D2.Awake", "D2.OnEnable"};
// The Starts are finished before the first Update, across objects as well.
const Lines kFirstFrame = {"A.Start",  "B.Start",  "C.Start",  "D1.Start",  "D2.Start",
                           "A.Update", "B.Update", "C.Update", "D1.Update", "D2.Update"};

TEST_F(Lifecycle, ASceneBuiltBeforeItStartsComesToLifeInSceneOrderAndStartsOnlyAfterAllAreEnabled) {
    engine::Scene& level = runtime().createScene("Level");
    buildScene(level);
    // Frames pass over a scene that has not been started.
    frames(1);
    EXPECT_EQ(takeJournal(), Lines{});
    runtime().startScene(level);
    EXPECT_EQ(takeJournal(), kAwakeAndEnableInSceneOrder);
    frames(1);
    EXPECT_EQ(takeJournal(), kFirstFrame);
}

TEST_F(Lifecycle, ATreeBuiltUnderAHoldInARunningSceneComesToLifeWhenBroughtToLife) {
    {
        // Holds until the end of this block. The scene is already running, so without it
        // addComponent would call Awake at once.
        engine::Runtime::LifecycleHold hold(runtime());
        buildScene(scene());
        scene().forEachObject([this](engine::SceneObject& o) {
            if (!o.parent()) runtime().bringToLife(o);  // refused while held
        });
        EXPECT_EQ(takeJournal(), Lines{});
    }
    scene().forEachObject([this](engine::SceneObject& o) {
        // Roots are enough, since bringToLife takes the whole tree below them: C wakes through B.
        if (!o.parent()) runtime().bringToLife(o);
    });
    EXPECT_EQ(takeJournal(), kAwakeAndEnableInSceneOrder);
    frames(1);
    EXPECT_EQ(takeJournal(), kFirstFrame);
}

// Makes another object in its Awake, as a loading component may.
class Spawner : public engine::Component {
protected:
    void Awake() override {
        journal("Spawner.Awake");
        // The scene is running by now, so the new component goes through Awake and OnEnable before
        // this call returns, and so before the Spawner's own enabling.
        gameObject().scene().createObject("Spawned").addComponent<Recorder>("Spawned");
    }
    void Start() override { journal("Spawner.Start"); }

private:
    static void journal(std::string line) { coretest::journal().push_back(std::move(line)); }
};

TEST_F(Lifecycle, ComponentsMadeDuringAwakeAlsoWaitForEveryEnableBeforeAnyStart) {
    engine::Scene& level = runtime().createScene("Level");
    level.createObject("S").addComponent<Spawner>();
    level.createObject("Z").addComponent<Recorder>("Z");
    runtime().startScene(level);
    frames(1);
    // Starts follow the order of enabling: the spawned component was enabled inside the Awake.
    EXPECT_EQ(takeJournal(), (Lines{"Spawner.Awake", "Spawned.Awake", "Spawned.OnEnable", "Z.Awake", "Z.OnEnable",
                                    "Spawned.Start", "Spawner.Start", "Z.Start", "Spawned.Update", "Z.Update"}));
}

TEST_F(Lifecycle, AnObjectInactiveAtLoadIsAwokenWhenFirstActivatedAndOnlyOnce) {
    engine::Scene& level = runtime().createScene("Level");
    auto& e = level.createObject("E");
    e.addComponent<Recorder>("E");
    level.createObject("F", &e).addComponent<Recorder>("F");
    // F stays active itself but lies under an inactive parent, so it sleeps along with E.
    e.setActive(false);
    runtime().startScene(level);
    frames(2);
    EXPECT_EQ(takeJournal(), Lines{});

    e.setActive(true);
    EXPECT_EQ(takeJournal(), (Lines{"E.Awake", "E.OnEnable", "F.Awake", "F.OnEnable"}));
    frames(1);
    EXPECT_EQ(takeJournal(), (Lines{"E.Start", "F.Start", "E.Update", "F.Update"}));

    e.setActive(false);
    e.setActive(true);
    frames(1);
    // The second activation brings OnEnable without Awake or Start, which belong to the first one.
    EXPECT_EQ(takeJournal(), (Lines{"E.OnDisable", "F.OnDisable", "E.OnEnable", "F.OnEnable", "E.Update", "F.Update"}));
}

// Copies the template in its first Update, writing around the call.
class Copier : public engine::Component {
public:
    // Must be set before the first frame, as Update dereferences it without a check.
    engine::SceneObject* original = nullptr;

protected:
    void Update() override {
        if (copied_) return;
        // Set ahead of the copying, so the copy is attempted once even if instantiate throws.
        copied_ = true;
        coretest::journal().push_back("copy begins");
        runtime().instantiate(*original, {}, {});
        coretest::journal().push_back("copy returned");
    }

private:
    bool copied_ = false;
};

TEST_F(Lifecycle, ACopyMadeInAFrameIsEnabledInsideTheCallAndStartsBeforeItsFirstUpdateNextFrame) {
    // This scene is not started and the original stays silent, so the "T" lines below come from
    // the copy.
    engine::Scene& templates = runtime().createScene("Templates", engine::SceneKind::Templates);
    auto& original = templates.createObject("T");
    original.addComponent<Recorder>("T");
    object("Copier").addComponent<Copier>().original = &original;

    frames(1);
    // T.Start is absent although the copy was made during the frame: it is too late for that
    // frame's Starts and Updates.
    EXPECT_EQ(takeJournal(), (Lines{"copy begins", "T.Awake", "T.OnEnable", "copy returned"}));
    frames(1);
    EXPECT_EQ(takeJournal(), (Lines{"T.Start", "T.Update"}));
}

TEST_F(Lifecycle, DeactivatingAnObjectDisablesItsComponentsAndStopsTheirRoutinesForGood) {
    auto& o = object("O");
    auto& recorder = o.addComponent<Recorder>("O");
    int steps = 0;
    const engine::RoutineHandle routine = recorder.startRoutine(countFrames(steps));
    frames(2);
    takeJournal();
    // One step inside startRoutine and two from the frames.
    ASSERT_EQ(steps, 3);

    o.setActive(false);
    EXPECT_FALSE(recorder.isRoutineRunning(routine));
    frames(2);
    EXPECT_EQ(takeJournal(), Lines{"O.OnDisable"});
    EXPECT_EQ(steps, 3);

    o.setActive(true);  // the routine stays stopped
    frames(2);
    // O.Start does not come back, as the component had already started before it was deactivated.
    EXPECT_EQ(takeJournal(), (Lines{"O.OnEnable", "O.Update", "O.Update"}));
    EXPECT_EQ(steps, 3);
}

TEST_F(Lifecycle, DisablingOneComponentStopsItsTicksButNotItsRoutines) {
    auto& recorder = object("O").addComponent<Recorder>("O");
    int steps = 0;
    const engine::RoutineHandle routine = recorder.startRoutine(countFrames(steps));
    frames(1);
    takeJournal();

    recorder.setEnabled(false);
    frames(3);
    EXPECT_EQ(takeJournal(), Lines{"O.OnDisable"});
    EXPECT_TRUE(recorder.isRoutineRunning(routine));
    // One step at the start, one from the first frame and three while the component is disabled: 1
    // + 1 + 3 = 5.
    EXPECT_EQ(steps, 5);
}

TEST_F(Lifecycle, StartingARoutineOnAnInactiveObjectIsRefusedWithALoggedError) {
    auto& o = object("Sleeper");
    auto& host = o.addComponent<Host>();
    o.setActive(false);
    int steps = 0;
    // Calling countFrames makes the routine but runs none of its body, so a refused start leaves
    // steps at 0.
    const engine::RoutineHandle routine = host.startRoutine(countFrames(steps));
    EXPECT_FALSE(routine);
    EXPECT_EQ(steps, 0);
    EXPECT_TRUE(logged("'Sleeper' is inactive"));
    frames(2);
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(runtime().scheduler().runningCount(), 0u);
}

}  // namespace
