// Plain value tweens: vectors, anchored positions and their snapping.

#include <gtest/gtest.h>

#include <cmath>

#include "tween_fixture.hpp"

namespace {

using engine::Vec2;
using engine::Vec3;

class ValueTweens : public reeftest::TweenTest {};

TEST_F(ValueTweens, VectorsMoveEveryComponentTogether) {
    Vec3 scale{1, 2, 3};
    tweens.value(at(scale), Vec3{3, 0, 3}, 1.0f).setEase(engine::Ease::Linear);
    // A quarter of the way x goes from 1 to 1.5 and y from 2 to 1.5, while z starts on its target
    // and stays.
    advance(0.25f);
    EXPECT_EQ(scale, Vec3(1.5f, 1.5f, 3));
    advance(0.75f);
    EXPECT_EQ(scale, Vec3(3, 0, 3));
}

TEST_F(ValueTweens, SnappedAnchoredPositionsAreWrittenInWholeUnits) {
    Vec2 snapped{0, 0}, smooth{0, 0};
    tweens.anchoredPosition(at(snapped), {10, -7}, 1.0f, true).setEase(engine::Ease::OutCubic);
    tweens.anchoredPosition(at(smooth), {10, -7}, 1.0f).setEase(engine::Ease::OutCubic);
    // Guards the comparison: if the smooth tween happened to give whole numbers throughout,
    // rounding would go untested.
    bool sawFraction = false;
    // Seven steps of 0.125 stop just short of the end; the eighth, below, lands on the target.
    for (int i = 0; i < 7; ++i) {
        tweens.update(kStep, kStep);
        EXPECT_EQ(snapped.x, std::round(smooth.x));
        EXPECT_EQ(snapped.y, std::round(smooth.y));
        sawFraction = sawFraction || smooth.x != std::round(smooth.x);
    }
    EXPECT_TRUE(sawFraction);
    tweens.update(kStep, kStep);
    EXPECT_EQ(snapped, Vec2(10, -7));
}

}  // namespace
