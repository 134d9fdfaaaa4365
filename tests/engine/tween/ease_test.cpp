/*
 * Checks the easing curves both as compile-time function objects and through the Ease enumeration.
 * The loops cast each index from 0 to kEaseCount - 1 to an Ease, so they rely on the enumerators
 * being numbered without gaps, and a newly added curve is covered without changing them. Curve
 * shapes are checked by end points, sampled values and symmetry, and names by a round trip through
 * easeName and easeFromName. The tests share no state and can run in any order.
 */
#include "engine/tween/ease.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/tween/easing_functions.hpp"

namespace {

using engine::Ease;

// Both results are exact in binary, so == needs no tolerance. Out mirrors its curve: 1 - (1 -
// 0.5)^3 = 0.875.
static_assert(engine::easing::InPower<2>{}(0.5f) == 0.25f, "easings are usable at compile time");
static_assert(engine::easing::Out<engine::easing::InPower<3>>{}(0.5f) == 0.875f);

TEST(Ease, EveryCurveStartsAndEndsExactly) {
    for (int i = 0; i < engine::kEaseCount; ++i) {
        const Ease ease = Ease(i);
        SCOPED_TRACE(std::string(engine::easeName(ease)));
        EXPECT_EQ(engine::evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(engine::evaluate(ease, 1.0f), 1.0f);
        // Times outside 0..1 are clamped to the nearer end, so a step that overshoots the duration
        // still gives exactly 1.
        EXPECT_EQ(engine::evaluate(ease, -0.5f), 0.0f);
        EXPECT_EQ(engine::evaluate(ease, 1.5f), 1.0f);
    }
}

TEST(Ease, KnownValuesInsideEachFamily) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Some rows worked out: InOutQuad gives 2 * 0.25^2 = 0.125 at 0.25 and 1 - 2 * 0.25^2 = 0.875
    // at 0.75. OutBounce at 0.2 is 7.5625 * 0.04 = 0.3025, and InBounce at 0.5 is 1 - 0.765625 =
    // 0.234375. Elastic and Back rows go below 0 or above 1 because those curves overshoot.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::InSine, 0.5f, 0.29289322f},    {Ease::OutSine, 0.5f, 0.70710678f},
        {Ease::InOutSine, 0.25f, 0.14644661f},
        {Ease::InQuad, 0.5f, 0.25f},          {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},     {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.5f, 0.5f},
        {Ease::InQuart, 0.5f, 0.0625f},       {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},      {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InExpo, 0.5f, 0.03125f},       {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.5f, 0.13397460f},    {Ease::OutCirc, 0.5f, 0.86602540f},
        {Ease::InElastic, 0.5f, -0.015625f},  {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InBack, 0.5f, -0.0876975f},    {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::OutBounce, 0.2f, 0.3025f},     {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},    {Ease::InOutBounce, 0.5f, 0.5f},
        {Ease::Flash, 0.2f, 1.0f},            {Ease::Flash, 0.4f, 0.0f},
        {Ease::InFlash, 0.2f, 0.2f},          {Ease::OutFlash, 0.4f, 0.4f},
        {Ease::InOutFlash, 0.2f, 0.4f},       {Ease::InOutFlash, 0.6f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::easeName(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(engine::evaluate(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(Ease, InOutFormsAreSymmetric) {
    for (int i = 0; i < engine::kEaseCount; ++i) {
        const Ease ease = Ease(i);
        const std::string_view name = engine::easeName(ease);
        if (name.substr(0, 5) != "InOut") continue;
        SCOPED_TRACE(std::string(name));
        // The sampled times lie in the first half and 1 - t supplies the second. For InOutQuad at
        // 0.3, 0.18 must equal 1 - 0.82.
        for (float t : {0.1f, 0.3f, 0.45f}) EXPECT_NEAR(engine::evaluate(ease, t), 1.0f - engine::evaluate(ease, 1 - t), 1e-5f);
    }
}

TEST(Ease, NamesReadBackToTheSameCurve) {
    for (int i = 0; i < engine::kEaseCount; ++i) {
        Ease read = Ease::Linear;
        ASSERT_TRUE(engine::easeFromName(engine::easeName(Ease(i)), read)) << i;
        EXPECT_EQ(read, Ease(i));
    }
    EXPECT_EQ(engine::easeName(Ease::OutBack), "OutBack");
}

// Matching is exact: wrong case, a trailing space, an empty name and a family name without its
// direction all fail. Starting from InCirc reveals a failed lookup that overwrites the caller's
// value with a default.
TEST(Ease, UnknownNamesAreRefusedAndLeaveTheChoice) {
    for (const char* name : {"outback", "OutBack ", "", "Bounce"}) {
        Ease read = Ease::InCirc;
        EXPECT_FALSE(engine::easeFromName(name, read)) << name;
        EXPECT_EQ(read, Ease::InCirc);
    }
}

TEST(Ease, ValueOutsideTheEnumerationIsAnOutOfRangeError) {
    // kEaseCount is one past the last curve, the smallest value that must be refused.
    EXPECT_THROW(engine::evaluate(Ease(engine::kEaseCount), 0.5f), std::out_of_range);
    EXPECT_THROW(engine::easeName(Ease(200)), std::out_of_range);
}

}  // namespace
