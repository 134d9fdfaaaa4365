/*
 * Builds, combines, interpolates and reads back rotations held as quaternions, and parses hex
 * colours. Rotating and reading angles rely on unit length, because inverse() just negates the
 * vector part, so both interpolations normalise their result. Sines, cosines and their inverses
 * come from dmath, square roots and fmod from the standard library.
 */
#include "engine/core/math.hpp"

#include <cstdio>
#include <cstring>

#include "engine/core/deterministic_math.hpp"

namespace engine {

Quat Quat::euler(float xDeg, float yDeg, float zDeg) {
    const float hx = xDeg * kDegToRad * 0.5f, hy = yDeg * kDegToRad * 0.5f, hz = zDeg * kDegToRad * 0.5f;
    const Quat qx{dmath::sin(hx), 0, 0, dmath::cos(hx)};
    const Quat qy{0, dmath::sin(hy), 0, dmath::cos(hy)};
    const Quat qz{0, 0, dmath::sin(hz), dmath::cos(hz)};
    // rotate() computes q * p * inverse, so the rightmost factor acts first; swapping factors here
    // would also break the formulas in eulerAngles().
    return qy * qx * qz;
}

Quat Quat::angleAxis(float deg, Vec3 axis) {
    const float len = axis.length();
    // A zero axis has no direction to divide by, so it means no rotation.
    if (len <= 0) return identity();
    const Vec3 n = axis / len;
    const float h = deg * kDegToRad * 0.5f, s = dmath::sin(h);
    return {n.x * s, n.y * s, n.z * s, dmath::cos(h)};
}

Quat Quat::operator*(const Quat& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quat::rotate(Vec3 v) const {
    const Quat p{v.x, v.y, v.z, 0};
    const Quat r = (*this) * p * inverse();
    return {r.x, r.y, r.z};
}

Quat Quat::normalized() const {
    const float n = std::sqrt(x * x + y * y + z * z + w * w);
    if (n <= 0) return identity();
    return {x / n, y / n, z / n, w / n};
}

static float wrapDegrees(float d) {
    d = std::fmod(d, 360.0f);
    if (d < 0) d += 360.0f;
    // A tiny negative angle plus 360 rounds to exactly 360 in single precision; this brings it
    // back to 0.
    if (d >= 360.0f) d -= 360.0f;
    return d;
}

Vec3 Quat::eulerAngles() const {
    // Inverse of euler(): q = qy * qx * qz.
    const float sinX = 2 * (w * x - y * z);
    float ex;
    // Rounding can push the sine slightly past 1, where an arcsine has no value, so the tilt is
    // pinned to 90 degrees with its sign.
    if (std::fabs(sinX) >= 1) ex = std::copysign(90.0f, sinX);
    else ex = dmath::asin(sinX) * kRadToDeg;
    const float ey = dmath::atan2(2 * (w * y + x * z), 1 - 2 * (x * x + y * y)) * kRadToDeg;
    const float ez = dmath::atan2(2 * (w * z + x * y), 1 - 2 * (x * x + z * z)) * kRadToDeg;
    return {wrapDegrees(ex), wrapDegrees(ey), wrapDegrees(ez)};
}

float dot(const Quat& a, const Quat& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

Quat nlerp(const Quat& a, const Quat& b, float t) {
    t = clamp01(t);
    // q and -q are the same rotation; flipping b when the dot product is negative takes the
    // shorter way.
    const float sign = dot(a, b) < 0 ? -1.0f : 1.0f;
    const float u = 1 - t;
    return Quat{u * a.x + t * sign * b.x, u * a.y + t * sign * b.y, u * a.z + t * sign * b.z,
                u * a.w + t * sign * b.w}
        .normalized();
}

Quat slerpUnclamped(const Quat& a, const Quat& b, float t) {
    float d = dot(a, b);
    Quat target = b;
    if (d < 0) {
        d = -d;
        target = {-b.x, -b.y, -b.z, -b.w};
    }
    // Nearly equal rotations make sin(theta) approach zero as a divisor, so a straight blend
    // stands in for the arc.
    if (d > 0.9995f) {
        return Quat{a.x + t * (target.x - a.x), a.y + t * (target.y - a.y), a.z + t * (target.z - a.z),
                    a.w + t * (target.w - a.w)}
            .normalized();
    }
    const float theta = dmath::acos(d);
    const float s = dmath::sin(theta);
    // For rotations 90 degrees apart theta is 45 degrees, and t = 0.5 gives both weights 0.3827 /
    // 0.7071, about 0.541.
    const float wa = dmath::sin((1 - t) * theta) / s, wb = dmath::sin(t * theta) / s;
    return Quat{wa * a.x + wb * target.x, wa * a.y + wb * target.y, wa * a.z + wb * target.z,
                wa * a.w + wb * target.w}
        .normalized();
}

float angleBetween(const Quat& a, const Quat& b) {
    // The absolute value treats q and -q as equal, and the cap keeps rounding from passing acos
    // more than 1. The dot product is the cosine of half the angle, hence the doubling.
    const float d = std::fmin(std::fabs(dot(a, b)), 1.0f);
    return 2.0f * dmath::acos(d) * kRadToDeg;
}

bool Color::fromHex(const char* text, Color& out) {
    if (!text || text[0] != '#') return false;
    const size_t n = std::strlen(text + 1);
    if (n != 6 && n != 8) return false;
    // Alpha starts at 255, so six digits give an opaque colour: "#ff8000" becomes 255, 128, 0,
    // 255. `out` is written only once every digit has parsed.
    unsigned v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < n / 2; ++i) {
        unsigned byte = 0;
        for (int k = 0; k < 2; ++k) {
            const char c = text[1 + i * 2 + k];
            unsigned d;
            if (c >= '0' && c <= '9') d = unsigned(c - '0');
            else if (c >= 'a' && c <= 'f') d = unsigned(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') d = unsigned(c - 'A' + 10);
            else return false;
            byte = byte * 16 + d;
        }
        v[i] = byte;
    }
    out = {v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
    return true;
}

}  // namespace engine
