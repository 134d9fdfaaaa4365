#include "engine/physics/collider2d.hpp"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/runtime.hpp"
#include "engine/core/type_registry.hpp"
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

}  // namespace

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
    detach();
    if (!isActiveAndEnabled()) return;
    world_ = runtime().service<PhysicsWorld>();
    if (!world_) {
        runtime().log().error(describe() + ": no physics world, the collider touches nothing");
        return;
    }
    Rigidbody2D* rigidbody = gameObject().getComponent<Rigidbody2D>();
    b2Body* body = rigidbody ? rigidbody->body() : nullptr;
    if (body) {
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
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    builtScale_ = scaleOf(transform());
    fixture_ = createFixture(body, def, builtScale_);
    if (Rigidbody2D* rigidbody = rigidbody_.get()) rigidbody->refreshMass();
    return fixture_ != nullptr;
}

void Collider2D::rebuildShape() {
    b2Body* body = fixture_->GetBody();
    body->DestroyFixture(fixture_);
    fixture_ = nullptr;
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
    world->destroyBody(ownBody_);
    if (Rigidbody2D* rigidbody = rigidbody_.get()) rigidbody->refreshMass();
    rigidbody_.reset();
    world_ = nullptr;
    if (overlapsEnd) world->reportExits(ended);
}

void Collider2D::followScale() {
    if (fixture_ && !(scaleOf(transform()) == builtScale_)) rebuildShape();
}

}  // namespace engine
