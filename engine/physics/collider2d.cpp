/*
 * Gives an active collider one Box2D fixture, on the body of a Rigidbody2D up the parent chain or
 * on a body of its own. attach chooses the body and has the world track the collider, makeFixture
 * works out the placement and lets the subclass create the shape, and detach undoes both. Before a
 * step the world calls followTransform, which rebuilds the shape when its placement differs from
 * the one last built. Setters reach the same rebuild through shapeChanged.
 */
#include "engine/physics/collider2d.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/deterministic_math.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace engine {

void Collider2D::Reflect(TypeBuilder<Collider2D>& t) {
    t.field<&Collider2D::isTrigger_>("isTrigger").field<&Collider2D::offset_>("offset");
}

namespace {

Vec2 scaleOf(const Transform& t) {
    const Vec3 s = t.lossyScale();
    return {std::fabs(s.x), std::fabs(s.y)};
}

Vec2 turned(Vec2 v, float radians) {
    const float c = dmath::cos(radians), s = dmath::sin(radians);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

}  // namespace

Vec2 ShapePlacement::at(Vec2 local) const {
    const Vec2 scaled{local.x * scale.x, local.y * scale.y};
    if (origin == Vec2{} && angle == 0) return scaled;
    // Scale, then turn, then shift: (1, 0) with scale (2, 1), a quarter turn and origin (3, 0)
    // becomes (2, 0), (0, 2), then (3, 2).
    return origin + turned(scaled, angle);
}

void Collider2D::setIsTrigger(bool trigger) {
    isTrigger_ = trigger;
    shapeChanged();
}

void Collider2D::setOffset(Vec2 offset) {
    offset_ = offset;
    shapeChanged();
}

Rigidbody2D* Collider2D::attachedRigidbody() const { return rigidbody_.get(); }

b2Body* Collider2D::shapeBody() const { return fixture_ ? fixture_->GetBody() : nullptr; }

void Collider2D::shapeChanged() {
    if (fixture_) rebuildShape();
    // A shape that could not be made (bad points) comes back once the values allow it.
    else if (isActiveAndEnabled() && runtime().service<PhysicsWorld>()) attach();
}

void Collider2D::attach() {
    // Leaves overlapsEnd false, so a shape moving between bodies reports no exits.
    detach();
    if (!isActiveAndEnabled()) return;
    world_ = runtime().service<PhysicsWorld>();
    if (!world_) {
        runtime().log().error(describe() + ": no physics world, the collider touches nothing");
        return;
    }
    Rigidbody2D* rigidbody = nearestRigidbody();
    b2Body* body = rigidbody ? rigidbody->body() : nullptr;
    if (body) {
        // Set before makeFixture, because placement() reads it.
        rigidbody_ = Ref<Rigidbody2D>(rigidbody);
    } else {
        b2BodyDef def;
        def.type = b2_kinematicBody;
        world_->createBody(ownBody_, transform(), def);
        body = ownBody_.body;
    }
    if (!makeFixture(*body)) {
        world_->destroyBody(ownBody_);
        rigidbody_.reset();
        world_ = nullptr;  // untracked, so the world would not tell us when it goes
        return;
    }
    world_->trackCollider(*this);
}

bool Collider2D::makeFixture(b2Body& body) {
    b2FixtureDef def;
    def.isSensor = isTrigger_;
    def.friction = 0;
    def.density = 1;
    // The world's contact recorder casts this back to the collider.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    built_ = placement();
    builtStamp_ = placementStamp();
    fixture_ = createFixture(body, def, built_);
    if (Rigidbody2D* rigidbody = rigidbody_.get()) rigidbody->refreshMass();
    return fixture_ != nullptr;
}

void Collider2D::rebuildShape() {
    b2Body* body = fixture_->GetBody();
    body->DestroyFixture(fixture_);
    fixture_ = nullptr;
    // Destroying a sensor's fixture outside a step notes its overlaps as ended; the new fixture
    // replaces it, so the notes are dropped unreported.
    world_->dropEndedOverlaps();
    if (!makeFixture(*body)) detach();
}

void Collider2D::detach(bool overlapsEnd) {
    if (!world_) return;
    PhysicsWorld* world = world_;
    world->untrackCollider(*this);
    if (fixture_) {
        fixture_->GetBody()->DestroyFixture(fixture_);
        fixture_ = nullptr;
    }
    // The exits are told last, when this collider is in order again: a listener may do anything.
    std::vector<PhysicsWorld::EndedOverlap> ended = world->takeEndedOverlaps();
    // Must come after takeEndedOverlaps, since destroyBody drops the overlaps still noted. It does
    // nothing when the shape sat on a Rigidbody2D, as ownBody_ then has no body.
    world->destroyBody(ownBody_);
    if (Rigidbody2D* rigidbody = rigidbody_.get()) rigidbody->refreshMass();
    rigidbody_.reset();
    world_ = nullptr;
    if (overlapsEnd) world->reportExits(ended);
}

Rigidbody2D* Collider2D::nearestRigidbody() const {
    for (const Transform* t = &transform(); t; t = t->parent()) {
        Rigidbody2D* rigidbody = t->gameObject().getComponent<Rigidbody2D>();
        // A Rigidbody2D that has no body is passed over and the search goes on upwards.
        if (rigidbody && rigidbody->body()) return rigidbody;
    }
    return nullptr;
}

// Composed from the local poses between the collider and the body, never from world poses: those
// change in the last bits as the body moves, and a shape rebuilt every step starts its contacts anew.
ShapePlacement Collider2D::placement() const {
    ShapePlacement placed{scaleOf(transform())};
    const Rigidbody2D* rigidbody = rigidbody_.get();
    if (!rigidbody || &rigidbody->gameObject() == &gameObject()) return placed;
    const Transform* bodyAt = &rigidbody->transform();
    Vec3 at{};
    float degrees = 0;
    // Each turn carries the point into the next parent's frame and stops short of the body. A
    // collider at (1, 0) under a parent at (2, 0) with scale 2 and a quarter turn ends at (2, 2).
    for (const Transform* t = &transform(); t && t != bodyAt; t = t->parent()) {
        at = t->localPosition() + t->localRotation().rotate(t->localScale().scaled(at));
        degrees += t->localEulerAngles().z;
    }
    const Vec3 bodyScale = bodyAt->lossyScale();
    // A Box2D body has no scale, so the object's is multiplied in here; its rotation is left out
    // because the body turns by itself.
    placed.origin = {at.x * bodyScale.x, at.y * bodyScale.y};
    placed.angle = degrees * kDegToRad;
    return placed;
}

// The local values between the collider and the body, and the scales from the body up.
std::uint64_t Collider2D::placementStamp() const {
    const Rigidbody2D* rigidbody = rigidbody_.get();
    const Transform* bodyAt = rigidbody ? &rigidbody->transform() : &transform();
    // With no Rigidbody2D the loop below does not run: moving the object leaves the stamp alone,
    // and the world moves the collider's own body instead.
    std::uint64_t newest = bodyAt->scaleStamp();
    for (const Transform* t = &transform(); t && t != bodyAt; t = t->parent()) {
        newest = std::max(newest, t->localPoseStamp());
    }
    return newest;
}

void Collider2D::followTransform() {
    if (!fixture_) return;
    const Rigidbody2D* rigidbody = rigidbody_.get();
    if (rigidbody && !(&rigidbody->gameObject() == &gameObject() || transform().isChildOf(rigidbody->transform()))) {
        attach();
        return;
    }
    const std::uint64_t stamp = placementStamp();
    if (stamp == builtStamp_) return;
    // A value may change and come back; then only the stamp is renewed and the fixture keeps its
    // contacts.
    if (placement() == built_) builtStamp_ = stamp;
    else rebuildShape();
}

}  // namespace engine
