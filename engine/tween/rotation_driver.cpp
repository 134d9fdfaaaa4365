#include "engine/tween/rotation_driver.hpp"

#include <cmath>

namespace engine {

namespace {

// Into [-180, 180): the short way round for one axis.
float shortWay(float degrees) {
    float d = std::fmod(degrees + 180.0f, 360.0f);
    if (d < 0) d += 360.0f;
    return d - 180.0f;
}

}  // namespace

void RotationDriver::capture() {
    from = target.get();
    fromAngles = from.eulerAngles();
    switch (mode) {
        case RotateMode::Fast: {
            const Vec3 d = to - fromAngles;
            turn = {shortWay(d.x), shortWay(d.y), shortWay(d.z)};
            break;
        }
        case RotateMode::FastBeyond360: turn = to - fromAngles; break;
        case RotateMode::WorldAxisAdd:
        case RotateMode::LocalAxisAdd: turn = to; break;
    }
    captured = true;
}

void RotationDriver::apply(float eased, int increments) {
    // Writing the start as read keeps a rewind exact (Euler angles do not round-trip bit for bit).
    if (increments == 0 && eased == 0.0f) return target.set(from);
    const Vec3 angles = turn * (float(increments) + eased);
    switch (mode) {
        case RotateMode::Fast:
        case RotateMode::FastBeyond360: target.set(Quat::euler(fromAngles + angles)); break;
        case RotateMode::WorldAxisAdd: target.set(Quat::euler(angles) * from); break;
        case RotateMode::LocalAxisAdd: target.set(from * Quat::euler(angles)); break;
    }
}

}  // namespace engine
