#pragma once
// The base of 2D collider shapes. A collider puts its shape on the nearest Rigidbody2D up its
// parent chain, placed where its object stands relative to the body's; with none, it gets a
// kinematic body of its own that follows the transform (obstacles moved by code). One body per
// moving thing keeps Box2D's per-body step cost down. The shape exists while the component is enabled on an active object:
// switching a trigger off and on is setEnabled(false) / setEnabled(true). Sizes and offsets are in
// the object's local units and follow its scale. The layer of a collider is its object's layer.
//
// An overlap with a trigger ends however the shape goes: switched off, its object deactivated or
// destroyed; the exit is reported then, to both sides that are still active. Moving a shape
// between bodies, or rebuilding it for a new scale, ends no overlap.

#include <cstdint>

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

// Where a shape sits on its body: the collider object's scale, and its pose in the body's frame.
struct ShapePlacement {
    Vec2 scale{};
    Vec2 origin{};
    float angle = 0;  // radians
    // A point in the collider's local units, in the body's frame.
    Vec2 at(Vec2 local) const;
    bool operator==(const ShapePlacement&) const = default;
};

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
    // Rebuilds the shape when the object's scale or its pose on a parent's body changed since it
    // was built; moves it when the object left that parent.
    void followTransform();
    b2Body* shapeBody() const;

protected:
    void OnEnable() override { attach(); }
    void OnDisable() override { detach(true); }
    // Makes this collider's shape on `body`, with `def` filled in but for the shape; sizes follow
    // `placed.scale`, points go through `placed.at`.
    virtual b2Fixture* createFixture(b2Body& body, b2FixtureDef& def, const ShapePlacement& placed) const = 0;
    // Setters of the subclasses call this after changing the shape.
    void shapeChanged();

    bool isTrigger_ = false;
    Vec2 offset_{};

private:
    bool makeFixture(b2Body& body);
    void rebuildShape();
    Rigidbody2D* nearestRigidbody() const;
    ShapePlacement placement() const;
    // The newest change to what placement() reads, so that a step where none came skips it.
    std::uint64_t placementStamp() const;

    PhysicsWorld* world_ = nullptr;
    b2Fixture* fixture_ = nullptr;
    Ref<Rigidbody2D> rigidbody_;  // the body's owner while the shape sits on it
    BodyLink ownBody_;
    ShapePlacement built_{};
    std::uint64_t builtStamp_ = 0;  // placementStamp() when built_ was last known right
};

}  // namespace engine
