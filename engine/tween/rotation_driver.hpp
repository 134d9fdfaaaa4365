#pragma once
// Drives a rotation toward Euler angles (degrees) in one of the four rotation modes.

#include "engine/core/math.hpp"
#include "engine/tween/accessor.hpp"
#include "engine/tween/rotate_mode.hpp"

namespace engine {

struct RotationDriver {
    Accessor<Quat> target;
    Vec3 to;  // Euler degrees: the end angles, or the angles to add in the two add modes
    RotateMode mode = RotateMode::Fast;

    Quat from;
    Vec3 fromAngles;
    Vec3 turn;  // Euler degrees covered by one loop
    bool captured = false;

    void capture();
    void apply(float eased, int increments);
};

}  // namespace engine
