#pragma once
// The 2D physics of a runtime: a Box2D world stepped at the fixed step (Time::fixedDeltaTime) with
// an accumulator in the physics phase of every frame, so motion does not depend on the frame rate.
// Offered as the runtime's PhysicsWorld service, where bodies and colliders find it. Lives no longer
// than its runtime; bodies still alive when it goes are released with it.
//
// Each step: transforms that code moved are handed to their bodies (kinematic ones are swept there
// by velocity, so fast obstacles still touch and leave what lies on their way), Box2D steps, bodies
// that moved write their pose back to their transforms, then contact begins and trigger exits found
// by the step are reported to the listeners of both objects. A body whose velocity or pose stops
// being a finite number is put back where it last stood, at rest, with one logged line. Main
// thread only.

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/scoped_handle.hpp"

class b2World;
class b2Body;
struct b2BodyDef;

namespace engine {

class Runtime;
class Component;
class Transform;
class Collider2D;
class SceneObject;
struct BodyLink;
struct Collision2D;

class PhysicsWorld {
public:
    explicit PhysicsWorld(Runtime& runtime);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Units per second squared. Usually (0, -9.81).
    Vec2 gravity() const;
    void setGravity(Vec2 gravity);

    // Most fixed steps one frame may run; the rest of a longer frame is dropped. Usually 8.
    int maxStepsPerFrame() const { return maxStepsPerFrame_; }
    void setMaxStepsPerFrame(int steps) { maxStepsPerFrame_ = steps > 0 ? steps : maxStepsPerFrame_; }

    // A kinematic body that code moves faster than this (units per second) jumps to its new place
    // instead of sweeping there, so recycling an obstacle across the screen touches nothing on the
    // way. Usually 100.
    float teleportSpeed() const { return teleportSpeed_; }
    void setTeleportSpeed(float unitsPerSecond) { teleportSpeed_ = unitsPerSecond > 0 ? unitsPerSecond : teleportSpeed_; }

    // Runs the fixed steps that `seconds` of game time add up to. The physics phase calls it with
    // the frame's delta time; benchmarks and tools may call it directly.
    void advance(float seconds);
    int stepsLastAdvance() const { return stepsLastAdvance_; }
    // The game time gathered toward the next fixed step; a world given another's steps on the same
    // frames from there (a recorded run started again).
    double stepTimeGathered() const { return accumulator_; }
    void setStepTimeGathered(double seconds) { accumulator_ = seconds >= 0 ? seconds : 0; }
    // Bodies in the world, those that colliders made for themselves included.
    int bodyCount() const;

    // ---- For bodies and colliders ----
    b2World& box2d() { return *world_; }
    // Makes a body at the transform's pose and tracks it; `link.body` is set.
    void createBody(BodyLink& link, Transform& transform, const b2BodyDef& def);
    void destroyBody(BodyLink& link);
    void trackCollider(Collider2D& collider);
    void untrackCollider(Collider2D& collider);
    // Trigger overlaps that shapes removed outside a step ended, for the collider that removed
    // them to report (its shape went) or drop (it only moved or changed). Both stay in memory
    // until the end of the frame.
    struct EndedOverlap {
        Collider2D* a;
        Collider2D* b;
    };
    std::vector<EndedOverlap> takeEndedOverlaps() { return std::exchange(endedOverlaps_, {}); }
    void dropEndedOverlaps() { endedOverlaps_.clear(); }
    // Tells the listeners of both sides, as a step's exits are told.
    void reportExits(const std::vector<EndedOverlap>& ended);

private:
    class ContactRecorder;
    struct Report {
        Ref<Collider2D> a, b;
        bool triggerExit;
        Vec2 relativeVelocity;
    };

    void step(float dt, int stepsLeft);
    void syncFromTransform(BodyLink& link, float span);
    void writeBack(BodyLink& link, bool lastStepOfFrame);
    // A body whose motion is no longer a finite number (an impulse on a body of next to no mass)
    // goes back to its last good pose and stops, instead of handing Box2D a NaN; logged once.
    void stopInPlace(BodyLink& link, const char* what);
    void dispatchReports();
    void reportContact(Collider2D& self, Collider2D& other, Vec2 relativeVelocity);
    void reportTriggerExit(Collider2D& self, const Collider2D& other);

    Runtime& runtime_;
    std::unique_ptr<b2World> world_;
    std::unique_ptr<ContactRecorder> recorder_;
    std::vector<BodyLink*> links_;
    std::vector<Collider2D*> colliders_;
    std::vector<Report> reports_;
    std::vector<Report> dispatching_;
    std::vector<EndedOverlap> endedOverlaps_;
    std::vector<Ref<Component>> listeners_;
    double accumulator_ = 0;
    int maxStepsPerFrame_ = 8;
    float teleportSpeed_ = 100;
    int stepsLastAdvance_ = 0;
    bool stepping_ = false;
    ScopedHandle hook_;
    ScopedHandle service_;
};

}  // namespace engine
