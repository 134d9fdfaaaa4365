#include "physics_fixture.hpp"

namespace reeftest {
namespace {

// An obstacle the way the game builds one: a kinematic body on the root, shapes on children.
class ParentBodyTest : public PhysicsTest {
protected:
    engine::SceneObject& obstacle(engine::Vec2 at) {
        engine::SceneObject& root = object("Obstacle");
        root.transform().setPosition(engine::Vec3(at));
        root.addComponent<engine::Rigidbody2D>().setBodyType(engine::RigidbodyType2D::Kinematic);
        root.addComponent<PositionMover>();
        return root;
    }
    engine::SceneObject& part(engine::SceneObject& root, const std::string& name, engine::Vec2 local, int layer) {
        engine::SceneObject& o = scene().createObject(name, &root);
        o.setLayer(layer);
        o.transform().setLocalPosition(engine::Vec3(local));
        o.addComponent<engine::BoxCollider2D>().setSize({0.2f, 1});
        o.addComponent<ReportLog>();
        return o;
    }
};

TEST_F(ParentBodyTest, ChildShapesRideTheirParentsBodyAndReportAsThemselves) {
    engine::SceneObject& f = fish({0, 1.5f});
    engine::SceneObject& root = obstacle({3, 0});
    engine::SceneObject& upper = part(root, "Upper", {0.3f, 1.5f}, 8);
    engine::SceneObject& lower = part(root, "Lower", {0, -1.5f}, 9);
    EXPECT_EQ(world.bodyCount(), 2);
    root.getComponent<PositionMover>()->velocity = {-4, 0};
    frames(90);
    ASSERT_EQ(log(f).contacts.size(), 1u);
    EXPECT_EQ(log(f).contacts[0].object, "Upper");
    EXPECT_EQ(log(f).contacts[0].layer, 8);
    EXPECT_EQ(log(upper).contacts.size(), 1u);
    EXPECT_TRUE(log(lower).contacts.empty());
}

// Turning the parent swings the child's shape about it; moving the child on it moves the shape.
TEST_F(ParentBodyTest, AChildsShapeFollowsItsPoseOnTheParent) {
    engine::SceneObject& f = fish({-3, 0});
    engine::SceneObject& root = obstacle({0, 0});
    engine::SceneObject& arm = part(root, "Arm", {0, 3}, 8);
    frames(5);
    EXPECT_TRUE(log(f).contacts.empty());
    root.transform().setLocalEulerAngles({0, 0, 90});
    frames(5);
    EXPECT_EQ(log(f).contacts.size(), 1u);

    f.transform().setPosition({0, 0, 0});
    body(f).setVelocity({0, 0});  // the arm pushed it
    frames(5);
    arm.transform().setLocalPosition({0, 0, 0});
    frames(5);
    EXPECT_EQ(log(f).contacts.size(), 2u);
}

// Shapes are placed again only when something they stand on changed; a scale from above the body
// is such a change, though it moves nothing the body sees.
TEST_F(ParentBodyTest, AScaleAboveTheBodyResizesAndPlacesItsChildrensShapesAgain) {
    engine::SceneObject& f = fish({0, 5.6f});
    engine::SceneObject& holder = object("Holder");
    engine::SceneObject& root = obstacle({0, 0});
    root.setParent(&holder);
    part(root, "Arm", {0, 3}, 8);  // up to 3.5, under the fish from 5.35
    frames(5);
    EXPECT_TRUE(log(f).contacts.empty());
    holder.transform().setLocalScale({2, 2, 1});  // the arm now reaches from 5 to 7
    frames(5);
    EXPECT_EQ(log(f).contacts.size(), 1u);
}

TEST_F(ParentBodyTest, ChildrenTakeBodiesOfTheirOwnWhileTheParentHasNoneOrTheyLeaveIt) {
    engine::SceneObject& root = obstacle({0, 0});
    engine::SceneObject& a = part(root, "A", {0, 2}, 8);
    engine::SceneObject& b = part(root, "B", {0, -2}, 8);
    auto collider = [](engine::SceneObject& o) { return o.getComponent<engine::BoxCollider2D>(); };
    EXPECT_EQ(world.bodyCount(), 1);
    EXPECT_EQ(collider(a)->attachedRigidbody(), &body(root));

    body(root).setEnabled(false);
    EXPECT_EQ(world.bodyCount(), 2);
    EXPECT_EQ(collider(a)->attachedRigidbody(), nullptr);
    body(root).setEnabled(true);
    EXPECT_EQ(world.bodyCount(), 1);
    EXPECT_EQ(collider(b)->attachedRigidbody(), &body(root));

    b.transform().setParent(nullptr);
    frames(1);
    EXPECT_EQ(world.bodyCount(), 2);
    EXPECT_EQ(collider(b)->attachedRigidbody(), nullptr);
}

}  // namespace
}  // namespace reeftest
