#pragma once
// A headless runtime that draws every frame into memory (540 × 960 unless told otherwise), with a
// camera at the origin showing 10 units vertically: 96 pixels per unit, the origin at (270, 480).

#include <string>

#include "engine/backend/headless/headless_platform.hpp"
#include "engine/core/runtime.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "support/headless.hpp"

namespace reeftest {

inline std::string squareSvg(const char* fill) {
    return std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)") +
           R"(<rect width="100" height="100" fill=")" + fill + R"("/></svg>)";
}

class RenderTest : public HeadlessTest {
protected:
    explicit RenderTest(int width = 540, int height = 960)
        : platform(runtime(), {width, height, true}), camera(object("Camera").addComponent<engine::Camera>()) {
        camera.setBackgroundColor(engine::Color::black());
    }

    engine::SpriteRenderer& spriteAt(engine::Vec2 at, std::shared_ptr<engine::Sprite> sprite, int order = 0) {
        engine::SceneObject& o = object("Sprite");
        o.transform().setPosition(engine::Vec3(at));
        auto& r = o.addComponent<engine::SpriteRenderer>();
        r.setSprite(std::move(sprite));
        r.setSortingOrder(order);
        return r;
    }
    SDL_Color pixel(int x, int y) { return platform.picture()->pixel(x, y); }

    engine::HeadlessPlatform platform;
    engine::Camera& camera;
};

}  // namespace reeftest
