#include <memory>
#include <vector>

#include "engine/physics/polygon_collider2d.hpp"
#include "physics_fixture.hpp"

namespace reeftest {
namespace {

using engine::Vec2;

class PolygonColliderTest : public PhysicsTest {
protected:
    // A floor wedge under the origin for a falling fish to land on.
    static std::vector<Vec2> wedge() { return {{-2, -1}, {2, -1}, {0, -0.5f}}; }

    engine::PolygonCollider2D& floor(engine::SceneObject& o) { return o.addComponent<engine::PolygonCollider2D>(); }
};

TEST_F(PolygonColliderTest, GoodPointsAfterBadOnesGiveTheShapeBack) {
    auto& wall = floor(object("Floor"));
    wall.setPoints({{0, 0}, {1, 0}});
    EXPECT_FALSE(wall.hasShape());
    EXPECT_TRUE(logged("no convex polygon"));

    wall.setPoints(wedge());
    EXPECT_TRUE(wall.hasShape());
    engine::SceneObject& f = fish({0, 0}, 1);
    frames(60);
    ASSERT_EQ(log(f).contacts.size(), 1u);
    EXPECT_EQ(log(f).contacts[0].object, "Floor");
}

TEST_F(PolygonColliderTest, AColliderWhoseShapeFailedLetsItsWorldGo) {
    // A world of its own that goes before the collider does.
    auto shortLived = std::make_unique<engine::PhysicsWorld>(runtime());
    auto& wall = floor(object("Floor"));
    wall.setEnabled(false);
    wall.setPoints({{0, 0}, {1, 0}, {2, 0}});
    wall.setEnabled(true);
    ASSERT_FALSE(wall.hasShape());
    shortLived.reset();

    wall.setEnabled(false);
    wall.setEnabled(true);
    EXPECT_FALSE(wall.hasShape());
    EXPECT_TRUE(logged("no physics world"));
}

}  // namespace
}  // namespace reeftest
