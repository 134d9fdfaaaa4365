#pragma once
// Sine, cosine, arc tangents and powers of two made of IEEE additions, multiplications, divisions
// and square roots alone, which every platform rounds the same way. The C libraries' versions
// (glibc's on the desktop, musl's in the page) may differ in the last bit, and one such bit is
// enough for a course to drift apart between a phone and the desktop; so whatever reaches the
// simulation uses these. Each works in double and rounds once to float: within one unit in the
// last place, and nearly always the correctly rounded value. Angles are radians.
//
// Arguments of sin and cos beyond about a million radians lose accuracy (never determinism).

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine::dmath {

namespace detail {

inline constexpr double kPi = 3.141592653589793;
inline constexpr double kHalfPi = 1.5707963267948966;
// pi / 2 as three parts for the reduction: the first holds 33 bits, so n times it is exact for
// |n| < 2^20, the second the rest of the double, the third what the double misses of pi / 2.
inline constexpr double kHalfPi1 = double(std::int64_t(kHalfPi * 0x1p32)) / 0x1p32;
inline constexpr double kHalfPi2 = kHalfPi - kHalfPi1;
inline constexpr double kHalfPi3 = 6.123233995736766e-17;

constexpr double absolute(double v) { return v < 0 ? -v : v; }

// The nearest whole number (ties away from zero); beyond 2^52 every double is whole already.
constexpr double nearest(double v) {
    if (!(absolute(v) < 0x1p52)) return v;
    return double(std::int64_t(v < 0 ? v - 0.5 : v + 0.5));
}

constexpr double floorOf(double v) {
    if (!(absolute(v) < 0x1p52)) return v;
    const double t = double(std::int64_t(v));
    return t > v ? t - 1 : t;
}

// Taylor series on |r| <= pi / 4, carried far enough that the series error is below a double's.
constexpr double sinNear(double r) {
    const double r2 = r * r;
    double p = 1.0 / 355687428096000.0;  // 1 / 17!
    p = p * -r2 + 1.0 / 1307674368000.0;
    p = p * -r2 + 1.0 / 6227020800.0;
    p = p * -r2 + 1.0 / 39916800.0;
    p = p * -r2 + 1.0 / 362880.0;
    p = p * -r2 + 1.0 / 5040.0;
    p = p * -r2 + 1.0 / 120.0;
    p = p * -r2 + 1.0 / 6.0;
    return r - r * r2 * p;
}

constexpr double cosNear(double r) {
    const double r2 = r * r;
    double p = 1.0 / 6402373705728000.0;  // 1 / 18!
    p = p * -r2 + 1.0 / 20922789888000.0;
    p = p * -r2 + 1.0 / 87178291200.0;
    p = p * -r2 + 1.0 / 479001600.0;
    p = p * -r2 + 1.0 / 3628800.0;
    p = p * -r2 + 1.0 / 40320.0;
    p = p * -r2 + 1.0 / 720.0;
    p = p * -r2 + 1.0 / 24.0;
    p = p * -r2 + 0.5;
    return 1.0 - r2 * p;
}

// sin (quadrant 0) or cos (quadrant 1) of x.
constexpr float sinOrCos(float x, int quadrantShift) {
    if (!(absolute(x) <= std::numeric_limits<float>::max())) return x - x;  // NaN for NaN and infinities
    if (x == 0) return quadrantShift ? 1.0f : x;                            // keeps sin(-0) = -0
    const double n = nearest(double(x) / kHalfPi);
    const double r = ((double(x) - n * kHalfPi1) - n * kHalfPi2) - n * kHalfPi3;
    const int quadrant = (int(n - 4 * floorOf(n * 0.25)) + quadrantShift) & 3;
    switch (quadrant) {
        case 0: return float(sinNear(r));
        case 1: return float(cosNear(r));
        case 2: return float(-sinNear(r));
        default: return float(-cosNear(r));
    }
}

// atan of t in [0, 1]: above tan(pi / 12) it is pi / 6 plus the atan of a value below it.
constexpr double atanUnit(double t) {
    constexpr double kSqrt3 = 1.7320508075688772, kTanTwelfth = 0.2679491924311227;
    double base = 0;
    if (t > kTanTwelfth) {
        t = (t * kSqrt3 - 1) / (t + kSqrt3);
        base = kPi / 6;
    }
    // |t| <= tan(pi / 12) now: the series t - t^3/3 + t^5/5 ... to t^27 is below a double's error.
    constexpr double kOdd[] = {1.0 / 27, 1.0 / 25, 1.0 / 23, 1.0 / 21, 1.0 / 19, 1.0 / 17, 1.0 / 15,
                               1.0 / 13, 1.0 / 11, 1.0 / 9,  1.0 / 7,  1.0 / 5,  1.0 / 3,  1.0};
    const double t2 = t * t;
    double p = 0;
    for (const double c : kOdd) p = p * -t2 + c;
    return base + t * p;
}

inline double atan2Of(double y, double x) {
    if (y != y || x != x) return x + y;
    const double ay = absolute(y), ax = absolute(x);
    double a;
    if (ay == ax) a = ay == 0 ? 0 : kPi / 4;  // also both infinite
    else if (ay < ax) a = atanUnit(ay / ax);
    else a = kHalfPi - atanUnit(ax / ay);
    if (std::signbit(x)) a = kPi - a;
    return std::signbit(y) ? -a : a;
}

// 2^n, exactly, for the exponents a float's power of two can need.
constexpr double powerOfTwo(int n) {
    double result = 1, base = n < 0 ? 0.5 : 2.0;
    for (unsigned k = unsigned(n < 0 ? -n : n); k; k >>= 1, base *= base) {
        if (k & 1u) result *= base;
    }
    return result;
}

}  // namespace detail

constexpr float sin(float x) { return detail::sinOrCos(x, 0); }
constexpr float cos(float x) { return detail::sinOrCos(x, 1); }

// The angle of (x, y) from the x axis, in [-pi, pi], with the C library's signs of zero.
inline float atan2(float y, float x) { return float(detail::atan2Of(y, x)); }

inline float asin(float x) {
    const double d = x;
    return float(detail::atan2Of(d, std::sqrt((1 - d) * (1 + d))));  // NaN beyond [-1, 1]
}

inline float acos(float x) {
    const double d = x;
    return float(detail::atan2Of(std::sqrt((1 - d) * (1 + d)), d));
}

constexpr float exp2(float x) {
    if (x != x) return x;
    if (x >= 128) return std::numeric_limits<float>::infinity();
    if (x < -151) return 0;
    const double n = detail::floorOf(x);
    const double g = (double(x) - n) * 0.6931471805599453;  // the fraction times ln 2, in [0, ln 2)
    double p = 1;  // e^g = 1 + g (1 + g/2 (1 + g/3 (...))) to the 18th power of g
    for (double k = 18; k >= 1; --k) p = 1 + p * g / k;
    return float(p * detail::powerOfTwo(int(n)));
}

}  // namespace engine::dmath
