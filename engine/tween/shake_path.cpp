#include "engine/tween/shake_path.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {

namespace {

Vec3 cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

Vec3 normalised(Vec3 v) {
    const float length = v.length();
    return length > 0 ? v / length : v;
}

// A uniformly drawn direction among the axes that move (mask entries are 1 or 0).
Vec3 randomDirection(Random& random, Vec3 mask) {
    for (int attempt = 0; attempt < 64; ++attempt) {
        const Vec3 v = Vec3{random.range(-1, 1), random.range(-1, 1), random.range(-1, 1)}.scaled(mask);
        const float length = v.length();
        if (length > 0.1f && length <= 1.0f) return v / length;
    }
    return normalised(mask);
}

// An axis at right angles to `direction` about which a turn keeps it among the moving axes: with
// two of them only the normal of their plane does; with three, any axis at right angles.
Vec3 turnAxis(Random& random, Vec3 direction, Vec3 mask, int movingAxes) {
    if (movingAxes == 2) return Vec3::one() - mask;
    for (int attempt = 0; attempt < 64; ++attempt) {
        const Vec3 axis = cross(direction, randomDirection(random, mask));
        if (axis.length() > 0.1f) return normalised(axis);
    }
    return cross(direction, Vec3{0, 0, 1}).length() > 0.1f ? normalised(cross(direction, Vec3{0, 0, 1}))
                                                            : Vec3{1, 0, 0};
}

}  // namespace

ShakePath::ShakePath(Random& random, const ShakeSettings& settings) {
    const int vibrato = std::max(1, settings.vibrato);
    const float randomness = std::isnan(settings.randomness) ? 0.0f : std::clamp(settings.randomness, 0.0f, 180.0f);
    const Vec3 mask{settings.strength.x != 0 ? 1.0f : 0.0f, settings.strength.y != 0 ? 1.0f : 0.0f,
                    settings.strength.z != 0 ? 1.0f : 0.0f};
    const int movingAxes = int(mask.x + mask.y + mask.z);
    points_.assign(std::size_t(vibrato) + 2, Vec3{});
    if (movingAxes == 0) return;

    Vec3 direction = randomDirection(random, mask);
    const Vec3 swingAxis = movingAxes >= 2 ? turnAxis(random, direction, mask, movingAxes) : Vec3{};
    for (int i = 1; i <= vibrato; ++i) {
        if (i > 1) {
            // Reverse, then turn; along a single axis reversing is all a shake can do.
            direction = direction * -1.0f;
            if (movingAxes >= 2) {
                float degrees = random.range(0, randomness);
                Vec3 axis = swingAxis;
                if (settings.fullRandomness) {
                    axis = turnAxis(random, direction, mask, movingAxes);
                    if (movingAxes == 2 && random.value() < 0.5f) degrees = -degrees;
                } else if (i % 2 == 1) {
                    degrees = -degrees;
                }
                direction = normalised(Quat::angleAxis(degrees, axis).rotate(direction).scaled(mask));
            }
        }
        const float fade = settings.fadeOut ? float(vibrato + 1 - i) / float(vibrato + 1) : 1.0f;
        points_[std::size_t(i)] = direction.scaled(settings.strength) * fade;
    }
}

Vec3 ShakePath::at(float t) const {
    if (points_.size() < 2 || !(t > 0.0f) || t >= 1.0f) return {};
    const std::size_t segments = points_.size() - 1;
    const float position = t * float(segments);
    const std::size_t i = std::min(std::size_t(position), segments - 1);
    return lerp(points_[i], points_[i + 1], position - float(i));
}

}  // namespace engine
