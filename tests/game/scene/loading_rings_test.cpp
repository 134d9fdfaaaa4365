/*
 * Takes the loading and progress panels in turn through show, 300 frames of sweeping, hide and
 * rest, reading fill and rotation straight from the ring's material. The game's own test component
 * shows and hides the panels, through member pointers that let one loop serve both. The material
 * is fetched before the panel shows and read through the same reference to the end, so the values
 * at rest, in motion and after the reset belong to one ring.
 */
#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/render/material.hpp"
#include "engine/render/material_catalog.hpp"
#include "engine/ui/material_graphic.hpp"
#include "game/notifications/test_notification.hpp"
#include "game_scene.hpp"

namespace reeftest {
namespace {

// The radial indicators of the shipped progress and loading panels: empty while their panel is
// away, sweeping within their bounds while it shows, still beside its close text ("Ad Loaded"),
// reset when it goes.
class LoadingRingsTest : public GameSceneTest {
protected:
    // The notification canvas is kept across scenes, so it is found there.
    const engine::Material& ring(const std::string& panel) {
        // The panel path ends in a slash, so "Progress/Card/" becomes
        // "Notifications/Progress/Card/Ring".
        engine::SceneObject* o = runtime().keptScene().find("Notifications/" + panel + "Ring");
        if (!o) throw std::runtime_error("no ring in " + panel);
        return *o->getComponent<engine::MaterialGraphic>()->material();
    }
    float fill(const engine::Material& m) { return m.getFloat(engine::MaterialCatalog::of(runtime()).propertyId("_Fill")); }
    float rotation(const engine::Material& m) {
        return m.getFloat(engine::MaterialCatalog::of(runtime()).propertyId("_Rotate"));
    }
    Notifications::TestNotification& requests() { return *game_->find("Developer")->getComponent<Notifications::TestNotification>(); }
};

TEST_F(LoadingRingsTest, EachRingSweepsWhileItsPanelShowsAndRestsWhenItGoes) {
    struct Panel {
        std::string path;
        void (Notifications::TestNotification::*show)();
        void (Notifications::TestNotification::*hide)();
    };
    const Panel panels[] = {
        {"Loading/", &Notifications::TestNotification::ShowLoadingScreen, &Notifications::TestNotification::HideLoadingScreenNotification},
        {"Progress/Card/", &Notifications::TestNotification::ShowProgressNotification, &Notifications::TestNotification::HideProgressNotification},
    };
    for (const Panel& p : panels) {
        SCOPED_TRACE(p.path);
        const engine::Material& m = ring(p.path);
        EXPECT_FLOAT_EQ(fill(m), 0) << "empty while the panel is away";
        (requests().*p.show)();
        float last = fill(m), lastRotation = rotation(m);
        bool rising = true, turned = false;
        int turns = 0;
        for (int frame = 0; frame < 300; ++frame) {
            frames(1);
            // The lower bound applies from the first frame on, so the ring must have left its
            // empty 0 by then.
            ASSERT_GT(fill(m), 0.05f);
            ASSERT_LT(fill(m), 0.9f);
            ASSERT_GE(rotation(m), -3.3f);
            ASSERT_LE(rotation(m), 3.3f);
            // A turn is a change of direction, and an unchanged fill counts as falling. Fills of
            // 0.1, 0.3, 0.2 and 0.4 give two turns, at 0.2 and at 0.4.
            if ((fill(m) > last) != rising) {
                rising = !rising;
                ++turns;
            }
            turned = turned || rotation(m) != lastRotation;
            last = fill(m);
            lastRotation = rotation(m);
        }
        EXPECT_GE(turns, 2) << "the arc grows and shrinks";
        EXPECT_TRUE(turned);
        (requests().*p.hide)();
        // Cutting at the first slash gives the whole panel, "Progress" rather than its card, whose
        // own active flag ends the loop below.
        const engine::SceneObject& panel = *runtime().keptScene().find("Notifications/" + p.path.substr(0, p.path.find('/')));
        int stillFrames = 0;
        for (int frame = 0; frame < 120 && panel.activeSelf(); ++frame) {
            frames(1);
            // Exact comparison is meant: a ring at rest holds precisely these values, while one
            // still easing towards them does not count.
            if (fill(m) == 0 && rotation(m) == -3.14f) ++stillFrames;
        }
        EXPECT_GE(stillFrames, 30) << "the ring stands still while the close text shows";
        // Two more seconds show that nothing sets the ring moving again once its panel has gone.
        frames(120);
        EXPECT_FLOAT_EQ(fill(m), 0) << "at rest again";
        EXPECT_FLOAT_EQ(rotation(m), -3.14f);
    }
}

}  // namespace
}  // namespace reeftest
