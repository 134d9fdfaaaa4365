// Destruction and handles, searching the loaded scenes, keeping objects across scene changes, and
// the single-instance pattern built on handles.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core_fixture.hpp"

namespace {

using coretest::countFrames;
using coretest::Recorder;
using coretest::takeJournal;
using Lines = std::vector<std::string>;

// Checks what a Ref reads once its target is destroyed, and which objects searches, scene changes
// and unloading reach. A typical test builds objects, takes Refs, runs a frame so that Awake,
// OnEnable and Start are over, and empties the journal before the step under test. Destroying
// takes effect in two stages: hooks run and Refs read empty inside the call, while the memory
// stays until the end of the frame. Plain C++ references to a destroyed object may therefore be
// used up to the next frame and not after it.
class Handles : public coretest::CoreTest {};

// Tells when its memory is freed.
class Tracked : public engine::Component {
public:
    explicit Tracked(bool* freed = nullptr) : freed_(freed) {}
    // Writes through the caller's pointer, so the flag has to outlive the component; without a
    // flag nothing is reported.
    ~Tracked() override {
        if (freed_) *freed_ = true;
    }

private:
    bool* freed_;
};

TEST_F(Handles, ADestroyedObjectReadsEmptyAtOnceRunsOnDisableThenOnDestroyAndIsFreedAtTheEndOfTheFrame) {
    auto& parent = object("Parent");
    parent.addComponent<Recorder>("P");
    auto& child = scene().createObject("Child", &parent);
    child.addComponent<Recorder>("C");
    bool freed = false;
    auto& tracked = child.addComponent<Tracked>(&freed);
    const engine::Ref<engine::SceneObject> parentRef(parent), childRef(child);
    const engine::Ref<Tracked> trackedRef(tracked);
    frames(1);
    // Drops the lines of the set-up, so the next read shows just what destroy caused.
    takeJournal();

    runtime().destroy(parent);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(trackedRef);
    EXPECT_EQ(trackedRef.get(), nullptr);
    // The reference is still usable because the memory has not been freed, but the lookup no
    // longer returns the destroyed component.
    EXPECT_EQ(parent.getComponent<Recorder>(), nullptr);
    // Both OnDisable calls come before the first OnDestroy, so neither component is destroyed
    // while the other is still enabled.
    EXPECT_EQ(takeJournal(), (Lines{"P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"}));
    EXPECT_FALSE(freed);
    EXPECT_EQ(scene().find("Parent"), nullptr);

    // The frame's end frees the tree. From here on parent, child and tracked must not be touched,
    // and the empty journal below shows that no hook runs a second time.
    frames(1);
    EXPECT_TRUE(freed);
    EXPECT_EQ(takeJournal(), Lines{});
    EXPECT_EQ(scene().objectCount(), 0u);
}

// Destroys another object in its Update.
class Destroyer : public engine::Component {
public:
    engine::SceneObject* victim = nullptr;

protected:
    void Update() override {
        if (victim) runtime().destroy(*victim);
        // The victim is freed at the end of this frame, so a pointer kept until the next Update
        // would lead to freed memory.
        victim = nullptr;
    }
};

TEST_F(Handles, AnObjectDestroyedEarlierInTheFrameGetsNoUpdateInThatFrame) {
    // Made before the victim, so its Update comes first and the victim's own Update is still due
    // when the destroy happens.
    auto& destroyer = object("Destroyer").addComponent<Destroyer>();
    auto& victim = object("Victim");
    victim.addComponent<Recorder>("V");
    frames(1);
    takeJournal();
    destroyer.victim = &victim;
    // The second frame shows that no late Update follows either.
    frames(2);
    EXPECT_EQ(takeJournal(), (Lines{"V.OnDisable", "V.OnDestroy"}));
}

TEST_F(Handles, DestroyingOneComponentLeavesItsObjectAndTheOtherComponents) {
    auto& o = object("O");
    auto& first = o.addComponent<Recorder>("First");
    o.addComponent<Recorder>("Second");
    frames(1);
    takeJournal();
    const engine::Ref<Recorder> firstRef(first);
    runtime().destroy(first);
    EXPECT_FALSE(firstRef);
    // The destroyed component is still in memory but already skipped, so the lookup moves on to
    // the next of its type.
    EXPECT_EQ(o.getComponent<Recorder>()->label, "Second");
    frames(1);
    EXPECT_EQ(takeJournal(), (Lines{"First.OnDisable", "First.OnDestroy", "Second.Update"}));
    // Read after a frame has passed, when the destroyed component has left the object's list.
    EXPECT_EQ(o.components().size(), 1u);
}

TEST_F(Handles, AHandleNeverReadsAnotherObjectMadeInTheSamePlaceLater) {
    std::vector<engine::Ref<engine::SceneObject>> dead;
    for (int i = 0; i < 50; ++i) {
        auto& o = object("Short-lived");
        dead.emplace_back(o);
        runtime().destroy(o);
        // Frees the object, so its memory can be used again by one made later. A handle that
        // compared addresses alone could then come back to life.
        frames(1);
    }
    for (int i = 0; i < 50; ++i) object("Later");
    for (const auto& ref : dead) EXPECT_FALSE(ref);
}

// An interface some components implement.
class IPing {
public:
    virtual ~IPing() = default;
    virtual std::string ping() const = 0;
};

// IPing is a second base, so its part of the object lies at another address than the Component
// part. A search by interface has to convert the pointer properly for ping() to work.
class Pinger : public engine::Component, public IPing {
public:
    explicit Pinger(std::string name = "") : name_(std::move(name)) {}
    std::string ping() const override { return name_; }

private:
    std::string name_;
};

// Does not implement IPing, so the interface searches below have to pass over it even though it
// shares an object with two Pingers.
class Plain : public engine::Component {};

std::vector<std::string> pings(const engine::Runtime& runtime) {
    std::vector<IPing*> found;
    // The order of the results is kept, so callers can compare it with the scene order.
    runtime.findObjectsOfType<IPing>(found);
    std::vector<std::string> names;
    for (IPing* p : found) names.push_back(p->ping());
    return names;
}

TEST_F(Handles, SearchesFindLiveComponentsOnActiveObjectsInSceneOrderAlsoByInterface) {
    object("A").addComponent<Pinger>("a");
    auto& b = object("B");
    b.addComponent<Plain>();
    b.addComponent<Pinger>("b1");
    b.addComponent<Pinger>("b2");
    auto& off = object("Off");
    off.addComponent<Pinger>("off");
    off.setActive(false);
    auto& doomed = object("Doomed");
    doomed.addComponent<Pinger>("doomed");
    object("Parent").setActive(false);
    // Active itself but under an inactive parent, which is enough to keep it out of the results.
    scene().createObject("UnderInactive", scene().find("Parent")).addComponent<Pinger>("under");
    // Components in a scene of kind Templates are left out of the search as well.
    runtime().createScene("Templates", engine::SceneKind::Templates).createObject("T").addComponent<Pinger>("t");
    engine::Scene& second = runtime().createScene("Second");
    second.createObject("S").addComponent<Pinger>("s");
    runtime().startScene(second);

    runtime().destroy(doomed);
    // "doomed" is missing although its memory remains until the end of the frame.
    EXPECT_EQ(pings(runtime()), (Lines{"a", "b1", "b2", "s"}));
    EXPECT_EQ(pings(runtime()), pings(runtime()));
    EXPECT_EQ(runtime().findObjectOfType<IPing>()->ping(), "a");
    std::vector<Plain*> plains;
    runtime().findObjectsOfType<Plain>(plains);
    EXPECT_EQ(plains.size(), 1u);
    // With two matches on one object, the one added first is returned.
    EXPECT_EQ(b.getComponent<IPing>()->ping(), "b1");

    off.setActive(true);
    // "off" appears before "s", at its place in the scene; going by the time of activation would
    // have put it last.
    EXPECT_EQ(pings(runtime()), (Lines{"a", "b1", "b2", "off", "s"}));
}

TEST_F(Handles, FindTakesAWholePathFromARootOrANameNoOtherObjectHas) {
    auto& canvas = object("Canvas");
    auto& panel = scene().createObject("Panel", &canvas);
    auto& title = scene().createObject("Title", &panel);
    // The name itself contains a slash, so cutting the query "Canvas/a/b" at each slash would look
    // for an object "a" and miss this one.
    auto& slashed = scene().createObject("a/b", &canvas);
    // Two objects share this name, so "Twin" alone finds nothing, while "Canvas/Twin" names
    // exactly one.
    auto& twinA = scene().createObject("Twin", &canvas);
    scene().createObject("Twin", &panel);
    const struct {
        const char* query;
        engine::SceneObject* found;
    } cases[] = {
        {"Canvas/Panel/Title", &title}, {"Title", &title},        {"Canvas/Panel", &panel},
        {"Panel/Title", nullptr},       {"Canvas//Title", nullptr}, {"anvas/Panel/Title", nullptr},
        {"/Canvas/Panel/Title", nullptr}, {"Canvas/Panel/Title/", nullptr}, {"Canvas/a/b", &slashed},
        {"Twin", nullptr},              {"Canvas/Twin", &twinA},  {"", nullptr},
    };
    // A query with a slash has to begin at a root: "Panel/Title" fails because Panel lies under
    // Canvas. Empty parts and leading or trailing slashes match nothing.
    for (const auto& c : cases) EXPECT_EQ(scene().find(c.query), c.found) << c.query;
}

TEST_F(Handles, AKeptObjectSurvivesUnloadingItsSceneWhileTheRestIsDestroyed) {
    auto& keeper = object("Keeper");
    keeper.addComponent<Recorder>("K");
    auto& part = scene().createObject("Part", &keeper);
    part.addComponent<Pinger>("kept");
    auto& other = object("Other");
    other.addComponent<Recorder>("O");
    const engine::Ref<engine::SceneObject> keeperRef(keeper), partRef(part), otherRef(other);
    frames(1);
    takeJournal();

    runtime().keepAcrossScenes(part);  // keeps the whole tree it belongs to
    EXPECT_EQ(&keeper.scene(), &runtime().keptScene());
    EXPECT_EQ(&part.scene(), &runtime().keptScene());
    runtime().unloadScene(scene());
    EXPECT_TRUE(keeperRef);
    EXPECT_TRUE(partRef);
    EXPECT_FALSE(otherRef);
    frames(1);
    // K has neither OnDisable nor a second OnEnable: changing scene leaves its life uninterrupted.
    EXPECT_EQ(takeJournal(), (Lines{"O.OnDisable", "O.OnDestroy", "K.Update"}));
    EXPECT_EQ(pings(runtime()), Lines{"kept"});
    // The tree keeps its shape, with Keeper as a root of the kept scene.
    EXPECT_EQ(runtime().keptScene().find("Keeper/Part"), &part);
}

TEST_F(Handles, UnloadingASceneDestroysItsObjectsEvenThoseUnderAnObjectOfAnotherScene) {
    engine::Scene& other = runtime().createScene("Other");
    runtime().startScene(other);
    auto& guest = other.createObject("Guest");
    auto& host = guest.addComponent<Recorder>("G");
    int steps = 0;
    host.startRoutine(countFrames(steps));
    auto& stay = object("Stay");
    // Changes the parent but not the scene the guest belongs to, so unloading that scene still
    // reaches it.
    guest.setParent(&stay);
    const engine::Ref<engine::SceneObject> guestRef(guest);
    frames(1);
    takeJournal();

    runtime().unloadScene(other);
    EXPECT_FALSE(guestRef);
    EXPECT_EQ(takeJournal(), (Lines{"G.OnDisable", "G.OnDestroy"}));
    frames(2);
    // One step ran inside startRoutine and one in the first frame; the two frames after the unload
    // add none.
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(stay.transform().childCount(), 0u);
}

// Claims the single instance in Awake; a later one destroys its own object.
class Solo : public engine::Component {
public:
    // Static, so one value serves the whole process and outlives each test's runtime. Whoever uses
    // it resets it before and after.
    static inline engine::Ref<Solo> instance;
    static Solo* Instance() { return instance.get(); }

protected:
    void Awake() override {
        // A destroyed holder reads as null here, so the test falls through and the newcomer takes
        // over. A live holder makes the newcomer destroy its own object and return before it could
        // overwrite the claim.
        if (Instance() && Instance() != this) {
            runtime().destroy(gameObject());
            return;
        }
        instance = this;
    }
};

TEST_F(Handles, ADestroyedSingleInstanceCountsAsAbsentAndTheNextOneClaimsIt) {
    Solo::instance.reset();
    auto& first = object("First").addComponent<Solo>();
    EXPECT_EQ(Solo::Instance(), &first);

    auto& second = object("Second");
    second.addComponent<Solo>();
    // Awake has already run inside addComponent and destroyed the object; the reference may still
    // be used, as no frame has passed.
    const engine::Ref<engine::SceneObject> secondRef(second);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(Solo::Instance(), &first);

    runtime().destroy(first.gameObject());
    EXPECT_EQ(Solo::Instance(), nullptr);
    auto& third = object("Third").addComponent<Solo>();
    EXPECT_EQ(Solo::Instance(), &third);
    frames(1);
    EXPECT_EQ(Solo::Instance(), &third);
    // The frame has freed First and Second, so Third is the one left.
    EXPECT_EQ(scene().objectCount(), 1u);
    Solo::instance.reset();
}

// Dereferences its partner every frame, whether or not one is set.
class Leaner : public engine::Component {
public:
    engine::Ref<Tracked> partner;
    int updates = 0;

protected:
    void Update() override {
        // Counted before the dereference, which throws and ends the Update, so the count includes
        // the failed calls.
        ++updates;
        partner->gameObject();
    }
};

TEST_F(Handles, DereferencingAnEmptyOrDeadHandleThrowsNamingTheType) {
    const engine::Ref<Tracked> empty;
    EXPECT_THROW(empty->gameObject(), engine::MissingReference);
    auto& target = object("Target").addComponent<Tracked>();
    const engine::Ref<Tracked> dead(target);
    EXPECT_NO_THROW(dead->gameObject());
    runtime().destroy(target);
    // Caught by hand instead of with EXPECT_THROW, because the message is checked too.
    try {
        (*dead).gameObject();
        ADD_FAILURE() << "a dead handle dereferenced";
    } catch (const engine::MissingReference& e) {
        EXPECT_NE(std::string(e.what()).find("Tracked"), std::string::npos) << e.what();
    }
}

TEST_F(Handles, AnUpdateThroughAnEmptyHandleIsLoggedEveryFrameAndTheGameGoesOn) {
    auto& leaner = object("Leaner").addComponent<Leaner>();
    object("Witness").addComponent<Recorder>("W");
    frames(3);
    EXPECT_EQ(leaner.updates, 3);
    int reports = 0;
    for (const std::string& line : runtime().log().lines()) {
        // Object, hook and type must all be in the same line for it to count as one report.
        reports += line.find("Exception in Leaner/") != std::string::npos && line.find(".Update: Missing reference") != std::string::npos &&
                   line.find("Tracked") != std::string::npos;
    }
    EXPECT_EQ(reports, 3);
    Lines updates;
    for (const std::string& line : takeJournal()) {
        if (line == "W.Update") updates.push_back(line);
    }
    EXPECT_EQ(updates.size(), 3u);
}

}  // namespace
