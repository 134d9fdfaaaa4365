#pragma once
// How a shake moves. A shake visits `vibrato` points around the start value, one after another
// in equal time, and ends exactly on the start value.

#include "engine/core/math.hpp"

namespace engine {

struct ShakeSettings {
    // Largest offset per axis: scale units for a scale shake, degrees for a rotation shake.
    // An axis with 0 does not move.
    Vec3 strength{1, 1, 1};
    // How many vibrations (points away from the start) one run has. At least 1. Usually 10.
    int vibrato = 10;
    // Degrees, 0 to 180. Each new direction is the reverse of the last turned by up to this much:
    // 0 is a straight back and forth, 180 any direction. Usually 90.
    float randomness = 90;
    // Offsets shrink evenly to nothing over the run.
    bool fadeOut = true;
    // True: every turn is about a freshly drawn axis with a freshly drawn angle, so the shake
    // wanders. False (harmonic): turns alternate left and right about one axis, a regular swing.
    bool fullRandomness = true;
};

}  // namespace engine
