#include "engine/physics/rigidbody2d.hpp"

#include <box2d/box2d.h>

#include "engine/core/runtime.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/physics_world.hpp"

namespace engine {

namespace {

b2BodyType toB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        case RigidbodyType2D::Dynamic: break;
    }
    return b2_dynamicBody;
}

}  // namespace

// 0 kg counts as 1 kg (see bodyMass). A negative drag would speed the body up for ever.
constexpr NumberRange kMassRange{0, 1e6};
constexpr NumberRange kDragRange{0, 1e6};

void Rigidbody2D::Reflect(TypeBuilder<Rigidbody2D>& t) {
    t.field<&Rigidbody2D::bodyType_>("bodyType")
        .field<&Rigidbody2D::mass_>("mass", kMassRange)
        .field<&Rigidbody2D::gravityScale_>("gravityScale")
        .field<&Rigidbody2D::linearDrag_>("linearDrag", kDragRange)
        .field<&Rigidbody2D::angularDrag_>("angularDrag", kDragRange)
        .field<&Rigidbody2D::freezeRotation_>("freezeRotation");
}

void Rigidbody2D::OnEnable() {
    world_ = runtime().service<PhysicsWorld>();
    if (!world_) {
        runtime().log().error(describe() + ": no physics world, the body does not move");
        return;
    }
    b2BodyDef def;
    def.type = toB2(bodyType_);
    def.linearVelocity = {velocity_.x, velocity_.y};
    def.angularVelocity = angularVelocity_;
    def.bullet = bodyType_ == RigidbodyType2D::Dynamic;
    world_->createBody(link_, transform(), def);
    applySettings();
    moveCollidersToBody();
}

void Rigidbody2D::OnDisable() {
    if (!link_.body) return;
    velocity_ = velocity();
    angularVelocity_ = link_.body->GetAngularVelocity();
    moveCollidersOffBody();
    world_->destroyBody(link_);
    // Colliders that stay active go on with bodies of their own.
    forEachCollider([](Collider2D& c) {
        if (c.isActiveAndEnabled()) c.attach();
    });
}

namespace {

// The colliders of `object` and of its children down to those with a body of their own.
template <class F>
void visitColliders(SceneObject& object, F& f) {
    for (const auto& component : object.components()) {
        if (auto* c = dynamic_cast<Collider2D*>(component.get())) f(*c);
    }
    for (Transform* child : object.transform().children()) {
        const Rigidbody2D* own = child->gameObject().getComponent<Rigidbody2D>();
        if (!own || !own->body()) visitColliders(child->gameObject(), f);
    }
}

}  // namespace

// Colliders being destroyed with the object count too: their shapes must leave this body first.
template <class F>
void Rigidbody2D::forEachCollider(F&& f) {
    visitColliders(gameObject(), f);
}

void Rigidbody2D::moveCollidersToBody() {
    forEachCollider([](Collider2D& c) {
        if (c.hasShape()) c.attach();
    });
    refreshMass();
}

// Colliders going with the object (deactivated, destroyed) end their overlaps here; the others
// only move to bodies of their own.
void Rigidbody2D::moveCollidersOffBody() {
    forEachCollider([this](Collider2D& c) {
        if (c.shapeBody() == link_.body) c.detach(!c.isActiveAndEnabled());
    });
}

void Rigidbody2D::applySettings() {
    b2Body* b = link_.body;
    if (!b) return;
    b->SetType(toB2(bodyType_));
    b->SetGravityScale(gravityScale_);
    b->SetLinearDamping(linearDrag_);
    b->SetAngularDamping(angularDrag_);
    b->SetFixedRotation(freezeRotation_);
    refreshMass();
}

// Scene data may hold any mass; the setter's rule applies to it too.
float Rigidbody2D::bodyMass() const { return mass_ > 0 ? mass_ : 1.0f; }

void Rigidbody2D::refreshMass() {
    b2Body* b = link_.body;
    if (!b || b->GetType() != b2_dynamicBody) return;
    // Box2D derives mass from shape areas; ours is set directly, so scale what the shapes give.
    b->ResetMassData();
    b2MassData data;
    b->GetMassData(&data);
    const float mass = bodyMass();
    const float shapeMass = data.mass > 0 ? data.mass : 1.0f;
    data.I = data.I > 0 ? data.I * (mass / shapeMass) : mass * 0.1f;
    data.mass = mass;
    b->SetMassData(&data);  // keeps I at 0 for a body whose rotation is frozen
}

void Rigidbody2D::setBodyType(RigidbodyType2D type) {
    bodyType_ = type;
    applySettings();
}

void Rigidbody2D::setGravityScale(float scale) {
    gravityScale_ = scale;
    if (link_.body) link_.body->SetGravityScale(scale);
}

Vec2 Rigidbody2D::velocity() const {
    if (!link_.body) return velocity_;
    if (link_.driven) return link_.ownVelocity;
    const b2Vec2 v = link_.body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::setVelocity(Vec2 velocity) {
    velocity_ = velocity;
    if (!link_.body) return;
    if (link_.driven) link_.ownVelocity = velocity;
    else link_.body->SetLinearVelocity({velocity.x, velocity.y});
}

float Rigidbody2D::angularVelocity() const {
    return (link_.body ? link_.body->GetAngularVelocity() : angularVelocity_) * kRadToDeg;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond * kDegToRad;
    if (link_.body) link_.body->SetAngularVelocity(angularVelocity_);
}

void Rigidbody2D::addForce(Vec2 force, ForceMode2D mode) {
    if (bodyType_ != RigidbodyType2D::Dynamic) return;
    if (!link_.body) {
        // Without a body an impulse still changes the velocity it will start with.
        if (mode == ForceMode2D::Impulse) velocity_ += force / bodyMass();
        return;
    }
    if (mode == ForceMode2D::Impulse) link_.body->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    else link_.body->ApplyForceToCenter({force.x, force.y}, true);
}

void Rigidbody2D::setMass(float kilograms) {
    if (!(kilograms > 0)) return;
    mass_ = kilograms;
    refreshMass();
}

void Rigidbody2D::setLinearDrag(float drag) {
    linearDrag_ = drag < 0 ? 0 : drag;
    if (link_.body) link_.body->SetLinearDamping(linearDrag_);
}

void Rigidbody2D::setAngularDrag(float drag) {
    angularDrag_ = drag < 0 ? 0 : drag;
    if (link_.body) link_.body->SetAngularDamping(angularDrag_);
}

void Rigidbody2D::setFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (!link_.body) return;
    link_.body->SetFixedRotation(freeze);  // which resets the mass to what the shapes give
    refreshMass();
}

}  // namespace engine
