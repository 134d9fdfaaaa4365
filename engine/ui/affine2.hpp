#pragma once
// A 2D affine map: the images of the local x and y axes and of the local origin. Interface
// elements keep one from their local space to canvas space (screen pixels, origin bottom left).

#include "engine/core/math.hpp"

namespace engine {

struct Affine2 {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{};

    constexpr Vec2 apply(Vec2 p) const { return origin + xAxis * p.x + yAxis * p.y; }
    constexpr Vec2 applyVector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Affine2 operator*(const Affine2& o) const {
        return {applyVector(o.xAxis), applyVector(o.yAxis), apply(o.origin)};
    }
    constexpr float determinant() const { return xAxis.x * yAxis.y - yAxis.x * xAxis.y; }
    // False when the map squashes the plane to a line (a zero scale); `local` is then untouched.
    constexpr bool inverseApply(Vec2 p, Vec2& local) const {
        const float det = determinant();
        if (det == 0) return false;
        const Vec2 d = p - origin;
        local = {(d.x * yAxis.y - d.y * yAxis.x) / det, (xAxis.x * d.y - xAxis.y * d.x) / det};
        return true;
    }

    static constexpr Affine2 translation(Vec2 t) { return {{1, 0}, {0, 1}, t}; }
    // Rotation and scale as seen from the front: a turn about x or y shows as a squashed axis.
    static Affine2 fromTransform(Vec2 position, Quat rotation, Vec3 scale) {
        const Vec3 x = rotation.rotate({scale.x, 0, 0});
        const Vec3 y = rotation.rotate({0, scale.y, 0});
        return {x.xy(), y.xy(), position};
    }
};

}  // namespace engine
