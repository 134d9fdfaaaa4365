#pragma once
// Drives a shake of a scale (Vec3) or a rotation (Quat) around the value it had when the shake
// first started. Every loop and every restart replays the same path, so a shake never drifts.

#include <type_traits>

#include "engine/core/math.hpp"
#include "engine/tween/accessor.hpp"
#include "engine/tween/shake_path.hpp"

namespace engine {

template <class T>
struct ShakeDriver {
    static_assert(std::is_same_v<T, Vec3> || std::is_same_v<T, Quat>, "shakes move a scale (Vec3) or a rotation (Quat)");

    Accessor<T> target;
    ShakePath path;  // offsets in scale units, or Euler degrees about the object's own axes

    T from{};
    bool captured = false;

    void capture() {
        from = target.get();
        captured = true;
    }

    void apply(float eased, int /*increments: a shake path does not add up*/) {
        const Vec3 offset = path.at(eased);
        if (offset == Vec3{}) return target.set(from);
        if constexpr (std::is_same_v<T, Quat>) target.set(from * Quat::euler(offset));
        else target.set(from + offset);
    }
};

}  // namespace engine
