/*
 * Draws floats and integers from one generator, so a repeatable run needs the same seed and the
 * same calls in the same order.
 */
#include "engine/core/random.hpp"

#include <cmath>
#include <utility>

namespace engine {

float Random::range(float minValue, float maxValue) {
    if (minValue > maxValue) std::swap(minValue, maxValue);
    // 24 random bits over 2^24 - 1 steps reach both ends exactly.
    const std::uint64_t bits = generator_() >> 40;
    const double t = double(bits) / double((1u << 24) - 1);
    const double v = double(minValue) + (double(maxValue) - double(minValue)) * t;
    return std::fmin(std::fmax(float(v), minValue), maxValue);
}

int Random::rangeInt(int minValue, int maxValueExclusive) {
    // An empty or reversed range returns without drawing, so the generator does not advance.
    if (maxValueExclusive <= minValue) return minValue;
    std::uniform_int_distribution<int> d(minValue, maxValueExclusive - 1);
    return d(generator_);
}

}  // namespace engine
