#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string_view>

#include "engine/backend/headless/headless_platform.hpp"
#include "engine/render/material_catalog.hpp"
#include "engine/render/radial_ring.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic_raycaster.hpp"
#include "engine/ui/material_graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"
#include "engine/ui/ui_types.hpp"
#include "support/headless.hpp"

namespace reeftest {
namespace {

using engine::Material;

// A 540 × 960 window drawn into memory: half the 1080 × 1920 layout, so a canvas unit is half a
// pixel and the canvas's centre is the window pixel (270, 480).
class MaterialGraphicTest : public HeadlessTest {
protected:
    MaterialGraphicTest() {
        engine::registerUiTypes(runtime().types());
        engine::SceneObject& canvas = object("Canvas");
        canvas.addComponent<engine::Canvas>();
        canvas.addComponent<engine::GraphicRaycaster>();
        engine::SceneObject& element = scene().createObject("Ring", &canvas);
        rect = &engine::RectTransform::of(element);
        rect->setAnchoredPosition({200, -400});
        rect->setSizeDelta({200, 200});
        graphic = &element.addComponent<engine::MaterialGraphic>();
        ring->setVector(id("_Color"), {1, 0, 0, 1});
        ring->setFloat(id("_Fill"), 0.25f);
        graphic->setMaterial(ring);
    }
    int id(std::string_view name) { return engine::MaterialCatalog::of(runtime()).propertyId(name); }
    // Red of the ring's band (radius 44 of 50 pixels) around `centre`, `degrees` counter-clockwise
    // from the right.
    int redAt(engine::Vec2 centre, float degrees) {
        const float a = degrees * engine::kDegToRad;
        return platform.picture()->pixel(int(std::lround(centre.x + 44 * std::cos(a))), int(std::lround(centre.y - 44 * std::sin(a)))).r;
    }

    engine::HeadlessPlatform platform{runtime(), {540, 960, true}};
    engine::UiSystem ui{runtime()};
    std::shared_ptr<Material> ring =
        std::make_shared<Material>(engine::MaterialCatalog::of(runtime()).findProcedure(engine::kRadialRingProcedure));
    engine::RectTransform* rect = nullptr;
    engine::MaterialGraphic* graphic = nullptr;
};

// (200, -400) units from the canvas's centre is 100 pixels right of it and 200 below.
TEST_F(MaterialGraphicTest, TheProcedureDrawsInTheElementsRectangleTintedByItsColour) {
    const engine::Vec2 centre{370, 680};
    frames(1);
    EXPECT_GT(redAt(centre, -45), 250) << "the lit quarter, clockwise from the right";
    EXPECT_LT(redAt(centre, 45), 100) << "the rest is the faint track";
    EXPECT_GT(redAt(centre, 45), 20);
    EXPECT_EQ(platform.picture()->pixel(370, 680).r, 0) << "nothing inside the band";

    graphic->setColor({1, 1, 1, 0.5f});
    frames(1);
    EXPECT_LT(redAt(centre, -45), 160) << "half the tint's alpha";
    EXPECT_GT(redAt(centre, -45), 100);

    graphic->setColor({1, 1, 1, 0});
    frames(1);
    EXPECT_EQ(redAt(centre, -45), 0) << "a transparent element draws nothing";
}

// What is cut by the view's edge costs nothing, so the overdraw counts only the part inside.
TEST_F(MaterialGraphicTest, OnlyThePartInsideTheViewCountsAsDrawn) {
    struct Case {
        float x;        // units from the canvas's centre; its right edge is 540 away
        double pixels;  // of the 100 × 100 the element covers
    };
    for (const Case c : {Case{200, 10000}, Case{540, 5000}, Case{2000, 0}}) {
        rect->setAnchoredPosition({c.x, -400});
        frames(1);
        const engine::DrawStats& stats = platform.screen().drawStats();
        // No camera: the world part of the frame is one black clear of the whole frame.
        EXPECT_NEAR(stats.coveredPixels - stats.framePixels, c.pixels, 1) << "at " << c.x;
    }
}

// Procedures draw upright: a turned element covers the bounds of its turned rectangle, here
// 141 pixels across, so the ring's band (62 pixels out) lies beyond the unturned 50.
TEST_F(MaterialGraphicTest, ATurnedElementDrawsUprightOverItsBounds) {
    ring->setFloat(id("_Fill"), 1);
    rect->setAnchoredPosition({0, 0});
    rect->setLocalRotation(engine::Quat::euler(0, 0, 45));
    frames(1);
    EXPECT_GT(platform.picture()->pixel(270 + 62, 480).r, 250);
    EXPECT_EQ(platform.picture()->pixel(270 + 75, 480).r, 0);
}

}  // namespace
}  // namespace reeftest
