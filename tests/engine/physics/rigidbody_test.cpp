/*
 * Checks how a rigid body component drives its object: falling, impulses, drag, moves made by
 * code, leaving and entering the world, masses and ranges from scene data, and motion that
 * overflows. The motion cases set a body up through its component, let frames run and read the
 * result back from the transform or the velocity. Unless a case changes the clock, 60 frames are
 * one second and 120 fixed steps, and the expected numbers rest on that. Loops that make a fish
 * per round destroy it and run a frame before the next one takes its place.
 */
#include <cmath>

#include "engine/physics/physics_types.hpp"
#include "engine/scene/scene_loader.hpp"
#include "physics_fixture.hpp"

namespace reeftest {
namespace {

using engine::Vec2;

class RigidbodyTest : public PhysicsTest {};

TEST_F(RigidbodyTest, GravityScaleZeroHangsAndOneFalls) {
    struct Case {
        float gravityScale;
        float expectedDrop;  // after one second
    };
    // One second of 120 semi-implicit Euler steps: g * dt^2 * n(n+1)/2.
    const float fullDrop = 9.81f / (120.0f * 120.0f) * 120 * 121 / 2;
    // The sum comes to about 4.946 units, against 4.905 from g * t^2 / 2. The tolerance of 1e-3 is
    // finer than that gap, so a change of step length or integration shows here.
    for (const Case c : {Case{0, 0}, Case{1, fullDrop}}) {
        engine::SceneObject& f = fish({0, 0}, c.gravityScale);
        frames(60);
        EXPECT_NEAR(-f.transform().position().y, c.expectedDrop, 1e-3f) << "gravity scale " << c.gravityScale;
        runtime().destroy(f);
        frames(1);
    }
}

TEST_F(RigidbodyTest, ImpulseAfterZeroedVelocityGivesTheSameUpwardSpeed) {
    const Vec2 impulse{0, 4};
    for (const int fallFrames : {0, 7, 40}) {
        engine::SceneObject& f = fish({0, 0}, 1);
        body(f).setMass(2);
        frames(fallFrames);
        // Drops whatever speed the fall built up, so the impulse alone counts: 4 on a mass of 2
        // gives 4 / 2 = 2 in every round.
        body(f).setVelocity({0, 0});
        body(f).addForce(impulse, engine::ForceMode2D::Impulse);
        EXPECT_FLOAT_EQ(body(f).velocity().y, 2.0f) << "after falling " << fallFrames << " frames";
        EXPECT_FLOAT_EQ(body(f).velocity().x, 0.0f);
        runtime().destroy(f);
        frames(1);
    }
}

TEST_F(RigidbodyTest, CodeMovingADynamicBodyPlacesItAndKeepsItsVelocity) {
    engine::SceneObject& f = fish({3, 2}, 0);
    body(f).setVelocity({0, 1});
    frames(1);
    // The frame before carried the body to about y = 2.017. From the new place one second at speed
    // 1 ends at y = 1; a lost velocity would leave y at 0, an ignored move would leave x at 3.
    f.transform().setPosition({0, 0, 0});
    frames(60);
    EXPECT_NEAR(f.transform().position().x, 0.0f, 1e-5f);
    EXPECT_NEAR(f.transform().position().y, 1.0f, 1e-3f);
}

TEST_F(RigidbodyTest, LinearDragSlowsTheBody) {
    engine::SceneObject& free = fish({0, 0}, 0);
    // Five units away, so the two circles of radius 0.25 never touch and drag is the only
    // difference between them.
    engine::SceneObject& dragged = fish({0, 5}, 0);
    body(dragged).setLinearDrag(2);
    body(free).setVelocity({3, 0});
    body(dragged).setVelocity({3, 0});
    frames(60);
    EXPECT_FLOAT_EQ(body(free).velocity().x, 3.0f);
    // A drag of 2 for one second leaves about 3 * e^-2 = 0.41; the bounds leave room for the error
    // of stepping.
    EXPECT_LT(body(dragged).velocity().x, 1.0f);
    EXPECT_GT(body(dragged).velocity().x, 0.1f);
}

TEST_F(RigidbodyTest, BodyLeavesTheWorldWithItsComponentAndSettingsSurviveDisabling) {
    engine::SceneObject& f = fish({0, 0}, 0);
    // Counted with the fish already in the world, so its end must show as one body less, and
    // without a frame in between.
    const int bodies = world.bodyCount();
    body(f).setVelocity({0, 2});
    body(f).setEnabled(false);
    EXPECT_EQ(body(f).body(), nullptr);
    // The collider goes on with a body of its own meanwhile.
    EXPECT_NE(f.getComponent<engine::CircleCollider2D>()->shapeBody(), nullptr);
    body(f).setEnabled(true);
    // No frame ran since the velocity was set, so the 2 must come back exactly.
    EXPECT_EQ(body(f).velocity().y, 2.0f);
    EXPECT_EQ(f.getComponent<engine::CircleCollider2D>()->shapeBody(), body(f).body());
    runtime().destroy(f);
    EXPECT_EQ(world.bodyCount(), bodies - 1);
}

// Flight is stepped at the fixed step, so the same thrust reaches the same height whatever the
// frame rate; only where frames sample the arc differs.
TEST_F(RigidbodyTest, SameImpulseReachesTheSameApexAtAnyFrameRate) {
    std::vector<std::pair<int, float>> apexes;
    for (const int fps : {30, 60, 120, 144}) {
        // A frame at 30 fps covers four fixed steps of 1/120 second, one at 144 fps less than a
        // whole step.
        clock().setStep(1.0 / fps);
        engine::SceneObject& f = fish({0, 0}, 1);
        body(f).addForce({0, 5}, engine::ForceMode2D::Impulse);
        float apex = 0;
        // As many frames as fps make one second; the throw peaks after 5 / 9.81, about 0.51
        // seconds, well inside the loop.
        for (int i = 0; i < fps; ++i) {
            frames(1);
            apex = std::max(apex, f.transform().position().y);
        }
        apexes.emplace_back(fps, apex);
        runtime().destroy(f);
        frames(1);
    }
    // v^2 / 2g for a throw at 5 units per second, less the half step Euler integration loses.
    const float expected = 5.0f * 5.0f / (2 * 9.81f) - 5.0f / 240.0f;
    // Expected is about 1.274 - 0.021 = 1.253, so 1% allows about 0.0125. Sampling costs far less:
    // even at 30 fps some frame falls within 1/60 second of the top, where the arc is only about
    // 0.0014 lower.
    for (const auto& [fps, apex] : apexes) {
        EXPECT_NEAR(apex, expected, expected * 0.01f) << fps << " fps";
        EXPECT_NEAR(apex, apexes.front().second, apexes.front().second * 0.01f) << fps << " fps";
    }
}

// A scene file may say any mass; one of 0 or less counts as the usual 1 kilogram, whether the
// impulse comes while the body is in the world or before it is.
TEST_F(RigidbodyTest, MassOfZeroFromASceneFileCountsAsOneKilogram) {
    engine::registerPhysicsTypes(runtime().types());
    const auto loaded = engine::loadSceneText(runtime(), "mass.json", R"({"objects": [
        {"name": "Massless", "components": [{"type": "Rigidbody2D", "fields": {"mass": 0, "gravityScale": 0}},
                                            {"type": "CircleCollider2D"}]}]})", {});
    ASSERT_TRUE(loaded) << loaded.error;
    engine::SceneObject& o = *loaded.scene->find("Massless");
    for (const bool inWorld : {true, false}) {
        // Clears the speed of 3 left by the round before, which would otherwise add up to 6.
        body(o).setVelocity({0, 0});
        body(o).setEnabled(inWorld);
        // In the second round the body is disabled here, so the impulse must be kept until the
        // next line brings the body back.
        body(o).addForce({0, 3}, engine::ForceMode2D::Impulse);
        body(o).setEnabled(true);
        frames(1);
        EXPECT_FLOAT_EQ(body(o).velocity().y, 3.0f) << (inWorld ? "in the world" : "before entering it");
        EXPECT_TRUE(std::isfinite(o.transform().position().y));
    }
}

TEST_F(RigidbodyTest, SceneDataOutsideABodysRangesIsRefusedNamingValuePlaceAndRange) {
    engine::registerPhysicsTypes(runtime().types());
    // Messages are compared whole: file name, path to the field, value and range. 3e38 still fits
    // in a float, so it is the range that refuses it and not an overflow.
    const std::pair<const char*, const char*> cases[] = {
        {R"("linearDrag": -1)", "drag.json: /objects/0/components/0/fields/linearDrag: -1 is out of range (0 to 1000000)"},
        {R"("angularDrag": -0.5)", "drag.json: /objects/0/components/0/fields/angularDrag: -0.5 is out of range (0 to 1000000)"},
        {R"("mass": 3e38)", "drag.json: /objects/0/components/0/fields/mass: 3e+38 is out of range (0 to 1000000)"},
    };
    for (const auto& [field, message] : cases) {
        const auto loaded = engine::loadSceneText(
            runtime(), "drag.json",
            std::string(R"({"objects": [{"name": "Fish", "components": [{"type": "Rigidbody2D", "fields": {)") + field + "}}]}]}",
            {});
        EXPECT_EQ(loaded.error, message);
    }
}

// 6 N s on 1e-38 kg is no finite speed: the body stays where it stood, at rest, with one line.
TEST_F(RigidbodyTest, ABodyWhoseMotionIsNoLongerAFiniteNumberStopsWhereItWasAndSaysSoOnce) {
    engine::SceneObject& f = fish({1, 2}, 1);
    // 6 / 1e-38 is 6e38, above the largest float of about 3.4e38, so the speed becomes infinite.
    body(f).setMass(1e-38f);
    frames(3);
    const engine::Vec3 before = f.transform().position();
    for (int tap = 0; tap < 3; ++tap) {
        body(f).addForce({0, 6}, engine::ForceMode2D::Impulse);
        frames(5);
        const engine::Vec3 now = f.transform().position();
        EXPECT_TRUE(std::isfinite(now.x) && std::isfinite(now.y)) << "tap " << tap;
        // Five frames of falling from rest would already drop it about 0.037, more than the 0.01
        // allowed, so gravity must not move it on either.
        EXPECT_NEAR(now.y, before.y, 0.01f) << "tap " << tap;
        EXPECT_TRUE(std::isfinite(body(f).velocity().y));
    }
    int said = 0;
    for (const std::string& line : runtime().log().lines()) {
        // A match counts as 1. The words between the two ends are left open, and three taps must
        // still add up to one line.
        said += line.starts_with("Fish: the physics gave it a ") && line.ends_with(" that is not a finite number; it stops where it was");
    }
    EXPECT_EQ(said, 1) << testing::PrintToString(runtime().log().lines());
}

}  // namespace
}  // namespace reeftest
