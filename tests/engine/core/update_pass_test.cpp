// The frame's Update pass: only components with an Update of their own are ticked, in awake order,
// and what one Update does to the others (enable, disable, destroy, deactivate, add) takes effect
// in the same pass exactly where it lands: ahead of the pass at once, behind it from the next frame.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core_fixture.hpp"

namespace {

using coretest::Recorder;
using coretest::takeJournal;
using Lines = std::vector<std::string>;

// Notes its Start and each Update, then runs what the test gave it, once.
class Actor : public engine::Component {
public:
    explicit Actor(std::string label) : label_(std::move(label)) {}
    std::function<void()> act;

protected:
    void Start() override { coretest::journal().push_back(label_ + ".Start"); }
    void Update() override {
        coretest::journal().push_back(label_ + ".Update");
        if (auto once = std::exchange(act, nullptr)) once();
    }

private:
    std::string label_;
};

// Ticked through its parent class's Update.
class Heir : public Actor {
public:
    using Actor::Actor;
};

// Its Update is private, out of the engine's sight: still its own.
class Secretive : public engine::Component {
    void Update() override { coretest::journal().push_back("Secretive.Update"); }
};

class Inert : public engine::Component {};
class Waker : public engine::Component {
protected:
    void Awake() override { coretest::journal().push_back("Waker.Awake"); }
};

// What a case's steps reach.
struct Stage {
    engine::Runtime& runtime;
    engine::Scene& scene;
    std::vector<Actor*> actors;
    Actor& actor(char label) { return *actors[std::size_t(label - 'A')]; }
};

class UpdatePass : public coretest::CoreTest {
protected:
    // A, B and C on objects of their own, awoken in that order and started.
    void SetUp() override {
        for (const char* label : {"A", "B", "C"}) stage_.actors.push_back(&object(label).addComponent<Actor>(label));
        frames(1);
        takeJournal();
    }
    Actor& actor(char label) { return stage_.actor(label); }

    Stage stage_{runtime(), scene(), {}};
};

struct Case {
    const char* name;
    char actor;                               // whose Update does it
    std::function<void(Stage&)> before;  // before the frame, or null
    std::function<void(Stage&)> act;
    Lines frame;  // the Updates of the frame it happens in
    Lines next;   // and of the frame after
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class UpdatePassCases : public UpdatePass, public ::testing::WithParamInterface<Case> {};

TEST_P(UpdatePassCases, TakeEffectWhereTheyLandInThePass) {
    const Case& c = GetParam();
    if (c.before) c.before(stage_);
    takeJournal();
    actor(c.actor).act = [this, &c] { c.act(stage_); };
    frames(1);
    EXPECT_EQ(takeJournal(), c.frame);
    frames(1);
    EXPECT_EQ(takeJournal(), c.next);
}

auto disable(char label) {
    return [label](Stage& t) { t.actor(label).setEnabled(false); };
}
auto enable(char label) {
    return [label](Stage& t) { t.actor(label).setEnabled(true); };
}

const Lines kAll = {"A.Update", "B.Update", "C.Update"};

const Case kCases[] = {
    Case{"DisablingOneAheadSkipsIt", 'A', nullptr, disable('C'), {"A.Update", "B.Update"}, {"A.Update", "B.Update"}},
    Case{"DisablingOneBehindStopsItNextFrame", 'C', nullptr, disable('A'), kAll, {"B.Update", "C.Update"}},
    Case{"EnablingOneAheadTicksItNow", 'A', disable('C'), enable('C'), kAll, kAll},
    Case{"EnablingOneBehindTicksItNextFrame", 'C', disable('A'), enable('A'), {"B.Update", "C.Update"}, kAll},
    Case{"DisablingAndEnablingOneAheadTicksItOnce", 'A', nullptr,
         [](Stage& t) {
             t.actor('B').setEnabled(false);
             t.actor('B').setEnabled(true);
         },
         kAll, kAll},
    Case{"DestroyingOneAheadSkipsIt", 'A', nullptr,
         [](Stage& t) { t.runtime.destroy(t.actor('B').gameObject()); }, {"A.Update", "C.Update"},
         {"A.Update", "C.Update"}},
    Case{"DestroyingItselfLeavesTheRestTicking", 'B', nullptr,
         [](Stage& t) { t.runtime.destroy(t.actor('B')); }, kAll, {"A.Update", "C.Update"}},
    Case{"DeactivatingAnObjectAheadSkipsIt", 'A', nullptr,
         [](Stage& t) { t.actor('C').gameObject().setActive(false); }, {"A.Update", "B.Update"},
         {"A.Update", "B.Update"}},
    Case{"AddingOneStartsItNextFrameAndTicksItLast", 'A', nullptr,
         [](Stage& t) { t.actor('A').gameObject().addComponent<Actor>("D"); }, kAll,
         {"D.Start", "A.Update", "B.Update", "C.Update", "D.Update"}},
    Case{"EnablingOneNeverStartedWaitsForItsStart", 'A',
         [](Stage& t) {
             t.scene.createObject("E").addComponent<Actor>("E").setEnabled(false);
             t.runtime.runFrame();
         },
         [](Stage& t) { t.scene.find("E")->getComponent<Actor>()->setEnabled(true); }, kAll,
         {"E.Start", "A.Update", "B.Update", "C.Update", "E.Update"}}};

std::string caseName(const ::testing::TestParamInfo<Case>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Changes, UpdatePassCases, ::testing::ValuesIn(kCases), caseName);

TEST_F(UpdatePass, OnlyComponentsWithAnUpdateOfTheirOwnAreTicked) {
    const std::size_t actors = runtime().tickedComponentCount();
    for (int i = 0; i < 100; ++i) object("Art").addComponent<Inert>();
    object("W").addComponent<Waker>();
    EXPECT_EQ(runtime().tickedComponentCount(), actors);

    object("H").addComponent<Heir>("H");
    object("S").addComponent<Secretive>();
    EXPECT_EQ(runtime().tickedComponentCount(), actors + 2);
    takeJournal();
    frames(1);
    EXPECT_EQ(takeJournal(), (Lines{"H.Start", "A.Update", "B.Update", "C.Update", "H.Update", "Secretive.Update"}));
}

TEST_F(UpdatePass, TheTickedAreThoseEnabledOnAnActiveObject) {
    const std::size_t all = runtime().tickedComponentCount();
    auto& parent = object("Parent");
    auto& child = scene().createObject("Child", &parent);
    child.addComponent<Recorder>("R");
    EXPECT_EQ(runtime().tickedComponentCount(), all + 1);

    parent.setActive(false);
    actor('A').setEnabled(false);
    runtime().destroy(actor('B').gameObject());
    EXPECT_EQ(runtime().tickedComponentCount(), all - 2);

    parent.setActive(true);
    actor('A').setEnabled(true);
    EXPECT_EQ(runtime().tickedComponentCount(), all);
}

}  // namespace
