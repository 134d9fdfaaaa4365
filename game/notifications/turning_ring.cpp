/*
 * Takes each frame's turn off a running angle and writes it as the element's whole local rotation,
 * with x and y at zero.
 */
#include "game/notifications/turning_ring.hpp"

#include <cmath>

#include "engine/core/runtime.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/type_registry.hpp"

namespace Notifications {

void TurningRing::Reflect(engine::TypeBuilder<TurningRing>& t) {
    t.field<&TurningRing::_degreesPerSecond>("_degreesPerSecond");
}

void TurningRing::Update() {
    // At 270 degrees per second a frame of 1/60 s takes off 4.5; fmod keeps the sign, so the angle
    // stays between -360 and 360.
    _angle = std::fmod(_angle - _degreesPerSecond * runtime().time().unscaledDeltaTime(), 360.0f);
    transform().setLocalEulerAngles({0, 0, _angle});
}

}  // namespace Notifications
