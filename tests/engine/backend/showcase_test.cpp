// A small world drawn by the real SDL platform and written to a PNG: the committed art (vector
// background, coral and fish, bitmap sparkles), a radial ring and the camera's background. Under
// `xvfb-run -s "-screen 0 1080x1920x24"` it uses the X display and the GPU renderer; elsewhere
// whatever SDL finds. REEF_SHOWCASE_PNG names the file (a temporary file by default).

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/backend/sdl/sdl_platform.hpp"
#include "engine/core/runtime.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material_catalog.hpp"
#include "engine/render/material_renderer.hpp"
#include "engine/render/radial_ring.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "support/headless.hpp"
#include "support/test_folder.hpp"

namespace reeftest {
namespace {

using engine::Vec3;

const std::filesystem::path kSprites = std::filesystem::path(REEF_SOURCE_DIR) / "assets/sprites";

class ShowcaseTest : public HeadlessTest {
protected:
    engine::SpriteRenderer& sprite(const char* file, Vec3 at, float height, int order) {
        auto art = engine::Sprite::load(kSprites / file);
        engine::SceneObject& o = object(file);
        o.transform().setPosition(at);
        const float scale = height / art->size().y;
        o.transform().setLocalScale({scale, scale, 1});
        auto& r = o.addComponent<engine::SpriteRenderer>();
        r.setSprite(std::move(art));
        r.setSortingOrder(order);
        return r;
    }
};

TEST_F(ShowcaseTest, WorldWithArtRingAndBackgroundIsWrittenToPng) {
    // REEF_SHOWCASE_PNG keeps the picture to look at; otherwise it goes with the test's folder.
    const char* named = std::getenv("REEF_SHOWCASE_PNG");
    const TestFolder folder("reef-showcase");
    const std::filesystem::path file = named ? std::filesystem::path(named) : folder.path() / "showcase.png";
    engine::SdlPlatform platform(runtime(), {.title = "Reef Run showcase", .width = 540, .height = 960, .sound = false});

    auto& camera = object("Camera").addComponent<engine::Camera>();
    camera.setBackgroundColor({0.85f, 0.75f, 0.5f, 1});  // sand, below the water picture
    // The water fills the upper part of the view; the camera's own colour shows beneath it.
    engine::SpriteRenderer& water = sprite("background.svg", {0, 1.2f, 0}, 7.6f, -10);
    const engine::Vec2 waterSize = water.sprite()->size();
    const float wide = 5.625f / waterSize.x;
    water.transform().setLocalScale({wide, 7.6f / waterSize.y, 1});

    sprite("coral_pillar.svg", {1.4f, 3.4f, 0}, 3.6f, 1).setFlipY(true);
    sprite("coral_pillar.svg", {1.4f, -2.8f, 0}, 3.2f, 1);
    sprite("fish_alive.svg", {-1, 0.4f, 0}, 0.8f, 2).transform().setLocalEulerAngles({0, 0, 12});
    for (int i = 0; i < 6; ++i) sprite("sand_sparkle.png", {-2.3f + 0.9f * float(i), -4.2f + 0.2f * float(i % 2), 0}, 0.35f, 3);

    engine::MaterialCatalog& catalog = engine::MaterialCatalog::of(runtime());
    auto ring = std::make_shared<engine::Material>(catalog.findProcedure(engine::kRadialRingProcedure));
    ring->setFloat(catalog.propertyId("_Fill"), 0.65f);
    ring->setFloat(catalog.propertyId("_Rotate"), 1.2f);
    ring->setVector(catalog.propertyId("_Color"), {1, 0.9f, 0.3f, 1});
    engine::SceneObject& loading = object("Loading");
    loading.transform().setPosition({-1.3f, -2, 0});
    auto& ringRenderer = loading.addComponent<engine::MaterialRenderer>();
    ringRenderer.setMaterial(ring);
    ringRenderer.setSize({1.4f, 1.4f});
    ringRenderer.setSortingOrder(5);

    platform.run(29);
    platform.requestScreenshot(file);
    platform.run(1);
    ASSERT_TRUE(platform.lastScreenshotSucceeded());
    SDL_Surface* shot = IMG_Load(file.string().c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    EXPECT_EQ(shot->w, int(platform.screen().drawableSize().x));
    SDL_FreeSurface(shot);
    EXPECT_EQ(platform.world().drawnLastFrame(), 11);  // water, two corals, fish, six sparkles, ring
}

}  // namespace
}  // namespace reeftest
