#include <string>

#include "engine/render/render_types.hpp"
#include "engine/scene/scene_loader.hpp"
#include "render_fixture.hpp"

namespace reeftest {
namespace {

using engine::Vec2;
using engine::Vec3;

class CameraTest : public HeadlessTest {
protected:
    CameraTest() : platform(runtime()), camera(object("Camera").addComponent<engine::Camera>()) {
        camera.transform().setPosition({1, 2, -10});
    }
    engine::HeadlessPlatform platform;
    engine::Camera& camera;
};

// Under a 9:16 rule: a wider window gets side bars, or is filled when the shape says so; a taller
// one (phones of 9:19.5) is filled. The world's height in view is the same at every size.
TEST_F(CameraTest, WorldViewIsFittedAndLetterboxedAtAnyWindowSize) {
    struct Case {
        bool fillWider;
        int width, height;
        engine::PixelRect view;
    };
    const Case cases[] = {
        {false, 540, 960, {0, 0, 540, 960}},        // the reference portrait window
        {false, 1080, 1920, {0, 0, 1080, 1920}},    // the same shape, larger
        {false, 1080, 960, {270, 0, 540, 960}},     // too wide: bars left and right
        {false, 540, 1200, {0, 0, 540, 1200}},      // taller: filled, no bars
        {false, 1080, 2340, {0, 0, 1080, 2340}},    // a 9:19.5 phone
        {true, 540, 960, {0, 0, 540, 960}},         // filling changes nothing up to 9:16
        {true, 1080, 2340, {0, 0, 1080, 2340}},
        {true, 1080, 960, {0, 0, 1080, 960}},       // too wide, filled: more of the world's width
        {true, 1920, 1080, {0, 0, 1920, 1080}},     // a landscape screen
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fillWider ? "filling wider windows" : "bars beside wider windows");
        platform.screen().setViewShape({.maximumAspect = 9.0f / 16.0f, .fillWiderWindow = c.fillWider});
        platform.screen().setSize(c.width, c.height, c.width, c.height);
        const engine::PixelRect v = camera.pixelRect();
        EXPECT_EQ(v, c.view) << c.width << "x" << c.height;
        const float unit = v.height / 10;
        EXPECT_FLOAT_EQ(camera.pixelsPerUnit(), unit);

        // The view's centre is the camera's position; its top left corner is half a view away.
        const Vec3 centre = camera.screenToWorld({v.x + v.width / 2, v.y + v.height / 2});
        EXPECT_NEAR(centre.x, 1, 1e-5f);
        EXPECT_NEAR(centre.y, 2, 1e-5f);
        const Vec3 corner = camera.screenToWorld({v.x, v.y});
        EXPECT_NEAR(corner.x, 1 - 5 * v.width / v.height, 1e-5f);
        EXPECT_NEAR(camera.halfWidth(), 5 * v.width / v.height, 1e-5f);
        EXPECT_NEAR(corner.y, 7, 1e-5f);

        // One unit right and down in the world is one unit's pixels right and down on the screen.
        const Vec2 p = camera.worldToScreen({2, 1, 0});
        EXPECT_NEAR(p.x, v.x + v.width / 2 + unit, 1e-3f);
        EXPECT_NEAR(p.y, v.y + v.height / 2 + unit, 1e-3f);
        const Vec3 back = camera.screenToWorld(camera.worldToScreen({-3.25f, 4.5f, 0}));
        EXPECT_NEAR(back.x, -3.25f, 1e-4f);
        EXPECT_NEAR(back.y, 4.5f, 1e-4f);
    }
}

TEST_F(CameraTest, MainCameraIsTheFirstEnabledOne) {
    auto& second = object("Second").addComponent<engine::Camera>();
    EXPECT_EQ(engine::Camera::main(runtime()), &camera);
    camera.setEnabled(false);
    EXPECT_EQ(engine::Camera::main(runtime()), &second);
    camera.setEnabled(true);
    EXPECT_EQ(engine::Camera::main(runtime()), &camera) << "the first in the scene, enabled last";

    camera.gameObject().setActive(false);
    EXPECT_EQ(engine::Camera::main(runtime()), &second);
    runtime().destroy(second.gameObject());
    EXPECT_EQ(engine::Camera::main(runtime()), nullptr);
    camera.gameObject().setActive(true);
    EXPECT_EQ(engine::Camera::main(runtime()), &camera);
}

TEST_F(CameraTest, ACameraKeptAcrossScenesComesFirst) {
    auto& kept = object("Kept").addComponent<engine::Camera>();
    EXPECT_EQ(engine::Camera::main(runtime()), &camera);
    runtime().keepAcrossScenes(kept.gameObject());
    EXPECT_EQ(engine::Camera::main(runtime()), &kept) << "searches meet the kept objects first";
}

TEST_F(CameraTest, OrthographicSizeSetsTheVisibleHeight) {
    camera.setOrthographicSize(2.5f);
    EXPECT_FLOAT_EQ(camera.pixelsPerUnit(), 960.0f / 5);
    camera.setOrthographicSize(0);  // refused: the view would be empty
    EXPECT_FLOAT_EQ(camera.orthographicSize(), 2.5f);
}

// A scene file may give any size; one of 0 or less shows the usual 5 units, not a view of nothing.
TEST_F(CameraTest, SizeOfZeroOrLessFromASceneFileShowsTheUsualView) {
    engine::registerRenderTypes(runtime().types());
    for (const char* size : {"0", "-3"}) {
        const std::string text = std::string(R"({"objects": [{"name": "FileCamera", "transform": {"position": [1, 2, -10]},)") +
                                 R"("components": [{"type": "Camera", "fields": {"orthographicSize": )" + size + "}}]}]}";
        const auto loaded = engine::loadSceneText(runtime(), "camera.json", text, {});
        ASSERT_TRUE(loaded) << loaded.error;
        const auto& fromFile = *loaded.scene->find("FileCamera")->getComponent<engine::Camera>();
        EXPECT_FLOAT_EQ(fromFile.orthographicSize(), camera.orthographicSize()) << size;
        EXPECT_FLOAT_EQ(fromFile.pixelsPerUnit(), camera.pixelsPerUnit()) << size;
        const Vec3 corner = fromFile.screenToWorld({0, 0});
        EXPECT_NEAR(corner.y, 7, 1e-5f) << size;
        const Vec2 p = fromFile.worldToScreen({2, 1, 0});
        EXPECT_NEAR(p.y, camera.worldToScreen({2, 1, 0}).y, 1e-3f) << size;
    }
}

}  // namespace
}  // namespace reeftest
