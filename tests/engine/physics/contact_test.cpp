#include "physics_fixture.hpp"

namespace reeftest {
namespace {

class ContactTest : public PhysicsTest {};

// Obstacles are moved by setting their position every frame; at any of these speeds a thin wall
// passing the fish must touch it exactly once, and both sides hear of it with the other's layer.
TEST_F(ContactTest, WallMovedByPositionTouchesTheFishOnceAtAnySpeed) {
    for (const float speed : {2.0f, 12.0f, 75.0f}) {
        engine::SceneObject& f = fish({0, 0});
        f.setLayer(3);
        engine::SceneObject& wall = box("Wall", {3, 0}, {0.2f, 4}, false, 8);
        wall.getComponent<PositionMover>()->velocity = {-speed, 0};
        frames(int(6.0f / speed * 60) + 2);
        ASSERT_EQ(log(f).contacts.size(), 1u) << "speed " << speed;
        EXPECT_EQ(log(f).contacts[0].object, "Wall");
        EXPECT_EQ(log(f).contacts[0].layer, 8);
        ASSERT_EQ(log(wall).contacts.size(), 1u) << "speed " << speed;
        EXPECT_EQ(log(wall).contacts[0].object, "Fish");
        EXPECT_EQ(log(wall).contacts[0].layer, 3);
        runtime().destroy(f);
        runtime().destroy(wall);
        frames(1);
    }
}

TEST_F(ContactTest, ObstacleRecycledAcrossTheScreenJumpsOverTheFish) {
    engine::SceneObject& f = fish({0, 0});
    engine::SceneObject& wall = box("Wall", {-5, 0}, {0.2f, 4}, false, 8);
    frames(2);
    wall.transform().setPosition({5, 0, 0});
    frames(2);
    EXPECT_TRUE(log(f).contacts.empty());
    EXPECT_NEAR(f.transform().position().x, 0.0f, 1e-6f);
}

TEST_F(ContactTest, TouchingAFallingBodyOnAStaticFloorIsReported) {
    engine::SceneObject& f = fish({0, 2}, 1);
    box("Floor", {0, 0}, {10, 0.5f}, false, 5);
    frames(90);
    ASSERT_EQ(log(f).contacts.size(), 1u);
    EXPECT_EQ(log(f).contacts[0].layer, 5);
    // It rests on the floor instead of falling through.
    EXPECT_NEAR(f.transform().position().y, 0.25f + 0.25f, 0.02f);
}

TEST_F(ContactTest, DisabledListenerHearsNothing) {
    engine::SceneObject& f = fish({0, 0});
    log(f).setEnabled(false);
    engine::SceneObject& wall = box("Wall", {1, 0}, {0.2f, 4}, false, 8);
    wall.getComponent<PositionMover>()->velocity = {-5, 0};
    frames(30);
    EXPECT_TRUE(log(f).contacts.empty());
    EXPECT_EQ(log(wall).contacts.size(), 1u);
}

}  // namespace
}  // namespace reeftest
