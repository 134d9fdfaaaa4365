#pragma once
// The offsets a shake visits, drawn once when the shake is made: it starts and ends on a zero
// offset, with `vibrato` points between, reached one after another in equal time.

#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/random.hpp"
#include "engine/tween/shake_settings.hpp"

namespace engine {

class ShakePath {
public:
    ShakePath() = default;
    // Settings out of range are brought in: vibrato at least 1, randomness into [0, 180].
    ShakePath(Random& random, const ShakeSettings& settings);

    // The offset at progress t of one run; t outside [0, 1] is clamped, and both ends are exactly
    // zero, so the shaken value ends where it started.
    Vec3 at(float t) const;
    const std::vector<Vec3>& points() const { return points_; }

private:
    std::vector<Vec3> points_;  // the first and the last are zero
};

}  // namespace engine
