#pragma once
// Small float and double formulas, evaluated in single precision (where float) in the order
// written, with IEEE results for divisions by zero.

#include "engine/core/math.hpp"

namespace HelperClasses {

class MathHelper {
public:
    MathHelper() = delete;

    // 2π in single precision.
    static constexpr float TAU = 6.2831855f;

    // (cos angle, sin angle, 0), `angle` in radians.
    static engine::Vec3 AngleToDirection(float angle);
    // atan2(y, x), from −π to π; z plays no part.
    static float DirectionToAngle(engine::Vec3 direction);
    // `value` / 100 × `percentage`.
    static float CalculateValueOverPer(float value, float percentage);
    // `value` / `total` × 100.
    static float CalculatePercentage(float value, float total);
    // `value` moved from the range `from1`..`to1` onto `from2`..`to2`, not clamped.
    static float Remap(float value, float from1, float to1, float from2, float to2);
    // 1 multiplied by `a` once for each whole number k ≥ 0 below `b`: `a` to the power of `b`
    // rounded up for `b` > 0 (10 and 2.5 give 1000), 1 for `b` ≤ 0 or NaN (no inversion). It stops
    // as soon as the product can no longer change (0, ±∞, NaN, or `a` of ±1) but for its sign,
    // which the count of factors then gives, so a huge or infinite `b` returns at once;
    // (negative `a`)^∞ has no sign and gives the magnitude. Beyond 4096 factors a product still
    // changing is finished by std::pow, which rounds the rest once instead of a factor at a time.
    static double Pow(double a, double b);
};

}  // namespace HelperClasses
