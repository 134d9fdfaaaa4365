/*
 * Applies the anchor and pivot presets to a rect transform and compares the result with tables of
 * expected points, where x runs from left 0 to right 1 and y from bottom 0 to top 1. Values
 * outside the enums are then cast in to pin down how the two setters differ: the anchor setter
 * throws after it has already moved the rectangle, while the pivot setter quietly leaves the pivot
 * as it was.
 */
#include "game/helpers/ui_helper.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/ui/rect_transform.hpp"
#include "../game_test.hpp"

using engine::Vec2;
using HelperClasses::AnchorPresets;
using HelperClasses::PivotPresets;
using HelperClasses::UIHelper;

namespace {

class UIHelperTest : public reeftest::GameTest {
protected:
    engine::RectTransform& rect() { return engine::RectTransform::of(object("Element")); }
};

// Equal corners pin the element to a point; corners that differ on an axis stretch it along that
// axis. HorStretchTop, from (0, 1) to (1, 1), spans the full width at the top edge.
struct AnchorCase {
    AnchorPresets preset;
    Vec2 min, max;
};

TEST_F(UIHelperTest, EveryAnchorPresetSetsItsAnchorsAndTheOffset) {
    const AnchorCase cases[] = {
        {AnchorPresets::TopLeft, {0, 1}, {0, 1}},
        {AnchorPresets::TopCenter, {0.5f, 1}, {0.5f, 1}},
        {AnchorPresets::TopRight, {1, 1}, {1, 1}},
        {AnchorPresets::MiddleLeft, {0, 0.5f}, {0, 0.5f}},
        {AnchorPresets::MiddleCenter, {0.5f, 0.5f}, {0.5f, 0.5f}},
        {AnchorPresets::MiddleRight, {1, 0.5f}, {1, 0.5f}},
        {AnchorPresets::BottomLeft, {0, 0}, {0, 0}},
        {AnchorPresets::BottomCenter, {0.5f, 0}, {0.5f, 0}},
        {AnchorPresets::BottomRight, {1, 0}, {1, 0}},
        {AnchorPresets::VertStretchLeft, {0, 0}, {0, 1}},
        {AnchorPresets::VertStretchRight, {1, 0}, {1, 1}},
        {AnchorPresets::VertStretchCenter, {0.5f, 0}, {0.5f, 1}},
        {AnchorPresets::HorStretchTop, {0, 1}, {1, 1}},
        {AnchorPresets::HorStretchMiddle, {0, 0.5f}, {1, 0.5f}},
        {AnchorPresets::HorStretchBottom, {0, 0}, {1, 0}},
        {AnchorPresets::StretchAll, {0, 0}, {1, 1}},
    };
    for (const AnchorCase& c : cases) {
        engine::RectTransform& r = rect();
        UIHelper::SetAnchor(r, c.preset, {10, 40});
        // The preset's number goes into each message, since one loop covers the whole table.
        const std::string what = "preset " + std::to_string(int(c.preset));
        EXPECT_EQ(r.anchorMin(), c.min) << what;
        EXPECT_EQ(r.anchorMax(), c.max) << what;
        EXPECT_EQ(r.anchoredPosition(), Vec2(10, 40)) << what;
    }
}

TEST_F(UIHelperTest, AnAnchorValueOutsideTheTableMovesTheRectangleThenFailsNamingAlign) {
    for (int bad : {16, -1}) {
        engine::RectTransform& r = rect();
        // A known preset and offset come first, so that afterwards the kept anchors (1, 1) can be
        // told from the changed position, (1, 2) to (7, 8).
        UIHelper::SetAnchor(r, AnchorPresets::TopRight, {1, 2});
        try {
            UIHelper::SetAnchor(r, AnchorPresets(bad), {7, 8});
            // Reached only if nothing was thrown; it records the failure and lets the loop go on
            // to the next value.
            ADD_FAILURE() << bad << " was accepted";
        } catch (const std::out_of_range& e) {
            EXPECT_NE(std::string(e.what()).find("align"), std::string::npos) << e.what();
        }
        EXPECT_EQ(r.anchoredPosition(), Vec2(7, 8));
        EXPECT_EQ(r.anchorMin(), Vec2(1, 1));
        EXPECT_EQ(r.anchorMax(), Vec2(1, 1));
    }
}

TEST_F(UIHelperTest, EveryPivotPresetSetsItsPoint) {
    const std::pair<PivotPresets, Vec2> cases[] = {
        {PivotPresets::TopLeft, {0, 1}},         {PivotPresets::TopCenter, {0.5f, 1}},
        {PivotPresets::TopRight, {1, 1}},        {PivotPresets::MiddleLeft, {0, 0.5f}},
        {PivotPresets::MiddleCenter, {0.5f, 0.5f}}, {PivotPresets::MiddleRight, {1, 0.5f}},
        {PivotPresets::BottomLeft, {0, 0}},      {PivotPresets::BottomCenter, {0.5f, 0}},
        {PivotPresets::BottomRight, {1, 0}},
    };
    for (const auto& [preset, point] : cases) {
        engine::RectTransform& r = rect();
        UIHelper::SetPivot(r, preset);
        EXPECT_EQ(r.pivot(), point) << "preset " << int(preset);
    }
}

TEST_F(UIHelperTest, APivotValueOutsideTheTableChangesNothing) {
    engine::RectTransform& r = rect();
    // Sets a known pivot of (0, 1), against which a change by either bad value would show.
    UIHelper::SetPivot(r, PivotPresets::TopLeft);
    for (int bad : {9, -1}) {
        EXPECT_NO_THROW(UIHelper::SetPivot(r, PivotPresets(bad)));
        EXPECT_EQ(r.pivot(), Vec2(0, 1)) << bad;
    }
}

}  // namespace
