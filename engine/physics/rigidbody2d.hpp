#pragma once
// A 2D rigid body: gives its object mass, velocity and gravity, and carries the colliders of the
// same object. The body exists while the component is enabled on an active object; its settings
// and velocity are kept while it does not.

#include "engine/core/component.hpp"
#include "engine/physics/body_link.hpp"
#include "engine/physics/body_type.hpp"

namespace engine {

template <class T>
class TypeBuilder;
class PhysicsWorld;
class Collider2D;

class Rigidbody2D : public Component {
public:
    static void Reflect(TypeBuilder<Rigidbody2D>& t);

    RigidbodyType2D bodyType() const { return bodyType_; }
    void setBodyType(RigidbodyType2D type);

    // Multiplies the world's gravity for this body: 0 hangs, 1 falls normally.
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);

    // Units per second.
    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    // Through the centre of mass; see ForceMode2D.
    void addForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);

    // Kilograms, whatever the colliders' sizes. Values of 0 or less are ignored. Usually 1.
    float mass() const { return mass_; }
    void setMass(float kilograms);
    // Fraction of velocity lost per second, roughly. Usually 0.
    float linearDrag() const { return linearDrag_; }
    void setLinearDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag);
    // Contacts never turn the body; only code does.
    bool freezeRotation() const { return freezeRotation_; }
    void setFreezeRotation(bool freeze);

    // The Box2D body, or null while the component is not enabled (or no physics world exists).
    b2Body* body() const { return link_.body; }
    // Colliders call this when their shapes on this body change.
    void refreshMass();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float bodyMass() const;
    void applySettings();
    void moveCollidersToBody();
    void moveCollidersOffBody();
    template <class F>
    void forEachCollider(F&& f);

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    float mass_ = 1;
    float gravityScale_ = 1;
    float linearDrag_ = 0;
    float angularDrag_ = 0.05f;
    bool freezeRotation_ = false;
    Vec2 velocity_{};
    float angularVelocity_ = 0;  // radians per second, while there is no body

    PhysicsWorld* world_ = nullptr;
    BodyLink link_;
};

}  // namespace engine
