// Helper's screen-to-world position.

#include "engine/render/camera.hpp"
#include "game/helpers/helper.hpp"

namespace HelperClasses {

// The camera looks along +z: a point `z` in front of it lies at the camera's z plus `z`.
engine::Vec3 Helper::GetWorldPos(engine::Vec3 mousePosition, const engine::Camera& camera) {
    engine::Vec3 world = camera.screenToWorld({mousePosition.x, mousePosition.y});
    world.z += mousePosition.z;
    return world;
}

}  // namespace HelperClasses
