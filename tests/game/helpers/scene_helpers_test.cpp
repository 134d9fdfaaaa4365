/*
 * Checks two scene helpers on objects built in the test: fetching or adding a component, and
 * turning a screen point with a depth into a world position.
 */
#include <vector>

#include "../game_test.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas_group.hpp"
#include "game/helpers/helper.hpp"

namespace reeftest {
namespace {

using HelperClasses::Helper;

class SceneHelpersTest : public GameTest {};

TEST_F(SceneHelpersTest, GetOrAddAddsOnlyWhenTheObjectHasNone) {
    engine::SceneObject& o = object("Holder");
    engine::CanvasGroup& added = Helper::GetOrAdd<engine::CanvasGroup>(o);
    // The second call must return the very component added by the first.
    EXPECT_EQ(&Helper::GetOrAdd<engine::CanvasGroup>(o), &added);
    std::vector<engine::CanvasGroup*> all;
    o.getComponents(all);
    EXPECT_EQ(all.size(), 1u);
}

TEST_F(SceneHelpersTest, GetWorldPosPutsTheScreenPointItsDistanceInFrontOfTheCamera) {
    engine::SceneObject& eye = object("Camera");
    eye.transform().setPosition({1, 2, -10});
    const engine::Camera& camera = eye.addComponent<engine::Camera>();
    // The rectangle's own offset is added, so the centre is right even if the picture does not
    // start at pixel 0.
    const engine::Vec2 centre{camera.pixelRect().x + camera.pixelWidth() / 2, camera.pixelRect().y + camera.pixelHeight() / 2};
    const engine::Vec3 world = Helper::GetWorldPos({centre.x, centre.y, 10}, camera);
    EXPECT_FLOAT_EQ(world.x, 1);
    EXPECT_FLOAT_EQ(world.y, 2);
    // Depth 10 from a camera at z = -10 lands on z = 0.
    EXPECT_FLOAT_EQ(world.z, 0);
    const engine::Vec3 above = Helper::GetWorldPos({centre.x, centre.y - camera.pixelsPerUnit(), 10}, camera);
    EXPECT_FLOAT_EQ(above.y, 3) << "screen y grows downwards";
}

}  // namespace
}  // namespace reeftest
