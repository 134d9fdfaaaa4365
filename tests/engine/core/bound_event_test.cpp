// Bound event lists (scene calls to registered operations, plus code listeners) and delayed
// invocation of an operation by name.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core_fixture.hpp"
#include "engine/core/bound_event.hpp"

namespace {

using Lines = std::vector<std::string>;

// The operations a scene may bind, one per kind of argument.
class Receiver : public engine::Component {
public:
    // One line per call received, kept per receiver, so order can be compared within a receiver
    // but not between two.
    Lines calls;

    void Ping() { calls.push_back("Ping"); }
    void TakeBool(bool v) { calls.push_back(v ? "true" : "false"); }
    void TakeInt(int v) { calls.push_back(std::to_string(v)); }
    void TakeFloat(float v) { calls.push_back(std::to_string(v)); }
    void TakeString(std::string v) { calls.push_back(v); }
    void TakeObject(engine::SceneObject* o) { calls.push_back(o ? o->name() : "null"); }
    void TakeReceiver(Receiver* r) { calls.push_back(r ? r->gameObject().name() : "null"); }
    void Fail() { throw std::runtime_error("refused"); }
    // Asks for its own next run each time, so a zero delay served within the same frame would
    // never let that frame end.
    void Again() {
        calls.push_back("Again");
        invoke("Again", 0);
    }

    // These names are what call() and invoke() look up; an operation left out here can't be
    // reached by name.
    static void Reflect(engine::TypeBuilder<Receiver>& t) {
        t.op<&Receiver::Ping>("Ping")
            .op<&Receiver::TakeBool>("TakeBool")
            .op<&Receiver::TakeInt>("TakeInt")
            .op<&Receiver::TakeFloat>("TakeFloat")
            .op<&Receiver::TakeString>("TakeString")
            .op<&Receiver::TakeObject>("TakeObject")
            .op<&Receiver::TakeReceiver>("TakeReceiver")
            .op<&Receiver::Fail>("Fail")
            .op<&Receiver::Again>("Again");
    }
};

class BoundEvents : public coretest::CoreTest {
protected:
    // A frame lasts a quarter second, which binary floating point holds exactly, so delays fall
    // due on a predictable frame: one second is four frames.
    BoundEvents() : CoreTest(0.25) {}

    // Before any Receiver is made: components learn their type when attached.
    const engine::TypeInfo& receiverType = runtime().types().component<Receiver>("Receiver");
    // Members are initialised in declaration order, so this has to stay below receiverType.
    Receiver& receiver = object("Receiver").addComponent<Receiver>();

    // Looks the operation up in the target's own type, so the target must already be attached. The
    // default argument is empty, for operations such as Ping that take none.
    static engine::BoundCall call(Receiver& target, const char* operation, engine::BoundArgument argument = {}) {
        return {engine::Ref<engine::Component>(target), target.typeInfo()->operation(operation), std::move(argument)};
    }
};

TEST_F(BoundEvents, CallsAreMadeInOrderWithTheirArguments) {
    auto& other = object("Other").addComponent<Receiver>();
    engine::BoundEvent list;
    list.addCall(call(receiver, "TakeInt", 7));
    list.addCall(call(receiver, "Ping"));
    list.addCall(call(other, "TakeString", std::string("hello")));
    list.addCall(call(receiver, "TakeBool", true));
    list.addCall(call(receiver, "TakeObject", engine::Ref<engine::SceneObject>(other.gameObject())));
    // The reference is to a plain Component, yet the operation takes a Receiver*, so the call has
    // to convert it; a failed conversion would record "null" instead of "Other".
    list.addCall(call(receiver, "TakeReceiver", engine::Ref<engine::Component>(other)));
    list.addCall(call(receiver, "TakeFloat", 0.5f));
    list.invoke(receiver);
    // Six of the seven calls land here; "hello" went to the other receiver. The two "Other" lines
    // come from TakeObject and TakeReceiver.
    EXPECT_EQ(receiver.calls, (Lines{"7", "Ping", "true", "Other", "Other", std::to_string(0.5f)}));
    EXPECT_EQ(other.calls, Lines{"hello"});
}

TEST_F(BoundEvents, RemovingAllListenersKeepsTheScenesCallsAndAnEmptyListCallsNothing) {
    engine::BoundEvent list;
    EXPECT_TRUE(list.empty());
    list.invoke(receiver);
    int heard = 0;
    list.addListener([&] { ++heard; });
    list.addListener([&] { heard += 10; });
    list.addCall(call(receiver, "Ping"));
    EXPECT_FALSE(list.empty());
    list.invoke(receiver);
    list.removeAllListeners();
    list.invoke(receiver);
    // 1 + 10 from the single invocation made while both listeners were present; the scene's Ping
    // ran in both.
    EXPECT_EQ(heard, 11);
    EXPECT_EQ(receiver.calls, (Lines{"Ping", "Ping"}));
    EXPECT_EQ(list.listenerCount(), 0u);
}

TEST_F(BoundEvents, ACopyCarriesTheScenesCallsButNotTheCodeListeners) {
    engine::BoundEvent list;
    int heard = 0;
    list.addCall(call(receiver, "Ping"));
    list.addListener([&] { ++heard; });
    // Copied after both kinds were added, so the missing listener is a result of the copying and
    // not of the order.
    const engine::BoundEvent copy = list;
    copy.invoke(receiver);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(receiver.calls, Lines{"Ping"});
}

TEST_F(BoundEvents, ACallToADestroyedTargetIsSkippedAndAFailingCallDoesNotStopTheRest) {
    auto& doomed = object("Doomed").addComponent<Receiver>();
    engine::BoundEvent list;
    list.addCall(call(doomed, "Ping"));
    list.addCall(call(receiver, "Fail"));
    list.addCall(call(receiver, "Ping"));
    int heard = 0;
    list.addListener([] { throw std::runtime_error("listener refused"); });
    list.addListener([&] { ++heard; });
    // The list still holds its call to this object when it is invoked, so the reference has to be
    // checked at call time.
    runtime().destroy(doomed.gameObject());
    list.invoke(receiver);
    EXPECT_EQ(receiver.calls, Lines{"Ping"});
    EXPECT_EQ(heard, 1);
    // The message names the object, then the type and the operation; here the object and the type
    // happen to share a name.
    EXPECT_TRUE(logged("Exception in Receiver/Receiver.Fail: refused"));
    EXPECT_TRUE(logged("listener refused"));
}

TEST_F(BoundEvents, AListenerMayRemoveEveryListenerIncludingItselfWhileTheListRuns) {
    engine::BoundEvent list;
    std::vector<int> heard;
    // Captured by value and too long for the string's inner buffer: if removal destroyed the
    // running closure, the size read afterwards would come from freed memory.
    const std::string name = "a name long enough to live on the heap";
    list.addListener([&list, &heard, name] {
        list.removeAllListeners();
        heard.push_back(int(name.size()));  // still safe to use what it captured
    });
    // Never heard, even in the first invocation: a removal takes effect within the running pass.
    // An engine::Event differs, as a raise there still reaches callbacks removed during it.
    list.addListener([&heard] { heard.push_back(-1); });
    list.invoke(receiver);
    list.invoke(receiver);
    EXPECT_EQ(heard, std::vector<int>{int(name.size())});  // removed ones are not called from then on
    EXPECT_EQ(list.listenerCount(), 0u);
}

TEST_F(BoundEvents, AListenerAddedWhileTheListRunsIsCalledFromTheNextInvocationOn) {
    engine::BoundEvent list;
    int added = 0;
    int lateCalls = 0;
    const std::string name = "another name long enough to live on the heap";
    // Eight additions are enough to make a growing container move its elements while this closure
    // runs; reading the captured name afterwards shows that the closure outlived that.
    list.addListener([&, name] {
        for (int i = 0; i < 8; ++i) list.addListener([&lateCalls] { ++lateCalls; });
        added += int(name.size());
    });
    list.invoke(receiver);
    EXPECT_EQ(lateCalls, 0);
    EXPECT_EQ(added, int(name.size()));
    // Also drops the listener that adds others, so the last invocation counts just the one added
    // below.
    list.removeAllListeners();
    list.addListener([&lateCalls] { ++lateCalls; });
    list.invoke(receiver);
    EXPECT_EQ(lateCalls, 1);
}

TEST_F(BoundEvents, AnOperationInvokedByNameRunsAfterItsSecondsOfScaledTime) {
    struct Case {
        float timeScale;
        float seconds;
        int frames;
    };
    // At scale 1 each frame adds 0.25 s, so one second takes 4 frames; at scale 0.5 it adds 0.125
    // s, so 8. A delay of zero still waits for the next frame.
    for (const Case c : {Case{1.0f, 1.0f, 4}, Case{0.5f, 1.0f, 8}, Case{1.0f, 0.0f, 1}}) {
        SCOPED_TRACE(c.timeScale);
        runtime().time().setTimeScale(c.timeScale);
        receiver.calls.clear();
        receiver.invoke("Ping", c.seconds);
        // Stops one frame short, so a call that comes too early fails here and one that comes too
        // late fails after the next frame.
        frames(c.frames - 1);
        EXPECT_TRUE(receiver.calls.empty());
        frames(1);
        EXPECT_EQ(receiver.calls, Lines{"Ping"});
    }
}

TEST_F(BoundEvents, NothingRunsWhileTheTimeScaleIsZero) {
    runtime().time().setTimeScale(0);
    receiver.invoke("Ping", 0.25f);
    // Twenty frames would be five seconds at normal scale. They must add nothing to the wait, so
    // the single frame after the scale is restored supplies the whole 0.25 s.
    frames(20);
    EXPECT_TRUE(receiver.calls.empty());
    runtime().time().setTimeScale(1);
    frames(1);
    EXPECT_EQ(receiver.calls, Lines{"Ping"});
}

TEST_F(BoundEvents, AnUnknownOrArgumentTakingOperationIsLoggedAndNeverRuns) {
    receiver.invoke("Pong", 0.25f);
    // Logged by invoke itself, before a frame has passed, so a wrong name shows up where it was
    // asked for and not when the delay ends.
    EXPECT_TRUE(logged("Receiver.Pong couldn't be called"));
    // TakeInt is registered, but an invocation by name has no argument to give it, so it is
    // refused like an unknown name.
    receiver.invoke("TakeInt", 0.25f);
    EXPECT_TRUE(logged("Receiver.TakeInt couldn't be called"));
    frames(4);
    EXPECT_TRUE(receiver.calls.empty());
}

TEST_F(BoundEvents, InvocationsOfACancelledOrDestroyedTargetNeverRun) {
    auto& doomed = object("Doomed").addComponent<Receiver>();
    const engine::Ref<Receiver> doomedRef(doomed);
    doomed.invoke("Ping", 0.25f);
    receiver.invoke("Ping", 0.25f);
    // Without a name it drops what this component has pending. The other component keeps its
    // request and loses it only by being destroyed.
    receiver.cancelInvoke();
    runtime().destroy(doomed);
    frames(4);
    EXPECT_TRUE(receiver.calls.empty());
    EXPECT_FALSE(doomedRef);
}

TEST_F(BoundEvents, AnOperationThatInvokesItselfWithoutDelayRunsOncePerFrame) {
    receiver.invoke("Again", 0);
    // Each run's request waits for the following frame, so three frames give exactly three calls.
    frames(3);
    EXPECT_EQ(receiver.calls.size(), 3u);
}

TEST_F(BoundEvents, AFailingInvokedOperationIsLogged) {
    // Both fall due in the same frame, and the failure comes first, so Ping running shows that the
    // exception was contained.
    receiver.invoke("Fail", 0.25f);
    receiver.invoke("Ping", 0.25f);
    frames(1);
    EXPECT_TRUE(logged("Exception in Receiver/Receiver.Fail: refused"));
    EXPECT_EQ(receiver.calls, Lines{"Ping"});
}

}  // namespace
