#pragma once
// The physics folder's one registration list.

namespace engine {

class TypeRegistry;

// Registers Rigidbody2D and the collider types with the type registry, under their class names.
void registerPhysicsTypes(TypeRegistry& registry);

}  // namespace engine
