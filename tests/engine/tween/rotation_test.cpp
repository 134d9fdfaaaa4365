// Rotation tweens in their four modes, and plain quaternion tweens.

#include <gtest/gtest.h>

#include "tween_fixture.hpp"

namespace {

// Degrees; a float acos near 1 cannot resolve much finer.
constexpr float kAngleTolerance = 0.1f;

using engine::Quat;
using engine::RotateMode;
using engine::Vec3;

// Adds no state of its own. Halfway rotations are compared by angle within the tolerance, while
// start and end values that are stored are compared exactly.
class Rotations : public reeftest::TweenTest {};

TEST_F(Rotations, EachModeTakesItsOwnWay) {
    struct Case {
        const char* name;
        RotateMode mode;
        Vec3 from;  // Euler degrees
        Vec3 to;
        float at;  // of a one-second linear run
        Quat expected;
    };
    const Quat tilted = Quat::euler(90, 0, 0);
    // Fast takes the shortest way: 0 to 270 is a turn of -90, so half is -45, and 350 to 10 is
    // +20, so a quarter gives 355. FastBeyond360 uses the plain difference: 350 to 10 is -340, so
    // a quarter gives 350 - 85 = 265. The add modes take the angles as a turn on top of the start,
    // multiplied on the left for world axes and on the right for local ones.
    const Case cases[] = {
        {"fast turns back the short way", RotateMode::Fast, {0, 0, 0}, {0, 0, 270}, 0.5f, Quat::euler(0, 0, -45)},
        {"beyond 360 goes the long way", RotateMode::FastBeyond360, {0, 0, 0}, {0, 0, 270}, 0.5f, Quat::euler(0, 0, 135)},
        {"fast crosses zero", RotateMode::Fast, {0, 0, 350}, {0, 0, 10}, 0.25f, Quat::euler(0, 0, 355)},
        {"beyond 360 does not", RotateMode::FastBeyond360, {0, 0, 350}, {0, 0, 10}, 0.25f, Quat::euler(0, 0, 265)},
        {"beyond 360 makes whole turns", RotateMode::FastBeyond360, {0, 0, 0}, {0, 0, 720}, 0.75f, Quat::euler(0, 0, 180)},
        {"fast never makes them", RotateMode::Fast, {0, 0, 0}, {0, 0, 720}, 0.75f, Quat::identity()},
        {"world axes", RotateMode::WorldAxisAdd, {90, 0, 0}, {0, 0, 90}, 1.0f, Quat::euler(0, 0, 90) * tilted},
        {"local axes", RotateMode::LocalAxisAdd, {90, 0, 0}, {0, 0, 90}, 1.0f, tilted * Quat::euler(0, 0, 90)},
        {"adding goes beyond a turn", RotateMode::LocalAxisAdd, {0, 0, 0}, {0, 0, 540}, 0.5f, Quat::euler(0, 0, 270)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Quat rotation = Quat::euler(c.from);
        tweens.rotation(at(rotation), c.to, 1.0f, c.mode).setEase(engine::Ease::Linear);
        advance(c.at);
        EXPECT_LT(engine::angleBetween(rotation, c.expected), kAngleTolerance);
        // The tween writes to a variable that ends with this pass. One left unfinished would write
        // through a dangling reference when the next case advances.
        tweens.killAll();
    }
}

TEST_F(Rotations, WorldAndLocalAxesDifferUnderATilt) {
    Quat world = Quat::euler(90, 0, 0), local = world;
    tweens.rotation(at(world), {0, 0, 90}, 1.0f, RotateMode::WorldAxisAdd);
    tweens.rotation(at(local), {0, 0, 90}, 1.0f, RotateMode::LocalAxisAdd);
    advance(1.0f);
    // Quaternion products depend on order: from this tilt the two ends lie 120 degrees apart.
    // Without the tilt they would coincide.
    EXPECT_GT(engine::angleBetween(world, local), 1.0f);
}

TEST_F(Rotations, RestartWritesTheStartRotationExactly) {
    const Quat start = Quat::euler(10, 20, 30);
    Quat rotation = start;
    const auto tween = tweens.rotation(at(rotation), {0, 0, 200}, 1.0f).setAutoKill(false);
    advance(1.0f);
    tween.restart();
    // No update runs after restart, so restart itself must write the start, and the exact match
    // rules out a value recomputed from Euler angles.
    EXPECT_EQ(rotation, start);
}

TEST_F(Rotations, QuaternionValuesTurnTheShortWay) {
    Quat rotation = Quat::identity();
    tweens.value(at(rotation), Quat::euler(0, 0, 300), 1.0f).setEase(engine::Ease::Linear);
    advance(0.5f);
    // 300 degrees is the same rotation as -60, so halfway is -30 and not 150.
    EXPECT_LT(engine::angleBetween(rotation, Quat::euler(0, 0, -30)), kAngleTolerance);
    advance(0.5f);
    // Exact equality means the last step writes the given target, not an interpolated result.
    EXPECT_EQ(rotation, Quat::euler(0, 0, 300));
}

TEST_F(Rotations, UnknownModeIsAnOutOfRangeError) {
    Quat rotation;
    // The mode is checked when the tween is made, so the error reaches the caller and not a later
    // update.
    EXPECT_THROW(tweens.rotation(at(rotation), {0, 0, 1}, 1.0f, RotateMode(9)), std::out_of_range);
}

}  // namespace
