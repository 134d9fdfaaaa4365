#include "engine/physics/physics_world.hpp"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/runtime.hpp"
#include "engine/physics/body_link.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/collision_listener.hpp"
#include "engine/physics/trigger_listener.hpp"

namespace engine {

namespace {

Vec2 toVec2(const b2Vec2& v) { return {v.x, v.y}; }
b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }

// The transform's turn about Z in radians, the only angle a 2D body has.
float angleOf(const Transform& t) { return t.eulerAngles().z * kDegToRad; }

// The shortest turn from `from` to `to`, in (-pi, pi].
float turnBetween(float from, float to) { return std::remainder(to - from, 2.0f * float(M_PI)); }

bool finiteMotion(const b2Body& body) {
    return isFinite(toVec2(body.GetLinearVelocity())) && std::isfinite(body.GetAngularVelocity());
}

bool finitePose(const b2Body& body) { return isFinite(toVec2(body.GetPosition())) && std::isfinite(body.GetAngle()); }

// Relies on each fixture's user data holding the address of its Collider2D; the cast cannot check
// it.
Collider2D* colliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

}  // namespace

// Box2D calls this inside Step, when nothing of ours may run: it only notes what happened.
class PhysicsWorld::ContactRecorder final : public b2ContactListener {
public:
    explicit ContactRecorder(PhysicsWorld& world) : world_(world) {}

    void BeginContact(b2Contact* contact) override {
        b2Fixture* a = contact->GetFixtureA();
        b2Fixture* b = contact->GetFixtureB();
        if (!world_.stepping_ || a->IsSensor() || b->IsSensor()) return;
        // Read now, because the solver may have changed both velocities by the time reports go
        // out. It is a's velocity as seen from b: with a at (3, 0) and b at (1, 0) it is (2, 0).
        const Vec2 relative = toVec2(a->GetBody()->GetLinearVelocity() - b->GetBody()->GetLinearVelocity());
        world_.reports_.push_back({Ref<Collider2D>(colliderOf(a)), Ref<Collider2D>(colliderOf(b)), false, relative});
    }

    // Fixtures destroyed outside a step (a trigger switched off, an object destroyed) end their
    // contacts too; the collider that destroyed them decides whether that was an exit.
    void EndContact(b2Contact* contact) override {
        b2Fixture* a = contact->GetFixtureA();
        b2Fixture* b = contact->GetFixtureB();
        if (!(a->IsSensor() || b->IsSensor())) return;
        if (world_.stepping_) {
            world_.reports_.push_back({Ref<Collider2D>(colliderOf(a)), Ref<Collider2D>(colliderOf(b)), true, {}});
        } else {
            world_.endedOverlaps_.push_back({colliderOf(a), colliderOf(b)});
        }
    }

private:
    PhysicsWorld& world_;
};

PhysicsWorld::PhysicsWorld(Runtime& runtime)
    : runtime_(runtime),
      world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))),
      recorder_(std::make_unique<ContactRecorder>(*this)) {
    world_->SetContactListener(recorder_.get());
    // A body that fell asleep would not notice its gravity scale going from 0 to 1.
    world_->SetAllowSleeping(false);
    reports_.reserve(64);
    dispatching_.reserve(64);
    listeners_.reserve(16);
    hook_ = runtime_.addHook(Phase::Physics, hook_order::kPhysics, "physics", [this] { advance(runtime_.time().deltaTime()); });
    service_ = runtime_.provide<PhysicsWorld>(this);
}

PhysicsWorld::~PhysicsWorld() {
    // Withdrawn first: a collider told of its exits below may look for a world.
    service_.reset();
    hook_.reset();
    // Components that outlive the world must not reach into freed Box2D memory.
    const auto colliders = colliders_;
    for (Collider2D* c : colliders) c->detach();
    for (BodyLink* link : links_) link->body = nullptr;
    world_->SetContactListener(nullptr);
}

Vec2 PhysicsWorld::gravity() const { return toVec2(world_->GetGravity()); }
void PhysicsWorld::setGravity(Vec2 gravity) { world_->SetGravity(toB2(gravity)); }

int PhysicsWorld::bodyCount() const { return world_->GetBodyCount(); }

// links_ keeps the address of `link`, so the link must not move or die before destroyBody(). The
// pose in `def` is overridden by the transform's, and the same pose goes into the link, so the
// first sync sees no move.
void PhysicsWorld::createBody(BodyLink& link, Transform& transform, const b2BodyDef& def) {
    b2BodyDef at = def;
    link.transform = &transform;
    link.position = transform.position().xy();
    link.angle = angleOf(transform);
    link.driven = false;
    at.position = toB2(link.position);
    at.angle = link.angle;
    link.body = world_->CreateBody(&at);
    links_.push_back(&link);
}

void PhysicsWorld::destroyBody(BodyLink& link) {
    if (!link.body) return;
    std::erase(links_, &link);
    // Ends the body's contacts as well, so EndContact() may add sensor overlaps to endedOverlaps_
    // during this call.
    world_->DestroyBody(link.body);
    dropEndedOverlaps();  // a body goes when its shapes moved to another or were reported already
    link.body = nullptr;
    link.driven = false;
}

void PhysicsWorld::trackCollider(Collider2D& collider) { colliders_.push_back(&collider); }
void PhysicsWorld::untrackCollider(Collider2D& collider) { std::erase(colliders_, &collider); }

void PhysicsWorld::advance(float seconds) {
    const float dt = runtime_.time().fixedDeltaTime();
    accumulator_ += double(seconds);
    // A little slack, so that two float steps make up a frame of twice their length.
    int steps = int((accumulator_ + 1e-7) / dt);
    // A frame over the limit loses all its leftover time, so a stall is not caught up in later
    // frames: with 8 steps of 0.02 s, a frame of 1 s moves the world by 0.16 s.
    if (steps > maxStepsPerFrame_) {
        steps = maxStepsPerFrame_;
        accumulator_ = 0;
    } else {
        // The slack can grant a step slightly early, which would leave a tiny negative rest; hence
        // the floor at 0.
        accumulator_ = std::max(0.0, accumulator_ - double(steps) * dt);
    }
    stepsLastAdvance_ = steps;
    for (int i = 0; i < steps; ++i) step(dt, steps - i);
}

void PhysicsWorld::step(float dt, int stepsLeft) {
    // Runs before the links are walked, since it may change which bodies exist. An index also
    // survives colliders_ growing meanwhile, where an iterator would not.
    for (std::size_t i = 0; i < colliders_.size(); ++i) colliders_[i]->followTransform();
    // The time still to run in this frame, this step included: with 3 steps of 0.02 s it is 0.06,
    // then 0.04, then 0.02.
    const float span = dt * float(stepsLeft);
    for (BodyLink* link : links_) {
        syncFromTransform(*link, span);
        if (!finiteMotion(*link->body)) stopInPlace(*link, "velocity");
    }
    stepping_ = true;
    world_->Step(dt, 8, 3);
    stepping_ = false;
    for (BodyLink* link : links_) writeBack(*link, stepsLeft == 1);
    // Comes after the write-back, so listeners see transforms that already hold this step's poses.
    dispatchReports();
}

void PhysicsWorld::syncFromTransform(BodyLink& link, float span) {
    b2Body& body = *link.body;
    const Vec2 position = link.transform->position().xy();
    const float angle = angleOf(*link.transform);
    // Compared with the link's pose, not the body's: only a change made by code counts as a move,
    // not one that physics made itself.
    if (!(position == link.position) || angle != link.angle) {
        link.position = position;
        link.angle = angle;
        const float speed = distance(position, toVec2(body.GetPosition())) / span;
        if (body.GetType() == b2_kinematicBody && speed <= teleportSpeed_) {
            // Saved only when a sweep starts. Once driven, the body carries the sweep's velocity,
            // and saving again would lose its own.
            if (!link.driven) {
                link.ownVelocity = toVec2(body.GetLinearVelocity());
                link.ownAngularVelocity = body.GetAngularVelocity();
                link.driven = true;
            }
            link.target = position;
            link.targetAngle = angle;
        } else {
            if (link.driven) {
                body.SetLinearVelocity(toB2(link.ownVelocity));
                body.SetAngularVelocity(link.ownAngularVelocity);
                link.driven = false;
            }
            // Dynamic and static bodies, and kinematic ones over the teleport speed, are placed at
            // once.
            body.SetTransform(toB2(position), angle);
        }
    }
    if (link.driven) {
        // Worked out anew each step from where the body is. A target 0.6 away with 3 steps of 0.02
        // s gives 0.6 / 0.06 = 10 units per second, then 0.4 / 0.04 = 10 again, so it arrives with
        // the last step.
        body.SetLinearVelocity(toB2((link.target - toVec2(body.GetPosition())) / span));
        body.SetAngularVelocity(turnBetween(body.GetAngle(), link.targetAngle) / span);
    }
}

void PhysicsWorld::stopInPlace(BodyLink& link, const char* what) {
    b2Body& body = *link.body;
    // The link's pose is used because the body's own may be the value that is not finite.
    body.SetTransform(toB2(link.position), link.angle);
    body.SetLinearVelocity({0, 0});
    body.SetAngularVelocity(0);
    link.ownVelocity = {};
    link.ownAngularVelocity = 0;
    link.driven = false;
    if (link.reportedNonFinite) return;
    link.reportedNonFinite = true;
    runtime_.log().error(link.transform->gameObject().path() + ": the physics gave it a " + what +
                         " that is not a finite number; it stops where it was");
}

void PhysicsWorld::writeBack(BodyLink& link, bool lastStepOfFrame) {
    b2Body& body = *link.body;
    if (!finitePose(body) || !finiteMotion(body)) {
        stopInPlace(link, "position");
        return;
    }
    if (link.driven) {
        // The transform already stands where the body was sent.
        if (lastStepOfFrame) {
            // The sweep's velocity must not outlive the frame, or the body would coast on past its
            // target in the next one.
            body.SetLinearVelocity(toB2(link.ownVelocity));
            body.SetAngularVelocity(link.ownAngularVelocity);
            link.driven = false;
        }
        return;
    }
    Transform& t = *link.transform;
    const Vec2 position = toVec2(body.GetPosition());
    if (!(position == link.position)) {
        t.setPosition(Vec3(position, t.position().z));
        // Read back instead of copied from the body: the transform may round what it was given,
        // and the exact comparison in syncFromTransform() would take the difference for a move by
        // code.
        link.position = t.position().xy();
    }
    if (body.GetAngle() != link.angle) {
        const Vec3 euler = t.eulerAngles();
        t.setRotation(Quat::euler(euler.x, euler.y, body.GetAngle() * kRadToDeg));
        // Box2D's angle counts whole turns, which a rotation cannot hold, so the angle read back
        // may differ from the body's.
        link.angle = angleOf(t);
    }
}

void PhysicsWorld::dispatchReports() {
    if (reports_.empty()) return;
    // Listeners may step nothing, but they may switch colliders off or destroy objects: reports are
    // handed out from a copy, and each side is looked up again through its handle.
    dispatching_.swap(reports_);
    for (const Report& r : dispatching_) {
        Collider2D* a = r.a.get();
        Collider2D* b = r.b.get();
        if (!a || !b) continue;
        if (r.triggerExit) {
            reportTriggerExit(*a, *b);
            if ((a = r.a.get()) && (b = r.b.get())) reportTriggerExit(*b, *a);
        } else {
            // The report holds a relative to b, but each side is told how the other moves relative
            // to itself: for a recorded (2, 0), a hears (-2, 0) and b hears (2, 0).
            reportContact(*a, *b, r.relativeVelocity * -1.0f);
            if ((a = r.a.get()) && (b = r.b.get())) reportContact(*b, *a, r.relativeVelocity);
        }
    }
    dispatching_.clear();
}

namespace {

// Calls `call` on every enabled component of `object` that implements L. Handles are taken first,
// since a listener may destroy or add components; `scratch` is reused so reports allocate nothing.
template <class L, class F>
void notify(Runtime& runtime, SceneObject& object, std::vector<Ref<Component>>& scratch, const char* hook, F&& call) {
    scratch.clear();
    for (const auto& c : object.components()) {
        if (c->isActiveAndEnabled() && dynamic_cast<L*>(c.get())) scratch.emplace_back(c.get());
    }
    for (const Ref<Component>& ref : scratch) {
        Component* c = ref.get();
        // A listener called earlier in this loop may have destroyed or disabled this one.
        if (!c || !c->isActiveAndEnabled()) continue;
        try {
            call(*dynamic_cast<L*>(c));
        } catch (...) {
            // One listener's exception is reported and the remaining listeners are still called.
            runtime.reportException(c->describe() + "." + hook, std::current_exception());
        }
    }
}

}  // namespace

void PhysicsWorld::reportContact(Collider2D& self, Collider2D& other, Vec2 relativeVelocity) {
    Collision2D collision;
    collision.gameObject = &other.gameObject();
    collision.collider = &other;
    collision.layer = other.gameObject().layer();
    collision.otherCollider = &self;
    collision.relativeVelocity = relativeVelocity;
    notify<ICollisionListener>(runtime_, self.gameObject(), listeners_, "OnCollisionEnter2D",
                               [&](ICollisionListener& l) { l.OnCollisionEnter2D(collision); });
}

// Follows raw pointers, so it must run in the frame in which the overlaps ended, while both
// colliders are still in memory.
void PhysicsWorld::reportExits(const std::vector<EndedOverlap>& ended) {
    for (const EndedOverlap& e : ended) {
        reportTriggerExit(*e.a, *e.b);
        reportTriggerExit(*e.b, *e.a);
    }
}

void PhysicsWorld::reportTriggerExit(Collider2D& self, const Collider2D& other) {
    notify<ITriggerListener>(runtime_, self.gameObject(), listeners_, "OnTriggerExit2D",
                             [&](ITriggerListener& l) { l.OnTriggerExit2D(other); });
}

}  // namespace engine
