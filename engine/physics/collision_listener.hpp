#pragma once
// Implemented by components that want to hear when their object's collider first touches a solid
// collider of another object. Called after the fixed step that found the contact, on the main
// thread, for every enabled component of both objects.

#include "engine/physics/collision2d.hpp"

namespace engine {

class ICollisionListener {
public:
    virtual ~ICollisionListener() = default;
    virtual void OnCollisionEnter2D(const Collision2D& collision) = 0;
};

}  // namespace engine
