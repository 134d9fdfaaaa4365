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

TEST_F(PolygonColliderTest, CornersBox2DWouldMergeMakeNoShapeInsteadOfAnAbort) {
    // Corners closer than Box2D's weld distance merge; what is left spans no area, and Box2D asserts.
    struct Case {
        const char* what;
        std::vector<Vec2> points;
    };
    const std::vector<Case> cases = {
        {"two corners 2 mm apart", {{0, 0}, {0.002f, 0}, {0, 1}}},
        {"corners merged in pairs into a line", {{0, 0}, {0.001f, 0.001f}, {1, 0}, {0.999f, 0.001f}}},
    };
    for (const Case& c : cases) {
        auto& sliver = floor(object("Sliver"));
        sliver.setPoints(c.points);
        EXPECT_FALSE(sliver.hasShape()) << c.what;
        engine::SceneObject& f = fish({0.8f, 0.6f}, 0);
        frames(2);
        EXPECT_TRUE(log(f).contacts.empty()) << c.what;
        runtime().destroy(sliver.gameObject());
        runtime().destroy(f);
        frames(1);
    }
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
