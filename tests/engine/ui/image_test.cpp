#include <gtest/gtest.h>

#include "engine/render/sprite.hpp"
#include "ui_fixture.hpp"

namespace {

class ImageTest : public reeftest::UiTest {};

TEST_F(ImageTest, KeepingTheAspectFitsTheSpriteCentredInTheRectangle) {
    // A 2:1 picture in rectangles of other shapes.
    auto wide = engine::Sprite::fromSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100"/>)");
    struct Case {
        engine::Vec2 size;
        engine::Rect drawn;  // around the centre pivot
    };
    const Case cases[] = {
        {{400, 400}, {-200, -100, 400, 200}},  // square: full width, half height
        {{600, 100}, {-100, -50, 200, 100}},   // wider still: full height
        {{200, 100}, {-100, -50, 200, 100}},   // the same shape: all of it
    };
    auto& root = canvas();
    auto& rect = element("Picture", root.gameObject(), {0, 0}, {0, 0});
    auto* image = rect.getComponent<engine::Image>();
    image->setSprite(wide);
    for (const Case& c : cases) {
        rect.setSizeDelta(c.size);
        ui().layout();
        image->setPreserveAspect(true);
        EXPECT_EQ(image->drawnRect(), c.drawn) << c.size.x << "x" << c.size.y;
        image->setPreserveAspect(false);
        EXPECT_EQ(image->drawnRect(), rect.rect()) << "stretched when the aspect is not kept";
    }
    image->setSprite(nullptr);
    image->setPreserveAspect(true);
    EXPECT_EQ(image->drawnRect(), rect.rect()) << "no sprite: the plain colour fills the rectangle";
}

}  // namespace
