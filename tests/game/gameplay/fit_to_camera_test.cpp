/*
 * Checks how an object with a sprite is scaled to the area that a camera shows. fitScene writes
 * the scene as JSON; fittedScale loads it, hands over a sprite of known size, runs one frame and
 * returns the local scale, which the tests compare with sizes worked out by hand. The screen must
 * have its size and the renderer its sprite before that frame, because the fit is done by its end
 * and is not repeated.
 */
#include <string>

#include "../game_test.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace reeftest {
namespace {

// 400 × 800 pixels at 100 pixels per unit: a sprite of 4 by 8 units.
constexpr const char* kFourByEight =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="800"><rect width="400" height="800"/></svg>)";

struct Scene {
    // Pasted unchanged into the component's fields, so it must be a list of JSON members without
    // outer braces or a trailing comma.
    std::string fit = R"("_fitWidth": true, "_fitHeight": true)";
    bool renderer = true;
    bool camera = true;
};

std::string fitScene(const Scene& s) {
    std::string json = R"({"objects": [)";
    if (s.camera) {
        json += R"({"name": "Main", "components": [{"type": "Camera", "fields": {"orthographicSize": 5}}]},
                   {"name": "Close", "components": [{"type": "Camera", "fields": {"orthographicSize": 2}}]},)";
    }
    json += R"({"name": "Background", "transform": {"scale": [2, 3, 5]}, "components": [)";
    if (s.renderer) json += R"({"type": "SpriteRenderer"},)";
    json += R"({"type": "FitToCamera", "fields": {)" + s.fit + "}}]}]}";
    return json;
}

class FitToCameraTest : public GameTest {
protected:
    engine::Vec3 fittedScale(const Scene& s) {
        platform.screen().setSize(1080, 1920, 1080, 1920);
        load(fitScene(s));
        if (auto* renderer = at("Background").getComponent<engine::SpriteRenderer>()) {
            renderer->setSprite(engine::Sprite::fromSvg(kFourByEight));
        }
        frames(1);
        return at("Background").transform().localScale();
    }
};

// Orthographic size 5 shows 10 units high and 10 / 1920 × 1080 = 5.625 wide.
TEST_F(FitToCameraTest, ScalesTheChosenAxesToTheVisibleArea) {
    struct Case {
        const char* fit;
        engine::Vec3 expected;
    };
    const Case cases[] = {
        {R"("_fitWidth": true, "_fitHeight": true)", {1.40625f, 1.25f, 1}},
        {R"("_fitWidth": true, "_fitHeight": false)", {1.40625f, 3, 1}},
        {R"("_fitWidth": false, "_fitHeight": true)", {2, 1.25f, 1}},
        {R"("_fitWidth": false, "_fitHeight": false)", {2, 3, 1}},
    };
    for (const Case& c : cases) {
        const engine::Vec3 scale = fittedScale({.fit = c.fit});
        EXPECT_FLOAT_EQ(scale.x, c.expected.x) << c.fit;
        EXPECT_FLOAT_EQ(scale.y, c.expected.y) << c.fit;
        EXPECT_FLOAT_EQ(scale.z, c.expected.z) << c.fit;
        // Each load brings another object named Background, so the old scene goes before the next
        // case looks one up.
        runtime().unloadScene(at("Background").scene());
    }
}

TEST_F(FitToCameraTest, AChosenCameraIsFittedInsteadOfTheMainOne) {
    const engine::Vec3 scale = fittedScale({.fit = R"("_fitWidth": true, "_fitHeight": true, "_camera": "Close")"});
    EXPECT_FLOAT_EQ(scale.x, 2.25f / 4);  // 4 units high, 2.25 wide
    EXPECT_FLOAT_EQ(scale.y, 4.0f / 8);
}

TEST_F(FitToCameraTest, WithoutRendererOrCameraTheScaleStays) {
    // Here z stays 5, whereas a fit with both axes off still sets it to 1: the whole fit is
    // skipped, not just its x and y.
    for (const Scene& s : {Scene{.renderer = false}, Scene{.camera = false}}) {
        EXPECT_EQ(fittedScale(s), engine::Vec3(2, 3, 5));
        runtime().unloadScene(at("Background").scene());
    }
}

TEST_F(FitToCameraTest, ItFitsOnceAndNeverAgain) {
    fittedScale({});
    // A second fit would show: 16 units high and 16 × 1920 / 1080 = 28.44 wide would give scales
    // of 2 and 7.11.
    get<engine::Camera>("Main").setOrthographicSize(8);
    platform.screen().setSize(1920, 1080, 1920, 1080);
    frames(10);
    EXPECT_EQ(at("Background").transform().localScale(), engine::Vec3(1.40625f, 1.25f, 1));
}

}  // namespace
}  // namespace reeftest
