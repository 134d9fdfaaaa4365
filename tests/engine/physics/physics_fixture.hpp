#pragma once
// A headless runtime with a physics world, and the small components the physics suites use: one
// that notes every report its object hears, and one that moves its object by position each frame
// the way the game's obstacles do.

#include <string>
#include <vector>

#include "engine/core/runtime.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/collision_listener.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/physics/trigger_listener.hpp"
#include "support/headless.hpp"

namespace reeftest {

struct Heard {
    std::string object;
    int layer;
};

class ReportLog : public engine::Component, public engine::ICollisionListener, public engine::ITriggerListener {
public:
    std::vector<Heard> contacts;
    std::vector<Heard> exits;
    void OnCollisionEnter2D(const engine::Collision2D& c) override {
        contacts.push_back({c.gameObject->name(), c.layer});
    }
    void OnTriggerExit2D(const engine::Collider2D& trigger) override {
        exits.push_back({trigger.gameObject().name(), trigger.gameObject().layer()});
    }
};

class PositionMover : public engine::Component {
public:
    engine::Vec2 velocity{};

protected:
    void Update() override {
        const engine::Vec3 p = transform().position();
        const float dt = runtime().time().deltaTime();
        transform().setPosition({p.x + velocity.x * dt, p.y + velocity.y * dt, p.z});
    }
};

class PhysicsTest : public HeadlessTest {
protected:
    PhysicsTest() : world(runtime()) {}

    // A dynamic circle of radius 0.25 at `at`, hanging (gravity scale 0) unless told otherwise.
    engine::SceneObject& fish(engine::Vec2 at = {}, float gravityScale = 0) {
        engine::SceneObject& o = object("Fish");
        o.transform().setPosition(engine::Vec3(at));
        auto& body = o.addComponent<engine::Rigidbody2D>();
        body.setGravityScale(gravityScale);
        o.addComponent<engine::CircleCollider2D>().setRadius(0.25f);
        o.addComponent<ReportLog>();
        return o;
    }
    // A box without a body of its own making, moved by position.
    engine::SceneObject& box(const std::string& name, engine::Vec2 at, engine::Vec2 size, bool trigger, int layer) {
        engine::SceneObject& o = object(name);
        o.setLayer(layer);
        o.transform().setPosition(engine::Vec3(at));
        auto& collider = o.addComponent<engine::BoxCollider2D>();
        collider.setSize(size);
        collider.setIsTrigger(trigger);
        o.addComponent<ReportLog>();
        o.addComponent<PositionMover>();
        return o;
    }
    static ReportLog& log(engine::SceneObject& o) { return *o.getComponent<ReportLog>(); }
    static engine::Rigidbody2D& body(engine::SceneObject& o) { return *o.getComponent<engine::Rigidbody2D>(); }

    engine::PhysicsWorld world;
};

}  // namespace reeftest
