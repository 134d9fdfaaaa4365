#pragma once
// What a contact report tells each side. Transient: valid only during the call it is passed to.

#include "engine/core/math.hpp"

namespace engine {

class SceneObject;
class Collider2D;

struct Collision2D {
    // The other side: its object, its collider, and the object's layer (0 to 31) at report time.
    SceneObject* gameObject = nullptr;
    Collider2D* collider = nullptr;
    int layer = 0;
    // This side's collider.
    Collider2D* otherCollider = nullptr;
    // Velocity of the other body relative to this one when they met, in units per second.
    Vec2 relativeVelocity{};
};

}  // namespace engine
