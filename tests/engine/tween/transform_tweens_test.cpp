// Ready-made tweens of scene objects' transforms, run by the runtime's frame loop.

#include <gtest/gtest.h>

#include "engine/core/scene_object.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/tween/runtime_tweens.hpp"
#include "engine/tween/tween_types.hpp"
#include "engine/ui/rect_transform.hpp"
#include "tween_fixture.hpp"

namespace {

// Degrees; a float acos near 1 cannot resolve much finer.
constexpr float kAngleTolerance = 0.1f;

using engine::Quat;
using engine::Vec3;

// Most tests step the fixture's own manager by hand with advance, while frames runs the runtime's
// loop. The two are independent: advance does not free destroyed objects, and frames does not step
// the fixture's manager. Tests of the frame loop therefore build a RuntimeTweens.
class TransformTweens : public reeftest::TweenTest {};

TEST_F(TransformTweens, ScaleAndRotateAnObject) {
    engine::SceneObject& fish = object("Fish");
    tweens.localScale(fish.transform(), {2, 2, 2}, 1.0f).setEase(engine::Ease::Linear);
    tweens.localRotation(fish.transform(), {0, 0, 90}, 1.0f).setEase(engine::Ease::Linear);
    advance(0.5f);
    // Halfway from 1 to 2 is 1.5, which floats hold exactly; the rotation goes through
    // trigonometry and needs a tolerance.
    EXPECT_EQ(fish.transform().localScale(), Vec3(1.5f, 1.5f, 1.5f));
    EXPECT_LT(engine::angleBetween(fish.transform().localRotation(), Quat::euler(0, 0, 45)), kAngleTolerance);
}

TEST_F(TransformTweens, WorldAxisAddTurnsAboutTheWorldAxesUnderARotatedParent) {
    engine::SceneObject& parent = object("Parent");
    engine::SceneObject& child = object("Child");
    child.setParent(&parent);
    parent.transform().setLocalRotation(Quat::euler(90, 0, 0));
    // Read after the parent is turned and before the tween starts, so it is the world rotation
    // that the turn is added to.
    const Quat startWorld = child.transform().rotation();
    tweens.localRotation(child.transform(), {0, 0, 90}, 1.0f, engine::RotateMode::WorldAxisAdd);
    advance(1.0f);
    // The tween writes a local rotation, so the world turn has to be converted through the parent.
    // Adding it directly to the local rotation would turn the child about the parent's tilted
    // axes.
    EXPECT_LT(engine::angleBetween(child.transform().rotation(), Quat::euler(0, 0, 90) * startWorld), kAngleTolerance);
}

TEST_F(TransformTweens, ShakesPutTheObjectBack) {
    engine::SceneObject& button = object("Button");
    button.transform().setLocalScale({0.8f, 0.8f, 1});
    button.transform().setLocalRotation(Quat::euler(0, 0, 10));
    engine::ShakeSettings settings;
    settings.strength = {0.2f, 0.2f, 0};
    tweens.shakeLocalScale(button.transform(), 0.5f, settings);
    settings.strength = {0, 0, 15};
    tweens.shakeLocalRotation(button.transform(), 0.5f, settings);
    advance(0.5f);
    // Both shakes end in the same fourth step, and each must restore its own property exactly, or
    // repeated shakes would let the button drift.
    EXPECT_EQ(button.transform().localScale(), Vec3(0.8f, 0.8f, 1));
    EXPECT_EQ(button.transform().localRotation(), Quat::euler(0, 0, 10));
}

TEST_F(TransformTweens, DestroyingTheObjectKillsItsTweenQuietly) {
    engine::SceneObject& fish = object("Fish");
    int completions = 0;
    const auto tween = tweens.localScale(fish.transform(), {2, 2, 2}, 1.0f).onComplete([&] { ++completions; });
    advance(0.25f);
    runtime().destroy(fish);
    // From here on the reference to the fish is dangling, and only the tween's handle may be used.
    frames(1);  // frees the object
    advance(1.0f);
    EXPECT_FALSE(tween.isAlive());
    // Being killed is not completing: code that waits for the end of the animation must not run
    // for an object that is gone.
    EXPECT_EQ(completions, 0);
}

// Kept and paused tweens are not stepped, so the object can die before any step notices; restarting
// them then must not write through the dead handle.
TEST_F(TransformTweens, RestartingATweenOrSequenceWhoseObjectIsGoneDoesNothing) {
    engine::SceneObject& kept = object("Kept");
    engine::SceneObject& paused = object("Paused");
    engine::SceneObject& inSequence = object("InSequence");
    // Finishes at 0.25 s and stays as a completed tween, because auto-kill is off.
    const auto complete = tweens.localScale(kept.transform(), {2, 2, 2}, 0.25f).setAutoKill(false);
    const auto held = tweens.localScale(paused.transform(), {2, 2, 2}, 1.0f);
    const auto sequence = tweens.sequence().append(tweens.localScale(inSequence.transform(), {2, 2, 2}, 0.25f));
    // Keeps the finished sequence as well; otherwise its handle would be dead and the restart
    // below would prove nothing.
    sequence.setAutoKill(false);
    advance(0.5f);
    held.pause();
    // Both must still exist before the objects go, or the restarts would only test dead handles.
    ASSERT_TRUE(complete.isComplete());
    ASSERT_TRUE(sequence.isComplete());
    for (engine::SceneObject* o : {&kept, &paused, &inSequence}) runtime().destroy(*o);
    frames(1);  // frees the objects
    complete.restart();
    // Restart normally writes the start value at once, so it has to check the target first instead
    // of leaving that to the next step.
    held.restart();
    sequence.restart();
    advance(1.0f);
    EXPECT_FALSE(complete.isAlive());
    EXPECT_FALSE(held.isAlive());
}

TEST_F(TransformTweens, AStartCallbackThatDestroysTheObjectEndsTheTweenThere) {
    engine::SceneObject& fish = object("Fish");
    int completions = 0;
    const auto tween = tweens.localScale(fish.transform(), {2, 2, 2}, 0.25f)
                           .onStart([&] { runtime().destroy(fish); })
                           .onComplete([&] { ++completions; });
    advance(0.5f);
    EXPECT_FALSE(tween.isAlive());
    // A finished tween would be dead too; the zero count shows that this one was killed instead.
    EXPECT_EQ(completions, 0);
}

TEST_F(TransformTweens, TheRuntimeAdvancesItsTweensEveryFrame) {
    engine::RuntimeTweens runtimeTweens(runtime());
    // Constructing RuntimeTweens registers its manager as a service of the runtime, where
    // components look it up.
    EXPECT_EQ(runtime().service<engine::TweenManager>(), &runtimeTweens.manager());
    engine::SceneObject& fish = object("Fish");
    float real = 0;
    runtimeTweens.manager().localScale(fish.transform(), {3, 3, 3}, 1.0f).setEase(engine::Ease::Linear);
    runtimeTweens.manager().value(at(real), 1.0f, 1.0f).setEase(engine::Ease::Linear).setUnscaledTime(true);
    frames(31);  // the first frame reads the clock's first step
    // The 30 counted frames make half a second, so the scale is 1 + 2 * 0.5 = 2. The tolerance
    // covers one frame more or less.
    EXPECT_NEAR(fish.transform().localScale().x, 2.0f, 0.05f);
    // At time scale 0 the fish stands still, while the unscaled tween gains another quarter second
    // from 15 frames and reaches 0.75.
    runtime().time().setTimeScale(0);
    frames(15);
    EXPECT_NEAR(fish.transform().localScale().x, 2.0f, 0.05f);
    EXPECT_NEAR(real, 0.75f, 0.03f);
}

TEST_F(TransformTweens, ComponentsFindTheRuntimesTweenManagerOrAClearError) {
    // The fixture's own manager is not registered with the runtime, so the lookup finds none and
    // throws instead of returning something unusable.
    EXPECT_THROW(engine::tweenManagerOf(runtime()), std::logic_error);
    engine::RuntimeTweens runtimeTweens(runtime());
    EXPECT_EQ(&engine::tweenManagerOf(runtime()), &runtimeTweens.manager());
}

// Interface shakes must not change what the game draws next, or a seeded run would play other
// obstacles depending on whether a label shook.
TEST_F(TransformTweens, ShakesOfTheRuntimeLeaveTheGamesRandomStreamAlone) {
    engine::RuntimeTweens runtimeTweens(runtime());
    // A copy of the generator in its present state, taken once RuntimeTweens exists, so only draws
    // made from here on could set the two apart.
    engine::Random untouched = runtime().random();
    engine::SceneObject& star = object("Star");
    runtimeTweens.manager().shakeLocalScale(star.transform(), 0.5f, engine::ShakeSettings{});
    runtimeTweens.manager().shakeLocalRotation(star.transform(), 0.5f, engine::ShakeSettings{});
    // Longer than the half-second shakes, so numbers drawn at any point of their run would be
    // noticed.
    frames(40);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(runtime().random().value(), untouched.value());
}

TEST_F(TransformTweens, SlideAnInterfaceElementUntilItIsDestroyed) {
    engine::SceneObject& panel = object("Panel");
    engine::RectTransform& rect = engine::RectTransform::of(panel);
    rect.setAnchoredPosition({0, -400});
    const auto slide = tweens.anchoredPosition(rect, {0, 0}, 1.0f, true).setEase(engine::Ease::Linear);
    advance(0.375f);
    // After 0.375 s, 62.5 percent of the way is left: -400 * 0.625 = -250.
    EXPECT_EQ(rect.anchoredPosition(), engine::Vec2(0, -250));
    // Only the rectangle is destroyed, so the tween has to watch the component it moves and not
    // the object that carries it.
    runtime().destroy(rect);
    frames(1);  // frees the rectangle; the object lives on
    advance(1.0f);
    EXPECT_FALSE(slide.isAlive());
}

// Scene files choose easings and rotation modes by their enumerator names.
TEST_F(TransformTweens, EasingsAndRotationModesAreRegisteredByName) {
    engine::registerTweenTypes(runtime().types());
    const engine::EnumInfo& eases = *runtime().types().enumInfo(typeid(engine::Ease));
    // Comparing with kEaseCount catches a curve that was added to the enumeration but not
    // registered.
    EXPECT_EQ(eases.values.size(), std::size_t(engine::kEaseCount));
    EXPECT_EQ(eases.byName("OutBack")->second, int(engine::Ease::OutBack));
    EXPECT_EQ(eases.byName("InOutFlash")->second, int(engine::Ease::InOutFlash));
    const engine::EnumInfo& modes = *runtime().types().enumInfo(typeid(engine::RotateMode));
    // An assertion, because the lookups below dereference their results and a missing name would
    // have nothing behind it.
    ASSERT_EQ(modes.values.size(), 4u);
    EXPECT_EQ(modes.byName("FastBeyond360")->second, int(engine::RotateMode::FastBeyond360));
    EXPECT_EQ(modes.byName("LocalAxisAdd")->second, int(engine::RotateMode::LocalAxisAdd));
}

}  // namespace
