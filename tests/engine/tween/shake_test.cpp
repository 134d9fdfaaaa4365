// Shakes: bounded, back on the start value exactly, repeatable for a seed.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/tween/shake_path.hpp"
#include "tween_fixture.hpp"

namespace {

using engine::Quat;
using engine::ShakeSettings;
using engine::Vec3;

class Shakes : public reeftest::TweenTest {
protected:
    // Runs one whole shake, 8 steps of 1/8 s, and records the scale after each. The shake must be
    // finished on return because it writes to a local variable. Each call draws further numbers
    // from the manager's random source.
    std::vector<Vec3> shakeScaleTrail(engine::TweenManager& manager, const ShakeSettings& settings) {
        Vec3 scale{1, 1, 1};
        std::vector<Vec3> trail;
        manager.shakeScale(at(scale), 1.0f, settings).setEase(engine::Ease::Linear);
        for (int i = 0; i < 8; ++i) {
            manager.update(kStep, kStep);
            trail.push_back(scale);
        }
        return trail;
    }
};

float angleDegrees(Vec3 a, Vec3 b) {
    const float cosine = (a.x * b.x + a.y * b.y + a.z * b.z) / (a.length() * b.length());
    // Rounding can push the cosine just past 1, where acos returns NaN, hence the clamp. A zero
    // vector makes the quotient NaN, which fmin turns into 1, so the result would be 0 degrees;
    // pass only vectors with a length.
    return std::acos(std::fmax(-1.0f, std::fmin(1.0f, cosine))) * engine::kRadToDeg;
}

TEST_F(Shakes, ScaleStaysWithinItsStrengthAndEndsExactlyOnItsStart) {
    const Vec3 start{1.5f, 0.75f, 1};
    Vec3 scale = start;
    ShakeSettings settings;
    settings.strength = {0.5f, 0.25f, 0};
    tweens.shakeScale(at(scale), 1.0f, settings).setLoops(3);
    bool moved = false;
    // Three loops of 1 s are 48 steps of 1/16 s. The first 47 are checked against the bounds and
    // the last one, below, must land on the start.
    for (int i = 0; i < 47; ++i) {
        tweens.update(1.0f / 16, 1.0f / 16);
        // Without this flag a shake that never moved would pass all the bounds.
        moved = moved || !(scale == start);
        EXPECT_LE(std::fabs(scale.x - start.x), 0.5f + 1e-6f);
        EXPECT_LE(std::fabs(scale.y - start.y), 0.25f + 1e-6f);
        // An axis with zero strength must not change at all, so no tolerance is given.
        EXPECT_EQ(scale.z, start.z);
    }
    EXPECT_TRUE(moved);
    tweens.update(1.0f / 16, 1.0f / 16);
    EXPECT_EQ(scale, start);
}

TEST_F(Shakes, RotationEndsExactlyOnItsStart) {
    const Quat start = Quat::euler(0, 0, 30);
    Quat rotation = start;
    ShakeSettings settings;
    settings.strength = {0, 0, 20};
    // Without fading, the shake is still at full strength when it is measured midway, where
    // OutQuad has already reached 0.75 of the path.
    settings.fadeOut = false;
    int completions = 0;
    tweens.shakeRotation(at(rotation), 0.5f, settings).setEase(engine::Ease::OutQuad).onComplete([&] { ++completions; });
    advance(0.25f);
    EXPECT_GT(engine::angleBetween(rotation, start), 0.5f);
    EXPECT_LE(engine::angleBetween(rotation, start), 20.001f);
    advance(0.25f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(rotation, start);
}

TEST_F(Shakes, TheSameSeedShakesTheSameWay) {
    ShakeSettings settings;
    settings.strength = {1, 1, 1};
    // Equal seeds need separate generators: with a shared one, the first trail would use up
    // numbers and the second would differ.
    engine::Random first(7), second(7), other(8);
    engine::TweenManager a(first, runtime().log()), b(second, runtime().log()), c(other, runtime().log());
    EXPECT_EQ(shakeScaleTrail(a, settings), shakeScaleTrail(b, settings));
    EXPECT_NE(shakeScaleTrail(a, settings), shakeScaleTrail(c, settings));
}

TEST_F(Shakes, EachDirectionTurnsFromTheReverseOfTheLastByAtMostTheRandomness) {
    for (bool full : {true, false}) {
        for (float randomness : {0.0f, 30.0f, 90.0f, 180.0f}) {
            SCOPED_TRACE(testing::Message() << "randomness " << randomness << (full ? " full" : " harmonic"));
            ShakeSettings settings;
            settings.strength = {2, 2, 0};
            settings.vibrato = 12;
            settings.randomness = randomness;
            // Fading would shorten the later points, and the length check below expects 2 for each
            // of them.
            settings.fadeOut = false;
            settings.fullRandomness = full;
            const engine::ShakePath path(runtime().random(), settings);
            const auto& points = path.points();
            // The 12 vibrations have one extra point at each end of the path.
            ASSERT_EQ(points.size(), 14u);
            // Starts at 2 because each vibration is compared with the one before it, and point 0
            // is not a vibration. The last point is left out for the same reason.
            for (std::size_t i = 2; i + 1 < points.size(); ++i) {
                EXPECT_NEAR(points[i].length(), 2.0f, 1e-4f);
                // An exact reversal measures 0 degrees. Randomness 30 allows up to 30 degrees off
                // that reversal, and 180 allows any direction.
                EXPECT_LE(angleDegrees(points[i], points[i - 1] * -1.0f), randomness + 0.01f);
            }
        }
    }
}

TEST_F(Shakes, FadeOutShrinksEveryVibrationEvenly) {
    ShakeSettings settings;
    settings.strength = {0, 3, 0};
    settings.vibrato = 5;
    const engine::ShakePath path(runtime().random(), settings);
    const auto& points = path.points();
    // The five heights fall in equal steps: 2.5, 2, 1.5, 1 and 0.5. The sign is dropped here and
    // checked below.
    for (int i = 1; i <= 5; ++i) EXPECT_NEAR(std::fabs(points[std::size_t(i)].y), 3.0f * float(6 - i) / 6.0f, 1e-5f);
    // Along a single axis each vibration swings to the other side.
    for (int i = 2; i <= 5; ++i) EXPECT_LT(points[std::size_t(i)].y * points[std::size_t(i - 1)].y, 0.0f);
}

}  // namespace
