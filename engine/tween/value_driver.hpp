#pragma once
// Drives a plain value (float, Vec2, Vec3 or Quat) from where it stood when the tween first
// started to a fixed target.

#include <cmath>
#include <type_traits>

#include "engine/core/deterministic_math.hpp"
#include "engine/core/math.hpp"
#include "engine/tween/accessor.hpp"

namespace engine {

// The change between two values and a point along it; linear types add and scale.
template <class T>
struct ValueChange {
    T amount{};
    static ValueChange between(T from, T to) { return {to - from}; }
    T at(T from, float times) const { return from + amount * times; }
};

// Rotations change by one turn about one axis, the short way; several turns for Incremental
// loops and overshooting easings just turn further.
template <>
struct ValueChange<Quat> {
    Vec3 axis{0, 0, 1};
    float degrees = 0;
    static ValueChange between(Quat from, Quat to) {
        Quat d = (to * from.inverse()).normalized();
        if (d.w < 0) d = {-d.x, -d.y, -d.z, -d.w};
        const float half = dmath::acos(d.w > 1.0f ? 1.0f : d.w);
        const float s = dmath::sin(half);
        if (s < 1e-6f) return {};
        return {Vec3{d.x / s, d.y / s, d.z / s}, 2.0f * half * kRadToDeg};
    }
    Quat at(Quat from, float times) const { return Quat::angleAxis(degrees * times, axis) * from; }
};

template <class T>
struct ValueDriver {
    Accessor<T> target;
    T to{};
    bool snapping = false;  // round every written value to whole units (float and vectors)

    T from{};
    ValueChange<T> change{};
    bool captured = false;

    void capture() {
        from = target.get();
        change = ValueChange<T>::between(from, to);
        captured = true;
    }

    void apply(float eased, int increments) {
        // The ends are written as stored so that a run starts and lands exactly.
        if (increments == 0 && eased == 0.0f) return target.set(snapped(from));
        if (increments == 0 && eased == 1.0f) return target.set(snapped(to));
        target.set(snapped(change.at(from, float(increments) + eased)));
    }

private:
    T snapped(T v) const {
        if constexpr (std::is_same_v<T, float>) return snapping ? std::round(v) : v;
        else if constexpr (std::is_same_v<T, Vec2>) return snapping ? Vec2{std::round(v.x), std::round(v.y)} : v;
        else if constexpr (std::is_same_v<T, Vec3>)
            return snapping ? Vec3{std::round(v.x), std::round(v.y), std::round(v.z)} : v;
        else return v;
    }
};

}  // namespace engine
