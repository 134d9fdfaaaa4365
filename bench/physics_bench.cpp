// Cost of the physics with the game's bodies: one dynamic fish and obstacles moved by position
// (twenty, as the game keeps, and eighty), each a kinematic body with two solid pillars and a
// pass-zone trigger on its children.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/runtime.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace {

constexpr float kSpacing = 1.6f;
constexpr float kSpeed = 4;

class Moving : public engine::Component {
public:
    float wrap = 0;

protected:
    // Like the game's obstacles: left by position every frame, recycled to the right end.
    void Update() override {
        engine::Vec3 p = transform().position();
        p.x -= kSpeed * runtime().time().deltaTime();
        if (p.x < -4) p.x += wrap;
        transform().setPosition(p);
    }
};

struct Game {
    explicit Game(int count) : runtime(options()), world(runtime), wrap(float(count) * kSpacing) {
        engine::Scene& scene = runtime.createScene("Bench");
        runtime.startScene(scene);
        engine::SceneObject& fish = scene.createObject("Fish");
        fish.transform().setPosition({-1, 0, 0});
        fish.addComponent<engine::Rigidbody2D>().setGravityScale(0);
        fish.addComponent<engine::CircleCollider2D>().setRadius(0.25f);
        for (int i = 0; i < count; ++i) {
            engine::SceneObject& o = scene.createObject("Obstacle");
            obstacles.push_back(&o);
            o.transform().setPosition({float(i) * kSpacing, 0, 0});
            o.addComponent<Moving>().wrap = wrap;
            o.addComponent<engine::Rigidbody2D>().setBodyType(engine::RigidbodyType2D::Kinematic);
            addBox(scene, o, "Top", {0, 3}, {0.8f, 4}, false);
            addBox(scene, o, "Bottom", {0, -3}, {0.8f, 4}, false);
            addBox(scene, o, "PassZone", {0.6f, 0}, {0.4f, 2}, true);
        }
        runtime.runFrames(10);
    }
    static engine::RuntimeOptions options() {
        engine::RuntimeOptions o;
        o.clock = std::make_unique<engine::FixedStepClock>(1.0 / 60.0);
        o.echoLog = false;
        return o;
    }
    static void addBox(engine::Scene& scene, engine::SceneObject& parent, const char* name, engine::Vec2 at,
                       engine::Vec2 size, bool trigger) {
        engine::SceneObject& o = scene.createObject(name, &parent);
        o.transform().setLocalPosition(engine::Vec3(at));
        auto& box = o.addComponent<engine::BoxCollider2D>();
        box.setSize(size);
        box.setIsTrigger(trigger);
    }
    void moveObstacles(float dt) {
        for (engine::SceneObject* o : obstacles) {
            engine::Vec3 p = o->transform().position();
            p.x -= kSpeed * dt;
            if (p.x < -4) p.x += wrap;
            o->transform().setPosition(p);
        }
    }
    engine::Runtime runtime;
    engine::PhysicsWorld world;
    float wrap;
    std::vector<engine::SceneObject*> obstacles;
};

// One fixed step: the obstacles moved by code (a few transform writes), their bodies sent after
// them, Box2D's step, write-back and reports.
void BM_PhysicsStep(benchmark::State& state) {
    Game game(int(state.range(0)));
    const float dt = game.runtime.time().fixedDeltaTime();
    for (auto _ : state) {
        game.moveObstacles(dt);
        game.world.advance(dt);
    }
    state.counters["bodies"] = game.world.bodyCount();
}

// A whole frame at 60 fps of the moving scene: two fixed steps plus the obstacles' updates.
void BM_PhysicsFrame(benchmark::State& state) {
    Game game(int(state.range(0)));
    for (auto _ : state) game.runtime.runFrame();
    state.counters["bodies"] = game.world.bodyCount();
}

}  // namespace

BENCHMARK(BM_PhysicsFrame)->Arg(20)->Arg(80)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStep)->Arg(20)->Arg(80)->Unit(benchmark::kMicrosecond);
