// Scoped handles of hooks, services and event connections: each undoes exactly its own
// registration when it goes, moves without undoing, may be let go during a raise, and may outlive
// the runtime, event or component it points into.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/scene_object.hpp"
#include "support/headless.hpp"

namespace {

using Lines = std::vector<std::string>;

// Makes registrations of three kinds (hooks, services and event connections) and checks when their
// ScopedHandles undo them. EachKind describes a kind as a pair of functions, one that registers
// and one that probes whether the registration still works, so one test body serves all three.
// Those functions ask the fixture for its runtime when they are called, which lets a test replace
// the runtime between kinds. The other tests deal with a single kind, and several of them compare
// heard, the list that callbacks append to and raised() clears before raising the event.
struct Service {
    int id = 0;
};

struct Announcements {
    engine::Event<> said;
};

// Connects to its runtime's announcements when it wakes and never lets go by itself.
class Listener : public engine::Component {
public:
    // Must be set before the event is raised, since hear() writes through it without a check, and
    // the int must outlive the listener.
    int* heard = nullptr;

protected:
    // Keeping the handle as a member ties the connection to the component's life. If it were
    // dropped here, the connection would be undone at once.
    void Awake() override { listening_ = engine::EventSink<>(runtime().local<Announcements>().said).connect<&Listener::hear>(this); }

private:
    void hear() { ++*heard; }
    engine::ScopedHandle listening_;
};

class ScopedHandleTest : public reeftest::HeadlessTest {
protected:
    engine::Event<>& said() { return runtime().local<Announcements>().said; }
    engine::EventSink<> sink() { return said(); }
    // Gives the calls of this one raise only, in the order they were made.
    Lines raised() {
        heard.clear();
        said().raise();
        return heard;
    }
    engine::ScopedHandle hear(const std::string& name) {
        // name is captured by value because the callback runs long after the argument is gone.
        return sink().connect(engine::Delegate<>::lambda([this, name] { heard.push_back(name); }));
    }

    Lines heard;
};

// One kind of registration: how to make it, and whether it is still in force.
struct Kind {
    const char* name;
    // The callback that is registered may keep a reference to runs, so the counter has to outlive
    // the registration.
    std::function<engine::ScopedHandle(int& runs)> make;
    std::function<bool(int& runs)> inForce;
};

class EachKind : public ScopedHandleTest {
protected:
    Service service{7};
    std::vector<Kind> kinds() {
        return {
            {"hook",
             [this](int& runs) {
                 return runtime().addHook(engine::Phase::Tweens, 0, "counter", [&runs] { ++runs; });
             },
             [this](int& runs) {
                 // Probing a live hook raises the counter itself, so the test is for growth during
                 // this frame and not for a fixed number.
                 const int before = runs;
                 runtime().runFrame();
                 return runs > before;
             }},
            {"service", [this](int&) { return runtime().provide<Service>(&service); },
             [this](int&) { return runtime().service<Service>() == &service; }},
            {"event connection",
             [this](int& runs) { return sink().connect(engine::Delegate<>::lambda([&runs] { ++runs; })); },
             [this](int& runs) {
                 const int before = runs;
                 said().raise();
                 return runs > before;
             }},
        };
    }
};

TEST_F(EachKind, AHandleUndoesItsRegistrationWhenDestroyedOrResetAndNotBefore) {
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        int runs = 0;
        {
            // The inner scope ends the handle's life by destruction alone, with no reset().
            const engine::ScopedHandle handle = kind.make(runs);
            EXPECT_TRUE(handle);
            EXPECT_TRUE(kind.inForce(runs));
        }
        EXPECT_FALSE(kind.inForce(runs)) << "destroyed";
        engine::ScopedHandle handle = kind.make(runs);
        handle.reset();
        EXPECT_FALSE(handle);
        EXPECT_FALSE(kind.inForce(runs)) << "reset";
        handle.reset();  // twice does nothing
    }
}

TEST_F(EachKind, MovingHandsTheRegistrationOnAndAssigningUndoesWhatTheTargetHeld) {
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        int runs = 0;
        engine::ScopedHandle first = kind.make(runs);
        engine::ScopedHandle moved = std::move(first);
        first.reset();  // a moved-from handle holds nothing
        EXPECT_TRUE(kind.inForce(runs)) << "the moved-from handle undid nothing";
        std::vector<engine::ScopedHandle> many;
        many.push_back(std::move(moved));
        // The 63 added handles are empty. Growing moves the first one to new storage and destroys
        // its old place, and that destruction must not undo the registration.
        many.resize(64);  // moves the handle in memory
        EXPECT_TRUE(kind.inForce(runs));
        many.front() = engine::ScopedHandle();
        EXPECT_FALSE(kind.inForce(runs)) << "assigning over it undid it";
    }
}

TEST_F(EachKind, AHandleThatOutlivesTheRuntimeDoesNothingWhenItGoes) {
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        int runs = 0;
        engine::ScopedHandle handle = kind.make(runs);
        // Destroys the runtime while the handle still points into it; the handle has to notice
        // this by itself, as nobody resets it first.
        runtime_.reset();
        EXPECT_FALSE(handle) << "nothing left to undo";
        handle.reset();
        engine::RuntimeOptions quiet;
        quiet.echoLog = false;
        // The next kind registers with runtime(), so a new one has to stand in place before the
        // loop goes round.
        runtime_ = std::make_unique<engine::Runtime>(std::move(quiet));
    }
}

TEST_F(ScopedHandleTest, ALaterServiceStaysWhenTheHandleOfAnEarlierOneGoes) {
    Service first{1}, second{2};
    engine::ScopedHandle earlier = runtime().provide<Service>(&first);
    engine::ScopedHandle later = runtime().provide<Service>(&second);
    // The second provide() replaced the first, so this handle must find that the service in force
    // is not its own and leave it alone.
    earlier.reset();
    EXPECT_EQ(runtime().service<Service>(), &second);
    later.reset();
    EXPECT_EQ(runtime().service<Service>(), nullptr);
}

TEST_F(ScopedHandleTest, AConnectionTakesOutExactlyItsOwnEntryEvenBesideEqualCallbacks) {
    // One delegate is connected twice, so the entries compare equal and a handle can't find its
    // own by comparing callbacks.
    const auto x = engine::Delegate<>::lambda([this] { heard.push_back("x"); });
    engine::ScopedHandle firstX = sink().connect(x);
    const engine::ScopedHandle y = hear("y");
    const engine::ScopedHandle lastX = sink().connect(x);
    EXPECT_EQ(raised(), (Lines{"x", "y", "x"}));
    firstX.reset();
    EXPECT_EQ(raised(), (Lines{"y", "x"})) << "the first x went, not the last";
    said().remove(x);  // the owner's removal by callback takes the last occurrence
    // lastX is still held although its entry is already gone, so its destruction at the end of the
    // test has nothing left to remove.
    EXPECT_EQ(raised(), (Lines{"y"}));
}

TEST_F(ScopedHandleTest, ConnectingOrLettingGoDuringARaiseChangesOnlyTheNextRaise) {
    engine::ScopedHandle doomed;
    engine::ScopedHandle late;
    // Connected first, so it runs before doomed. The raise in progress still calls doomed and
    // passes over late, unlike a log, where a removed listener is skipped at once.
    const engine::ScopedHandle meddler = sink().connect(engine::Delegate<>::lambda([&] {
        heard.push_back("meddler");
        doomed.reset();
        if (!late) late = hear("late");
    }));
    doomed = hear("doomed");
    EXPECT_EQ(raised(), (Lines{"meddler", "doomed"}));
    EXPECT_EQ(raised(), (Lines{"meddler", "late"}));
}

TEST_F(ScopedHandleTest, ACallbackMayLetGoOfItsOwnConnectionWhileItRuns) {
    engine::ScopedHandle once;
    // A 64-character label is too long for the usual in-place string storage and lives on the
    // heap. Reading it after the reset shows that the callback's captures outlast the removal of
    // its connection.
    once = sink().connect(engine::Delegate<>::lambda([&, label = std::string(64, 'o')] {
        once.reset();
        heard.push_back(label);
    }));
    EXPECT_EQ(raised(), Lines{std::string(64, 'o')});
    EXPECT_EQ(raised(), Lines{});
}

TEST_F(ScopedHandleTest, AConnectionThatOutlivesItsEventDoesNothingWhenItGoes) {
    auto event = std::make_unique<engine::Event<>>();
    // The sink is a temporary that is gone after this line, so the connection must hang on the
    // event and not on the sink.
    engine::ScopedHandle handle = engine::EventSink<>(*event).connect(engine::Delegate<>::lambda([] {}));
    EXPECT_TRUE(handle);
    event.reset();
    EXPECT_FALSE(handle);
    handle.reset();
}

TEST_F(ScopedHandleTest, AListenersDeathDisconnectsIt) {
    int heardByListener = 0;
    engine::SceneObject& o = object("Listener");
    o.addComponent<Listener>().heard = &heardByListener;
    said().raise();
    EXPECT_EQ(heardByListener, 1);
    runtime().destroy(o);
    frames(1);  // freed at the end of the frame, its handle with it
    // Listener has no code that disconnects, so an empty event shows that destroying its handle
    // member was enough.
    EXPECT_TRUE(said().empty());
    said().raise();
    EXPECT_EQ(heardByListener, 1);
}

}  // namespace
