#include "engine/core/random.hpp"

#include <cmath>
#include <sstream>
#include <utility>

namespace engine {

// The generator's sequence is fixed by the standard; the library's distributions are not (two
// standard libraries draw different numbers from the same bits), so the draws are made here.

float Random::range(float minValue, float maxValue) {
    if (minValue > maxValue) std::swap(minValue, maxValue);
    // 24 random bits over 2^24 - 1 steps reach both ends exactly.
    const std::uint64_t bits = generator_() >> 40;
    const double t = double(bits) / double((1u << 24) - 1);
    const double v = double(minValue) + (double(maxValue) - double(minValue)) * t;
    return std::fmin(std::fmax(float(v), minValue), maxValue);
}

int Random::rangeInt(int minValue, int maxValueExclusive) {
    if (maxValueExclusive <= minValue) return minValue;
    const std::uint64_t span = std::uint64_t(std::int64_t(maxValueExclusive) - minValue);
    // Draws from the top whole multiple of `span` would favour the low values: drawn again.
    const std::uint64_t fair = std::uint64_t(-1) - std::uint64_t(-1) % span;
    std::uint64_t bits = generator_();
    while (bits >= fair) bits = generator_();
    return int(std::int64_t(minValue) + std::int64_t(bits % span));
}

std::string Random::state() const {
    std::ostringstream out;
    out << generator_;
    return out.str();
}

bool Random::setState(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::mt19937_64 read;
    in >> read;
    std::string rest;
    if (in.fail() || in >> rest) return false;
    generator_ = read;
    return true;
}

}  // namespace engine
