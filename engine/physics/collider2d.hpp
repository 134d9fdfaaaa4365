#pragma once
// The base of 2D collider shapes. A collider puts its shape on the Rigidbody2D of its own object;
// an object without one gets a kinematic body of the collider's own that follows the transform
// (obstacles moved by code). The shape exists while the component is enabled on an active object:
// switching a trigger off and on is setEnabled(false) / setEnabled(true). Sizes and offsets are in
// the object's local units and follow its scale. The layer of a collider is its object's layer.
//
// An overlap with a trigger ends however the shape goes: switched off, its object deactivated or
// destroyed; the exit is reported then, to both sides that are still active. Moving a shape
// between bodies, or rebuilding it for a new scale, ends no overlap.

#include "engine/core/component.hpp"
#include "engine/physics/body_link.hpp"

class b2Body;
class b2Fixture;
struct b2FixtureDef;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;
template <class T>
class TypeBuilder;

class Collider2D : public Component {
public:
    // The fields every shape has; each shape's Reflect inherits them.
    static void Reflect(TypeBuilder<Collider2D>& t);

    // A trigger reports overlap ends instead of pushing bodies apart.
    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool trigger);
    // Centre of the shape relative to the object, in local units.
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);

    // The body of the object's Rigidbody2D when the shape sits on it.
    Rigidbody2D* attachedRigidbody() const;
    bool hasShape() const { return fixture_ != nullptr; }

    // ---- For the physics world and bodies ----
    // Puts the shape on the right body (again); removes it when the collider is not active.
    void attach();
    // Removes the shape; with `overlapsEnd`, the trigger overlaps it had are reported as exits.
    void detach(bool overlapsEnd = false);
    // Rebuilds the shape when the object's scale changed since it was built.
    void followScale();
    b2Body* shapeBody() const;

protected:
    void OnEnable() override { attach(); }
    void OnDisable() override { detach(true); }
    // Makes this collider's shape on `body`, with `def` filled in but for the shape; sizes are
    // multiplied by `scale` and offsets by it too.
    virtual b2Fixture* createFixture(b2Body& body, b2FixtureDef& def, Vec2 scale) const = 0;
    // Setters of the subclasses call this after changing the shape.
    void shapeChanged();

    bool isTrigger_ = false;
    Vec2 offset_{};

private:
    bool makeFixture(b2Body& body);
    void rebuildShape();

    PhysicsWorld* world_ = nullptr;
    b2Fixture* fixture_ = nullptr;
    Ref<Rigidbody2D> rigidbody_;  // the body's owner while the shape sits on it
    BodyLink ownBody_;
    Vec2 builtScale_{};
};

}  // namespace engine
