// The six tween components through the running engine: what each animates, the kept tween and
// its reuse, reset and restart, kill versus keep, the enabling path, and their callbacks in order.

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "animation_scene.hpp"
#include "engine/core/math.hpp"
#include "game/animations/custom_tween_animation.hpp"

namespace reeftest {
namespace {

using UI::AnimationsHandlers::CustomTweenAnimation;
using engine::Vec3;

// How far the element's animated property is from `expected`: scale units, degrees or interface
// units.
using Distance = float (*)(engine::RectTransform&, Vec3 expected);
// The length of the difference over all three axes, so an even scale that is 0.03 off on each axis
// reads as about 0.052 and already misses a tolerance of 0.05.
float scaleFrom(engine::RectTransform& r, Vec3 expected) { return (r.localScale() - expected).length(); }
// Compares rotations as quaternions, so the result is one angle in degrees and does not depend on
// which Euler angles describe the same orientation.
float rotationFrom(engine::RectTransform& r, Vec3 expected) {
    return engine::angleBetween(r.localRotation(), engine::Quat::euler(expected));
}
// Only x and y count here; the z of `expected` is dropped because an anchored position has two
// axes.
float positionFrom(engine::RectTransform& r, Vec3 expected) {
    return (r.anchoredPosition() - engine::Vec2{expected.x, expected.y}).length();
}

// One row of the table behind the parameterised tests: which component to build, how to measure
// its element and where that element should be at the start, partway and at the end.
struct Case {
    const char* type;
    // Bare JSON members without braces. They are pasted between the opening of "fields" and a
    // comma, so the text must be neither empty nor end in a comma.
    std::string fields;  // one second long, linear
    Distance distance;
    // With linear easing `early` is start + 0.375 * (end - start). SlideUI gives -300 + 0.375 *
    // 400 = -150, and Rotate gives 10 + 0.375 * 80 = 40.
    Vec3 start, early, end;  // early: 3/8 s in
    // For these rows `early` stays at its empty default and is not compared; the test asks only
    // that the element has left its start value.
    bool shakes;             // early is anywhere but the start
    int startsPerRun;  // PopOut announces its start again when the tween starts
};

// A new tween component gets all the TEST_P checks below by adding a row here. Its end must follow
// from its fields at a duration of one second, and a shake ends where it began.
const std::vector<Case> kCases = {
    {"PopIn", R"("_resetTo": [0, 0, 0], "_endValue": 1.2)", scaleFrom, {0, 0, 0}, {0.45f, 0.45f, 0.45f}, {1.2f, 1.2f, 1.2f}, false, 1},
    {"PopOut", R"("_resetTo": [1, 1, 1], "_endValue": 0)", scaleFrom, {1, 1, 1}, {0.625f, 0.625f, 0.625f}, {0, 0, 0}, false, 2},
    {"Rotate", R"("_from": [0, 0, 10], "_to": [0, 0, 90])", rotationFrom, {0, 0, 10}, {0, 0, 40}, {0, 0, 90}, false, 1},
    {"ShakeRotation", R"("_resetValue": [0, 0, 15], "_strength": [0, 0, 20])", rotationFrom, {0, 0, 15}, {}, {0, 0, 15}, true, 1},
    {"ShakeScale", R"("_resetValue": [1, 1, 1], "_strength": [0.3, 0.3, 0])", scaleFrom, {1, 1, 1}, {}, {1, 1, 1}, true, 1},
    {"SlideUI", R"("_from": [0, -300], "_to": [0, 100])", positionFrom, {0, -300, 0}, {0, -150, 0}, {0, 100, 0}, false, 1},
};

// GoogleTest finds this overload by argument-dependent lookup and prints the type name for a
// parameter instead of its raw bytes, so it must stay in the same namespace as Case.
void PrintTo(const Case& c, std::ostream* out) { *out << c.type; }

// Scale units, interface units or degrees (a float acos near 1 resolves about 0.04°).
constexpr float kTolerance = 0.05f;

// Runs each TEST_P body once per row of the table. The helpers hide the concrete type: the
// component is reached through its common base class, and the element through the row's distance
// function.
class TweenComponent : public AnimationTest, public ::testing::WithParamInterface<Case> {
protected:
    // The case's component on "Canvas/Box", with `extra` fields.
    void build(const std::string& extra = "") {
        const Case& c = GetParam();
        // `extra` lands directly after the value of "_onCompletion", so it has to begin with a
        // comma, as in `, "_playOnStart": true`. An empty string leaves the JSON valid as well.
        load(animationScene(element("Box", R"({"type": ")" + std::string(c.type) + R"(", "fields": {)" + c.fields +
                                               R"(, "_duration": 1, "_effect": "Linear", "_onStart": )" + noting("start") +
                                               R"(, "_onCompletion": )" + noting("done") + extra + "}}")));
    }
    CustomTweenAnimation& animation() { return get<CustomTweenAnimation>("Canvas/Box"); }
    float from(Vec3 expected) { return GetParam().distance(rect("Canvas/Box"), expected); }
    // A note is a word, a space and the time, such as "start 0.5". Matching the space too keeps a
    // longer word with the same beginning out of the count.
    int count(const std::string& what) {
        int n = 0;
        for (const std::string& note : notes()) n += note.starts_with(what + " ");
        return n;
    }
    // Returns the whole notes, times included, so one comparison checks how often the tween
    // completed and when.
    std::vector<std::string> completions() {
        std::vector<std::string> done;
        for (const std::string& note : notes()) {
            if (note.starts_with("done")) done.push_back(note);
        }
        return done;
    }
};

TEST_P(TweenComponent, PlayRunsFromTheStartValueToTheEndThenAnnouncesCompletion) {
    build();
    animation().PlayAnimation();
    // No frame has run since the call, so the start value must have been written by PlayAnimation
    // itself and not by the tween's first update.
    EXPECT_LT(from(GetParam().start), kTolerance);
    // Even PopOut has a single note at this point; its second one comes with the tween's own
    // start, once time runs.
    EXPECT_EQ(notes(), std::vector<std::string>{"start 0"});
    run(0.375);
    // A shake has no predictable value partway, so it is only required to be away from its start.
    if (GetParam().shakes) EXPECT_GT(from(GetParam().start), kTolerance);
    else EXPECT_LT(from(GetParam().early), kTolerance);
    // 0.375 + 0.625 makes exactly the one second of the duration, so completion falls on the last
    // step of this run.
    run(0.625);
    EXPECT_LT(from(GetParam().end), kTolerance);
    EXPECT_EQ(count("start"), GetParam().startsPerRun);
    EXPECT_EQ(notes().back(), "done 1");
    // A further second passes to show that the finished tween does not complete again.
    run(1);
    EXPECT_EQ(completions().size(), 1u);
}

TEST_P(TweenComponent, PlayingAgainRestartsTheSameTweenFromTheStartValue) {
    build();
    animation().PlayAnimation();
    // A handle kept for its identity: comparing it later tells a replayed tween from a newly built
    // one.
    const engine::Tween first = animation().CurrentTween();
    run(0.5);
    animation().PlayAnimation();
    EXPECT_LT(from(GetParam().start), kTolerance);
    EXPECT_EQ(animation().CurrentTween(), first);
    // One tween in the manager shows that the second play rewound the first and did not add
    // another beside it.
    EXPECT_EQ(manager().tweenCount(), 1u);
    run(1);
    EXPECT_LT(from(GetParam().end), kTolerance);
    // The replay at 0.5 s starts the full second over, so completion comes at 1.5 s; a tween that
    // had merely gone on would have finished at 1 s.
    EXPECT_EQ(completions(), std::vector<std::string>{"done 1.5"});
    // Kept after its completion, and replayed once more.
    animation().PlayAnimation();
    // The third play begins at 1.5 s and therefore completes at 2.5 s.
    run(1);
    EXPECT_EQ(animation().CurrentTween(), first);
    EXPECT_EQ(completions(), (std::vector<std::string>{"done 1.5", "done 2.5"}));
    // Three plays, each with the row's number of announcements: 3 notes in general, 6 for PopOut.
    EXPECT_EQ(count("start"), 3 * GetParam().startsPerRun);
}

TEST_P(TweenComponent, ResetPausesTheKeptTweenAtTheStartValueAndRestartPlaysItAgain) {
    build();
    animation().PlayAnimation();
    run(0.5);
    animation().ResetAnimation();
    EXPECT_LT(from(GetParam().start), kTolerance);
    // Two seconds are longer than the whole tween, so one that was still running would have moved
    // the element and noted a completion.
    run(2);
    EXPECT_LT(from(GetParam().start), kTolerance);
    EXPECT_TRUE(animation().CurrentTween().isAlive());
    EXPECT_EQ(completions(), std::vector<std::string>{});

    // The clock stands at 2.5 s here, which puts the end of the restarted tween at 3.5 s.
    const engine::Tween kept = animation().CurrentTween();
    animation().RestartAnimation();
    EXPECT_EQ(animation().CurrentTween(), kept);
    run(1);
    EXPECT_LT(from(GetParam().end), kTolerance);
    EXPECT_EQ(completions(), std::vector<std::string>{"done 3.5"});
}

TEST_P(TweenComponent, KillingTweensResetEndsThemUncompletedAndEveryPlayBuildsANewOne) {
    // The field makes reset kill the tween instead of pausing it, the counterpart of the two tests
    // above.
    build(R"(, "ShouldKillTween": true)");
    animation().PlayAnimation();
    const engine::Tween first = animation().CurrentTween();
    run(0.5);
    animation().ResetAnimation();
    // The old handle can still be asked after the kill and answers that its tween is gone.
    EXPECT_FALSE(first.isAlive());
    EXPECT_LT(from(GetParam().start), kTolerance);
    animation().PlayAnimation();
    const engine::Tween second = animation().CurrentTween();
    EXPECT_TRUE(second.isAlive());
    EXPECT_FALSE(second == first);
    run(1);
    EXPECT_LT(from(GetParam().end), kTolerance);
    // The first tween was killed at 0.5 s without its completion callback. The one note belongs to
    // the second tween, which ran from 0.5 s to 1.5 s.
    EXPECT_EQ(completions(), std::vector<std::string>{"done 1.5"});
    EXPECT_FALSE(second.isAlive());  // its auto-kill is on
}

TEST_P(TweenComponent, PlayingOnStartBuildsAtEveryEnablingOnceTheLastTweenHasDied) {
    // No PlayAnimation call follows in this test; loading the scene and enabling the component are
    // what start the tweens.
    build(R"(, "_playOnStart": true)");
    // The enabling path sets no start value: the tween starts from where the scene put the element.
    run(1);
    ASSERT_EQ(completions(), std::vector<std::string>{"done 1"});
    const engine::Tween first = animation().CurrentTween();
    EXPECT_FALSE(first.isAlive());  // the tween manager's auto-kill
    // Disabling and enabling at 1 s takes the enabling path again. As the last tween is dead by
    // then, a new one is built, and it completes at 2 s.
    animation().setEnabled(false);
    animation().setEnabled(true);
    EXPECT_TRUE(animation().CurrentTween().isAlive());
    EXPECT_FALSE(animation().CurrentTween() == first);
    run(1);
    // Only times and counts are checked for the second run: without a start value the element may
    // already stand at its end, so its movement proves nothing.
    EXPECT_EQ(completions(), (std::vector<std::string>{"done 1", "done 2"}));
    EXPECT_EQ(count("start"), 2 * GetParam().startsPerRun);
}

// The lambda names each instance after its component type. GoogleTest wants these names unique and
// made of letters, digits and underscores, so two rows of one type would clash.
INSTANTIATE_TEST_SUITE_P(EachComponent, TweenComponent, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.type); });

// For the plain TEST_F cases, which write their own scenes. It is separate from the parameterised
// fixture because GetParam has no value in a TEST_F.
class TweenComponents : public AnimationTest {
protected:
    CustomTweenAnimation& animation(const std::string& path) { return get<CustomTweenAnimation>(path); }
};

TEST_F(TweenComponents, EnablingAgainWhileTheKeptTweenLivesOnlyAnnouncesItsStart) {
    load(animationScene(element("Logo", R"({"type": "PopIn", "fields": {"_playOnStart": true, "_endValue": 2,
        "_duration": 1, "_effect": "Linear", "_onStart": )" + noting("start") + "}}")));
    run(0.5);
    const engine::Tween tween = animation("Canvas/Logo").CurrentTween();
    animation("Canvas/Logo").setEnabled(false);
    animation("Canvas/Logo").setEnabled(true);
    EXPECT_EQ(animation("Canvas/Logo").CurrentTween(), tween);
    EXPECT_EQ(manager().tweenCount(), 1u);
    // The second note at 0.5 s shows that enabling runs the start list even though the living
    // tween is left as it was.
    EXPECT_EQ(notes(), (std::vector<std::string>{"start 0", "start 0.5"}));
    // Halfway from the scene's scale of 1 to the end value of 2 is 1.5. A restart would show in
    // this value or in the end value half a second later.
    EXPECT_NEAR(rect("Canvas/Logo").localScale().x, 1.5f, kTolerance);  // neither reset nor restarted
    run(0.5);
    EXPECT_NEAR(rect("Canvas/Logo").localScale().x, 2.0f, kTolerance);
}

// A tween built on enabling keeps the tween manager's auto-kill; the first play after it died
// builds a tween that is kept from then on.
TEST_F(TweenComponents, APlayAfterTheEnablingTweenDiedBuildsOneThatIsKept) {
    load(animationScene(element("Logo", R"({"type": "PopIn", "fields": {"_playOnStart": true, "_resetTo": [0, 0, 0],
        "_endValue": 1, "_duration": 0.5, "_onCompletion": )" + noting("done") + "}}")));
    // The enabling tween ends at 0.5 s and is dead when the play comes at 1 s, so that play has to
    // build another, which completes at 1.5 s.
    run(1);
    animation("Canvas/Logo").PlayAnimation();
    EXPECT_EQ(rect("Canvas/Logo").localScale(), Vec3(0, 0, 0));
    run(1);
    EXPECT_EQ(rect("Canvas/Logo").localScale(), Vec3(1, 1, 1));
    // Half a second after its completion this tween is still alive, unlike the first one, which
    // the auto-kill removed.
    EXPECT_TRUE(animation("Canvas/Logo").CurrentTween().isAlive());
    EXPECT_EQ(notes(), (std::vector<std::string>{"done 0.5", "done 1.5"}));
}

TEST_F(TweenComponents, KillingTweensTwoPlaysInARowRunTwoTweensAtOnce) {
    load(animationScene(element("Box", R"({"type": "SlideUI", "fields": {"ShouldKillTween": true, "_from": [0, 0],
        "_to": [0, 400], "_duration": 1, "_onCompletion": )" + noting("done") + "}}")));
    animation("Canvas/Box").PlayAnimation();
    run(0.5);
    animation("Canvas/Box").PlayAnimation();
    // With killing on, a play does not end the tween of the play before it, so from 0.5 s to 1 s
    // both move the same element.
    EXPECT_EQ(manager().tweenCount(), 2u);
    run(0.5);
    // The first tween is through at 1 s and the second at 1.5 s; each leaves the manager on
    // completing, hence the counts 2, 1 and 0.
    EXPECT_EQ(manager().tweenCount(), 1u);
    run(0.5);
    EXPECT_EQ(manager().tweenCount(), 0u);
    EXPECT_EQ(notes(), (std::vector<std::string>{"done 1", "done 1.5"}));
}

TEST_F(TweenComponents, PopOutAnnouncesItsStartAgainWhenTheDelayedTweenStarts) {
    load(animationScene(element("Panel", R"({"type": "PopOut", "fields": {"_resetTo": [1, 1, 1], "_endValue": 0,
        "_delay": 1, "_duration": 0.5, "_onStart": )" + noting("start") + R"(, "_onCompletion": )" + noting("done") +
                                             "}}")));
    animation("Canvas/Panel").PlayAnimation();
    // PlayAnimation notes the start at 0 s, the tween notes it again when its delay of 1 s is
    // over, and half a second of movement ends at 1.5 s.
    run(2);
    animation("Canvas/Panel").PlayAnimation();  // the same tween, its delay again
    run(2);
    EXPECT_EQ(notes(), (std::vector<std::string>{"start 0", "start 1", "done 1.5", "start 2", "start 3", "done 3.5"}));
}

TEST_F(TweenComponents, RotateWaitsItsWholeSecondsOfDelayThenTurnsOnce) {
    load(animationScene(element("Gear", R"({"type": "Rotate", "fields": {"_delayAmount": 2, "_duration": 1,
        "_effect": "Linear", "_to": [0, 0, 90], "_onCompletion": )" + noting("done") + "}}")));
    animation("Canvas/Gear").PlayAnimation();
    run(2);
    // At exactly 2 s the delay has only just passed, so the element must not have turned yet.
    EXPECT_EQ(rect("Canvas/Gear").localRotation(), engine::Quat::identity());
    run(0.5);
    // Half of the one-second turn to 90 degrees gives 45.
    EXPECT_LT(engine::angleBetween(rect("Canvas/Gear").localRotation(), engine::Quat::euler(0, 0, 45)), kTolerance);
    // Runs on to 4.5 s, well past the end at 3 s, so a second turn or a second completion would
    // show in the notes.
    run(2);
    EXPECT_EQ(notes(), std::vector<std::string>{"done 3"});
}

// Reset writes the world rotation, play the local one: under a parent turned by 90° they differ.
TEST_F(TweenComponents, RotateResetsTheWorldRotationAndPlaysFromTheLocalOne) {
    load(animationScene(R"({"name": "Dial", "rect": {}, "transform": {"rotation": 90}, "children": [)" +
                        element("Needle", R"({"type": "Rotate", "fields": {"_from": [0, 0, 30], "_to": [0, 0, 60],
                            "_duration": 1}})") + "]}"));
    CustomTweenAnimation& rotate = animation("Canvas/Dial/Needle");
    engine::RectTransform& needle = rect("Canvas/Dial/Needle");
    rotate.ResetAnimation();
    // A world rotation of 30 under a parent at 90 means a local rotation of -60.
    EXPECT_LT(engine::angleBetween(needle.rotation(), engine::Quat::euler(0, 0, 30)), kTolerance);
    rotate.PlayAnimation();
    EXPECT_LT(engine::angleBetween(needle.localRotation(), engine::Quat::euler(0, 0, 30)), kTolerance);
    // Play puts the local rotation at 30, and the parent's 90 on top of it makes 120 in the world.
    EXPECT_LT(engine::angleBetween(needle.rotation(), engine::Quat::euler(0, 0, 120)), kTolerance);
}

// One row for the loop test: the two loop fields as a scene would set them and the notes they
// should lead to.
struct Loops {
    const char* name;
    bool loop;
    int loopsCount;
    // An empty list stands for a shake that never completes, and the test then also expects the
    // tween to be still playing.
    std::vector<std::string> completions;  // after ten seconds of half-second shakes
};

void PrintTo(const Loops& l, std::ostream* out) { *out << l.name; }

class ShakeLoops : public AnimationTest, public ::testing::WithParamInterface<Loops> {};

// Loop counts are the tween manager's: below 0 endless, 0 once; without _loop the count is unused.
TEST_P(ShakeLoops, ShakeScaleRunsItsLoopsThenCompletesOnce) {
    const Loops& l = GetParam();
    // The flag is spelled out as a JSON literal because std::to_string would turn a bool into 1 or
    // 0.
    load(animationScene(element("Star", R"({"type": "ShakeScale", "fields": {"_loop": )" +
                                            std::string(l.loop ? "true" : "false") + R"(, "_loopsCount": )" +
                                            std::to_string(l.loopsCount) + R"(, "_duration": 0.5,
        "_resetValue": [1, 1, 1], "_strength": [0.2, 0.2, 0], "_onCompletion": )" + noting("done") + "}}")));
    get<CustomTweenAnimation>("Canvas/Star").PlayAnimation();
    run(10);
    // Three loops of half a second complete once at 1.5 s, not after each loop; where the count is
    // unused or 0, the single pass ends at 0.5 s.
    EXPECT_EQ(notes(), l.completions);
    EXPECT_EQ(get<CustomTweenAnimation>("Canvas/Star").CurrentTween().isPlaying(), l.completions.empty());
}

INSTANTIATE_TEST_SUITE_P(Counts, ShakeLoops,
                         ::testing::Values(Loops{"ThreeLoops", true, 3, {"done 1.5"}},
                                           Loops{"NoLoopFlag", false, 3, {"done 0.5"}},
                                           Loops{"ZeroCountsAsOnce", true, 0, {"done 0.5"}},
                                           Loops{"MinusOneIsEndless", true, -1, {}},
                                           Loops{"AnyNegativeIsEndless", true, -4, {}}),
                         [](const auto& p) { return std::string(p.param.name); });

struct Default {
    const char* type;
    const char* field;
    // Holds whole-number defaults too, such as a vibrato of 10; the test converts an int field to
    // float before comparing.
    float value;
};

TEST_F(TweenComponents, NewComponentsCarryTheirCodeDefaults) {
    const std::vector<Default> defaults = {
        {"PopOut", "_endValue", 1.0f},    {"ShakeRotation", "_randomness", 90.0f}, {"ShakeScale", "_randomness", 90.0f},
        {"ShakeRotation", "_vibrato", 10}, {"ShakeScale", "_vibrato", 10},
    };
    for (const Default& d : defaults) {
        SCOPED_TRACE(std::string(d.type) + "." + d.field);
        const engine::TypeInfo* type = runtime().types().find(d.type);
        ASSERT_NE(type, nullptr);
        // Created straight from the type registry, with no scene to fill in fields, so the values
        // read below are those the class itself sets.
        const std::unique_ptr<engine::Component> component = type->create();
        const engine::FieldInfo* field = type->field(d.field);
        ASSERT_NE(field, nullptr);
        void* at = field->address(component.get());
        // The address is untyped, so the field's kind must choose the cast; reading an int through
        // a float pointer would give a meaningless number.
        const float value = field->type->kind == engine::FieldKind::Int ? float(*static_cast<int*>(at)) : *static_cast<float*>(at);
        EXPECT_EQ(value, d.value);
        EXPECT_FALSE(static_cast<CustomTweenAnimation&>(*component).ShouldKillTween());
    }
}

// Without an element the component says so once and stays out of the way entirely.
TEST_F(TweenComponents, WithoutAnInterfaceElementNothingAnimatesAndNothingIsAnnounced) {
    load(animationScene("", R"({"name": "Loose", "components": [{"type": "PopIn", "fields": {"_playOnStart": true,
        "_endValue": 2, "_duration": 0.5, "_onStart": )" + noting("start") + R"(, "_onCompletion": )" + noting("done") + "}}]}"));
    CustomTweenAnimation& pop = get<CustomTweenAnimation>("Loose");
    // Each operation is called on a component whose element is missing, on top of the play that
    // "_playOnStart" asks for, and none may start a tween.
    pop.PlayAnimation();
    pop.ResetAnimation();
    pop.RestartAnimation();
    EXPECT_FALSE(pop.Animation().isAlive());
    run(1);
    EXPECT_EQ(manager().tweenCount(), 0u);
    EXPECT_EQ(notes(), std::vector<std::string>{});
    // Exactly one log line although several calls met the missing reference.
    EXPECT_EQ(linesContaining("PopIn on 'Loose': the reference '_uIElement' is not set"), 1);
    // The component must not add the absent element to the object on its own.
    EXPECT_EQ(at("Loose").getComponent<engine::RectTransform>(), nullptr);
}

// A component may animate another object's element; the scene binds the operations by name.
TEST_F(TweenComponents, BoundListsPlayAndRestartOtherComponents) {
    load(animationScene(element("Badge", R"({"type": "PopIn", "fields": {"_resetTo": [0, 0, 0], "_endValue": 1,
        "_duration": 0.5, "_onCompletion": [
            {"target": "Canvas/Badge", "type": "ShakeRotation", "op": "PlayAnimation"},
            {"target": "Recorder", "type": "Recorder", "op": "Note", "arg": "popped"}]}},
        {"type": "ShakeRotation", "fields": {"_uIElement": "Canvas/Label", "_duration": 0.5, "_strength": [0, 0, 10],
         "_onStart": )" + noting("shake") + R"(, "_onCompletion": [
            {"target": "Canvas/Badge", "type": "PopIn", "op": "RestartAnimation"},
            {"target": "Recorder", "type": "Recorder", "op": "Note", "arg": "shaken"}]}})") +
                        ", " + element("Label", "")));
    // The pop on Badge runs to 0.5 s and starts the shake of Label, which runs to 1 s and restarts
    // the pop.
    get<CustomTweenAnimation>("Canvas/Badge").PlayAnimation();
    run(0.625);
    EXPECT_GT(engine::angleBetween(rect("Canvas/Label").localRotation(), engine::Quat::identity()), kTolerance);
    // The shake component sits on Badge but its "_uIElement" names Label, so Badge itself must not
    // turn.
    EXPECT_EQ(rect("Canvas/Badge").localRotation(), engine::Quat::identity());
    run(0.625);
    // Bound lists run in order and at once: "shake" precedes "popped" because the play, first in
    // the list, announces its start before the next entry runs.
    EXPECT_EQ(notes(), (std::vector<std::string>{"shake 0.5", "popped 0.5", "shaken 1"}));
    EXPECT_EQ(rect("Canvas/Badge").localScale(), Vec3(0.5f, 0.5f, 0.5f));  // popping again since 1 s
    EXPECT_EQ(rect("Canvas/Label").localRotation(), engine::Quat::identity());
}

TEST_F(TweenComponents, EveryComponentOffersItsOperationsToTheScene) {
    for (const char* type : {"PopIn", "PopOut", "Rotate", "ShakeRotation", "ShakeScale", "SlideUI"}) {
        for (const char* operation : {"PlayAnimation", "ResetAnimation", "RestartAnimation"}) {
            // Scenes bind operations by these strings, so renaming one in a component's
            // registration would break scenes without any compile error. This check catches that.
            EXPECT_NE(runtime().types().find(type)->operation(operation), nullptr) << type << "." << operation;
        }
    }
}

}  // namespace
}  // namespace reeftest
