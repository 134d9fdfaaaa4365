/*
 * Adds the 2D physics enumeration and components to the given registry.
 */
#include "engine/physics/physics_types.hpp"

#include "engine/core/type_registry.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/polygon_collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace engine {

// A repeated call on one registry changes nothing, as known types are returned early; a name held
// by another type throws std::logic_error.
void registerPhysicsTypes(TypeRegistry& registry) {
    registry.enumeration<RigidbodyType2D>("RigidbodyType2D", kRigidbodyType2DNames);
    registry.component<Rigidbody2D>("Rigidbody2D");
    registry.component<BoxCollider2D>("BoxCollider2D");
    registry.component<CircleCollider2D>("CircleCollider2D");
    registry.component<PolygonCollider2D>("PolygonCollider2D");
}

}  // namespace engine
