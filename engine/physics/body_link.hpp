#pragma once
// A Box2D body tied to the transform of its scene object. The world compares the transform with
// the pose it last saw to notice code moving the object, and writes the body's motion back.

#include "engine/core/math.hpp"

class b2Body;

namespace engine {

class Transform;

struct BodyLink {
    b2Body* body = nullptr;
    Transform* transform = nullptr;
    // The transform's world pose as the world last read or wrote it (angle in radians).
    Vec2 position{};
    float angle = 0;
    // A kinematic body that code moved is swept toward `target` over the frame's remaining steps,
    // then gets back the velocity it had of its own.
    bool driven = false;
    Vec2 target{};
    float targetAngle = 0;
    Vec2 ownVelocity{};
    float ownAngularVelocity = 0;
    bool reportedNonFinite = false;
};

}  // namespace engine
