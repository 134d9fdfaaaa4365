/*
 * Pins the results of the math helpers, mostly by exact comparison, including what they give for
 * zero divisors, NaN, infinities and signed zeros. Pow gets the most cases because it is defined
 * as a repeated product and not as the usual power function.
 */
#include <cmath>
#include <limits>
#include <numbers>

#include <gtest/gtest.h>

#include "game/helpers/math_helper.hpp"

namespace reeftest {
namespace {

using HelperClasses::MathHelper;

TEST(MathHelper, FloatFormulas) {
    EXPECT_EQ(MathHelper::TAU, 6.2831855f);
    const engine::Vec3 right = MathHelper::AngleToDirection(0);
    EXPECT_EQ(right.x, 1);
    EXPECT_EQ(right.y, 0);
    EXPECT_EQ(right.z, 0);
    EXPECT_FLOAT_EQ(MathHelper::AngleToDirection(std::numbers::pi_v<float> / 2).y, 1);
    EXPECT_FLOAT_EQ(MathHelper::DirectionToAngle({0, 1, 5}), std::numbers::pi_v<float> / 2);
    // The negative zero matters: with y = +0 the same direction gives +pi.
    EXPECT_FLOAT_EQ(MathHelper::DirectionToAngle({-1, -0.0f, 0}), -std::numbers::pi_v<float>);
    EXPECT_EQ(MathHelper::CalculateValueOverPer(200, 15), 30);
    EXPECT_EQ(MathHelper::CalculateValueOverPer(1, 3), 1.0f / 100.0f * 3.0f) << "divided first";
    EXPECT_EQ(MathHelper::CalculatePercentage(50, 200), 25);
    EXPECT_TRUE(std::isinf(MathHelper::CalculatePercentage(1, 0)));
    EXPECT_EQ(MathHelper::Remap(5, 0, 10, 100, 200), 150);
    EXPECT_EQ(MathHelper::Remap(20, 0, 10, 100, 200), 300) << "not clamped";
    // The empty source range divides by zero: (1 - 2) / 0 is negative infinity, and the next case
    // is 0 / 0.
    EXPECT_EQ(MathHelper::Remap(1, 2, 2, 0, 1), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(MathHelper::Remap(2, 2, 2, 0, 1)));
}

TEST(MathHelper, PowMultipliesOncePerWholeNumberBelowTheExponent) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The exponent acts as a loop bound: 2.1 gives three factors (0, 1 and 2 lie below it), so 2
    // becomes 8, and 0.1 gives one. Negative and NaN exponents give none, leaving 1. Huge
    // exponents must still end quickly, with the sign following whether the count is even or odd;
    // an infinite one counts as even for base -1.
    const struct {
        double a, b, result;
    } cases[] = {
        {2, 0, 1},         {2, -3, 1},       {2, nan, 1},        {2, 3, 8},          {2, 2.1, 8},
        {10, 3, 1000},     {10, 2.5, 1000},  {10, 0.1, 10},      {-2, 3, -8},        {-2, 2, 4},
        {0.5, 2, 0.25},    {-1, 3, -1},      {-1, 1e300, 1},     {-1, 1e15 + 1, -1}, {1, inf, 1},
        {10, inf, inf},    {10, 1e300, inf}, {-10, 1e300, inf},  {-10, 1e15 + 1, -inf},
        {0.5, inf, 0},     {-0.5, inf, 0},   {0, 5, 0},          {-1, inf, 1},
        {1.0000001, inf, inf},  // still growing after thousands of factors
    };
    for (const auto& c : cases) EXPECT_EQ(MathHelper::Pow(c.a, c.b), c.result) << c.a << " ^ " << c.b;
    // EXPECT_EQ treats -0 and 0 as equal, so the sign is checked separately; 1e300 is an even
    // count and gives +0.
    EXPECT_TRUE(std::signbit(MathHelper::Pow(-0.0, 3))) << "(-0)^3 is -0";
    EXPECT_FALSE(std::signbit(MathHelper::Pow(-0.0, 1e300)));
    EXPECT_TRUE(std::isnan(MathHelper::Pow(nan, 2)));
    // Small counts are exactly the repeated product, rounding at every factor.
    double product = 1;
    // A library power function rounds once and may differ in the last bits from 50 rounded
    // products.
    for (int k = 0; k < 50; ++k) product *= 1.1;
    EXPECT_EQ(MathHelper::Pow(1.1, 50), product);
}

}  // namespace
}  // namespace reeftest
