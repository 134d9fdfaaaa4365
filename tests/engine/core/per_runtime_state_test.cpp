// Class-wide state belongs to a runtime: its class-wide events and single instances are its own,
// made on first use and gone with it.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/event.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/single_instance.hpp"

namespace {

// Runs two runtimes side by side and checks that what looks global stays apart. An event holder
// fetched with local, the holder of a SingleInstance and the table of object ids are each used in
// both runtimes, and a change in one must not show in the other.
struct Announcements {
    engine::Event<int> said;
};

struct Counter {
    int heard = 0;
    void hear(int) { ++heard; }
};

class Manager : public engine::Component {
protected:
    // The result is kept, so a test can tell a successful claim from one refused because a live
    // holder exists.
    void Awake() override { claimed = engine::SingleInstance<Manager>::claim(*this); }

public:
    bool claimed = false;
};

std::unique_ptr<engine::Runtime> quietRuntime() {
    engine::RuntimeOptions options;
    options.echoLog = false;
    return std::make_unique<engine::Runtime>(std::move(options));
}

TEST(PerRuntimeState, EachRuntimeHasItsOwnClassWideEvents) {
    auto first = quietRuntime();
    auto second = quietRuntime();
    Counter a, b;
    first->local<Announcements>().said.add(engine::Delegate<int>::bind<&Counter::hear>(&a));
    second->local<Announcements>().said.add(engine::Delegate<int>::bind<&Counter::hear>(&b));
    // Both listeners are bound to the same member function; the runtime raised on decides which
    // counter moves.
    first->local<Announcements>().said.raise(1);
    EXPECT_EQ(a.heard, 1);
    EXPECT_EQ(b.heard, 0);
    EXPECT_EQ(&first->local<Announcements>(), &first->local<Announcements>()) << "one per runtime, made once";
}

TEST(PerRuntimeState, TheFirstLiveComponentHoldsTheSingleInstanceOfItsOwnRuntime) {
    auto first = quietRuntime();
    auto second = quietRuntime();
    engine::Scene& a = first->createScene("A");
    engine::Scene& b = second->createScene("B");
    // Both scenes are started first, so Awake runs inside addComponent and claimed is settled when
    // that call returns.
    first->startScene(a);
    second->startScene(b);
    Manager& one = a.createObject("One").addComponent<Manager>();
    Manager& other = b.createObject("Other").addComponent<Manager>();
    Manager& late = a.createObject("Late").addComponent<Manager>();
    EXPECT_TRUE(one.claimed);
    EXPECT_TRUE(other.claimed) << "another runtime has an instance of its own";
    EXPECT_FALSE(late.claimed);
    EXPECT_EQ(engine::SingleInstance<Manager>::get(*first), &one);
    EXPECT_EQ(engine::SingleInstance<Manager>::get(*second), &other);

    first->destroy(one.gameObject());
    EXPECT_EQ(engine::SingleInstance<Manager>::get(*first), nullptr) << "a destroyed holder counts as absent";
    // The claim succeeds with no frame in between, so it does not wait for the old holder's memory
    // to be freed.
    Manager& next = a.createObject("Next").addComponent<Manager>();
    EXPECT_TRUE(next.claimed);
}

TEST(ObjectIds, EachRuntimeHasItsOwnAndAHandleOutlivingItsRuntimeReadsEmpty) {
    auto first = quietRuntime();
    auto second = quietRuntime();
    engine::SceneObject& mine = first->createScene("A").createObject("Same");
    engine::SceneObject& theirs = second->createScene("B").createObject("Same");
    // Without equal ids the checks below would prove nothing: they are about telling apart two
    // handles that differ in their runtime alone.
    ASSERT_EQ(mine.id(), theirs.id()) << "equal ids, in different tables";
    const engine::Ref<engine::SceneObject> toMine(mine);
    const engine::Ref<engine::SceneObject> toTheirs(theirs);
    EXPECT_FALSE(toMine == toTheirs);

    first->destroy(mine);
    EXPECT_FALSE(toMine) << "dead in its own runtime, whatever lives under that id in another";
    EXPECT_EQ(toTheirs.get(), &theirs);

    first.reset();
    // toTheirs was still alive up to this point, so it is the end of the runtime that empties it.
    second.reset();
    EXPECT_FALSE(toTheirs);
    // The handle notices that its target is gone and throws instead of reaching into freed memory.
    EXPECT_THROW(toTheirs->name(), engine::MissingReference);
}

}  // namespace
