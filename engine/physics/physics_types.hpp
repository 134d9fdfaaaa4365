#pragma once

namespace engine {

// Registers Rigidbody2D and the collider types with the type registry, under their class names.
void registerPhysicsTypes();

}  // namespace engine
