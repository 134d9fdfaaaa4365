#include "game/helpers/math_helper.hpp"

#include <cmath>

#include "engine/core/deterministic_math.hpp"

namespace HelperClasses {

engine::Vec3 MathHelper::AngleToDirection(float angle) { return {engine::dmath::cos(angle), engine::dmath::sin(angle), 0}; }

float MathHelper::DirectionToAngle(engine::Vec3 direction) { return engine::dmath::atan2(direction.y, direction.x); }

float MathHelper::CalculateValueOverPer(float value, float percentage) { return value / 100.0f * percentage; }

float MathHelper::CalculatePercentage(float value, float total) { return value / total * 100.0f; }

float MathHelper::Remap(float value, float from1, float to1, float from2, float to2) {
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

namespace {

constexpr double kLiteralFactors = 4096;

// Once the product is 0, ±∞ or NaN, or the factor is ±1, only its sign can still change.
bool settled(double product, double a) {
    return product == 0 || std::isinf(product) || std::isnan(product) || std::fabs(a) == 1;
}

// The whole product once settled: its size is fixed and every factor of a negative `a` turns its
// sign, so the count of factors (`factors - done` would lose its parity when rounded) gives that.
double finishSettled(double product, double a, double factors) {
    if (!std::signbit(a) || std::isnan(product)) return product;
    const double magnitude = std::fabs(product);
    if (std::isinf(factors)) return magnitude;
    return std::fmod(factors, 2) == 1 ? -magnitude : magnitude;
}

}  // namespace

double MathHelper::Pow(double a, double b) {
    if (!(b > 0)) return 1;
    const double factors = std::ceil(b);  // the whole numbers 0, 1, ... below b
    double product = 1;
    for (double done = 0; done < factors; ++done) {
        if (settled(product, a)) return finishSettled(product, a, factors);
        if (done == kLiteralFactors) return product * std::pow(a, factors - done);
        product *= a;
    }
    return product;
}

}  // namespace HelperClasses
