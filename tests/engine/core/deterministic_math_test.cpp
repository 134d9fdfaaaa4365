// The engine's own sine, cosine, arc tangents and powers of two: as accurate as the C library's
// and, unlike them, the same bits on every platform.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <numbers>

#include "engine/core/deterministic_math.hpp"

namespace reeftest {
namespace {

namespace dmath = engine::dmath;

// Both results are exact in a float, so plain equality needs no tolerance.
static_assert(dmath::cos(0.0f) == 1.0f && dmath::exp2(3.0f) == 8.0f, "usable at compile time, as easings need");

// Copies the representation instead of converting the value, which lets the tests tell -0 from 0.
std::uint32_t bitsOf(float f) {
    std::uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

// Distance in representable floats (same-signed or across zero).
std::int64_t ulpsApart(float a, float b) {
    // Float bits are sign and magnitude, so negative ones would sort backwards. Negating the
    // magnitude puts all floats on one number line: both zeros map to 0, and the smallest negative
    // and positive floats map to -1 and 1, two steps apart. The 64-bit type leaves room for the
    // difference of two far ends.
    const auto ordered = [](float f) {
        const std::int64_t bits = bitsOf(f);
        return bits & 0x80000000 ? -(bits & 0x7fffffff) : bits;
    };
    return std::llabs(ordered(a) - ordered(b));
}

// One function of one argument compared with its reference over a range; the two-argument atan2
// fits in by fixing one argument.
struct Sweep {
    const char* name;
    std::function<float(float)> ours;
    std::function<double(double)> reference;  // the C library in double, nearly exact for a float
    float from, to;
};

TEST(DeterministicMath, EveryValueOfASweepIsWithinOneUlpOfTheCLibrarysAndNearlyAllAreTheSame) {
    // The fixed arguments of atan2 are written as double(0.37f), not 0.37, so that the reference
    // gets the very value our function gets. The exp2 range runs from the smallest denormal result
    // to the largest power of two a float can hold.
    const Sweep sweeps[] = {
        {"sin", dmath::sin, [](double x) { return std::sin(x); }, -100, 100},
        {"cos", dmath::cos, [](double x) { return std::cos(x); }, -100, 100},
        {"sin near zero", dmath::sin, [](double x) { return std::sin(x); }, -1e-3f, 1e-3f},
        {"exp2", dmath::exp2, [](double x) { return std::exp2(x); }, -149, 127},
        {"asin", dmath::asin, [](double x) { return std::asin(x); }, -1, 1},
        {"acos", dmath::acos, [](double x) { return std::acos(x); }, -1, 1},
        {"atan2 of y over 0.37", [](float y) { return dmath::atan2(y, 0.37f); },
         [](double y) { return std::atan2(y, double(0.37f)); }, -50, 50},
        {"atan2 of -1.3 over x", [](float x) { return dmath::atan2(-1.3f, x); },
         [](double x) { return std::atan2(double(-1.3f), x); }, -50, 50},
    };
    constexpr int kSamples = 200000;
    for (const Sweep& s : sweeps) {
        int same = 0;
        std::int64_t worst = 0;
        for (int i = 0; i <= kSamples; ++i) {
            // A float holds every integer up to 2^24 exactly, so float(i) loses nothing. For asin
            // and acos the last sample is exactly -1 + 2 * 200000 / 200000 = 1, still inside their
            // domain.
            const float x = s.from + (s.to - s.from) * float(i) / float(kSamples);
            // Computed in double and rounded to float once at the end, so the expected value is
            // almost surely the nearest float.
            const float expected = float(s.reference(double(x)));
            const std::int64_t apart = ulpsApart(s.ours(x), expected);
            worst = std::max(worst, apart);
            same += apart == 0;
        }
        EXPECT_LE(worst, 1) << s.name;
        // There are 200,001 samples, both ends included, and at least 199,980 must match bit for
        // bit, so at most 21 may be off, each by the single step allowed above.
        EXPECT_GE(same, kSamples - kSamples / 10000) << s.name << ": more than one in 10,000 not the nearest float";
    }
}

TEST(DeterministicMath, EdgesAreTheCLibrarys) {
    constexpr float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float pi = std::numbers::pi_v<float>;
    // Signed zeros matter here: atan2(0, 0) is 0 but atan2(0, -0) is pi. exp2(-149) is the
    // smallest denormal and must not be flushed to zero, while -200 underflows to 0 and 128
    // overflows to infinity.
    const struct {
        const char* what;
        float got, expected;
    } cases[] = {
        {"sin(0)", dmath::sin(0.0f), 0.0f},
        {"sin(-0)", dmath::sin(-0.0f), -0.0f},
        {"cos(-0)", dmath::cos(-0.0f), 1.0f},
        {"sin(pi/2)", dmath::sin(pi / 2), 1.0f},
        {"cos(pi)", dmath::cos(pi), -1.0f},
        {"atan2(0, 0)", dmath::atan2(0.0f, 0.0f), 0.0f},
        {"atan2(-0, 0)", dmath::atan2(-0.0f, 0.0f), -0.0f},
        {"atan2(0, -0)", dmath::atan2(0.0f, -0.0f), pi},
        {"atan2(-0, -1)", dmath::atan2(-0.0f, -1.0f), -pi},
        {"atan2(1, 0)", dmath::atan2(1.0f, 0.0f), pi / 2},
        {"atan2(1, inf)", dmath::atan2(1.0f, inf), 0.0f},
        {"atan2(inf, -inf)", dmath::atan2(inf, -inf), 3 * pi / 4},
        {"asin(1)", dmath::asin(1.0f), pi / 2},
        {"acos(1)", dmath::acos(1.0f), 0.0f},
        {"acos(-1)", dmath::acos(-1.0f), pi},
        {"exp2(0)", dmath::exp2(0.0f), 1.0f},
        {"exp2(-149)", dmath::exp2(-149.0f), std::numeric_limits<float>::denorm_min()},
        {"exp2(-200)", dmath::exp2(-200.0f), 0.0f},
        {"exp2(128)", dmath::exp2(128.0f), inf},
        {"exp2(-inf)", dmath::exp2(-inf), 0.0f},
    };
    // Compared as bits because -0.0f == 0.0f is true, and a lost sign would go unnoticed.
    for (const auto& c : cases) EXPECT_EQ(bitsOf(c.got), bitsOf(c.expected)) << c.what << " = " << c.got;
    // NaN has many bit patterns and equals nothing, not even itself, so these results are only
    // tested for being NaN. They cover infinite and NaN arguments and values outside the domain of
    // asin and acos.
    for (const float notANumber : {dmath::sin(inf), dmath::cos(-inf), dmath::sin(nan), dmath::atan2(nan, 1),
                                   dmath::asin(1.5f), dmath::acos(-2), dmath::exp2(nan)}) {
        EXPECT_TRUE(std::isnan(notANumber));
    }
}

// Replays and the daily course depend on these very bits: a change to the functions that moves
// one of them moves every recorded course too.
TEST(DeterministicMath, FixedArgumentsGiveFixedBits) {
    // Stricter than the sweep: a result one step away from the expected float passes there but
    // fails here.
    const struct {
        const char* what;
        float got;
        std::uint32_t bits;
    } cases[] = {
        {"sin(0.5)", dmath::sin(0.5f), 0x3ef57744},
        {"cos(0.5)", dmath::cos(0.5f), 0x3f60a940},
        {"sin(-2.75)", dmath::sin(-2.75f), 0xbec36912},
        {"cos(1000)", dmath::cos(1000.0f), 0x3f0ff813},
        {"atan2(0.3, -0.8)", dmath::atan2(0.3f, -0.8f), 0x403219c1},
        {"asin(0.61)", dmath::asin(0.61f), 0x3f27f397},
        {"acos(-0.2)", dmath::acos(-0.2f), 0x3fe2d5f3},
        {"exp2(-3.3)", dmath::exp2(-3.3f), 0x3dcfefc6},
    };
    for (const auto& c : cases) EXPECT_EQ(bitsOf(c.got), c.bits) << c.what << " = " << c.got;
}

}  // namespace
}  // namespace reeftest
