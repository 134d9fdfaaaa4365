/*
 * Checks where interface elements land. The tests build a canvas and elements under it with the
 * fixture's helpers, set anchors, pivot, size, turn or scale, and compare what is read back with
 * figures worked out by hand. Elements are described in canvas units with y up, while
 * screenCorners() answers in window pixels with y down. Corners and sizes are read straight after
 * the setters, with no frame run; the rotation test runs a frame before it reads the object's
 * transform.
 */
#include <gtest/gtest.h>

#include <array>

#include "ui_fixture.hpp"

using engine::Vec2;

namespace {

// One element's settings and the rectangle they must give. The size is the span between the
// anchors plus sizeDelta, and the pivot sits at its own fraction of that span, moved by
// anchoredPosition. For the stretched band, the anchors span x from 270 to 810, so the width is
// 540 + 0 and the left edge, where the pivot is, lies at 270 + 5 = 275.
struct CornerCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Vec2 expectedMin, expectedMax;  // canvas units, origin bottom left
};

// The canvas is 1080 × 1920 units on a 540 × 960 window: half a pixel per unit.
constexpr float kScale = 0.5f;
constexpr float kWindowHeight = 960;

// Window-pixel corners (bottom-left, top-left, top-right, bottom-right) of a unit rectangle.
std::array<Vec2, 4> windowCorners(Vec2 min, Vec2 max) {
    // Window y runs down from the top, so the scaled y is taken from the window's height: canvas
    // (10, 20) becomes pixel (5, 950).
    auto px = [](Vec2 p) { return Vec2{p.x * kScale, kWindowHeight - p.y * kScale}; };
    return {px(min), px({min.x, max.y}), px(max), px({max.x, min.y})};
}

// Compares index by index, so both arrays must list the corners in the same order, bottom-left
// first.
void expectCorners(const std::array<Vec2, 4>& actual, const std::array<Vec2, 4>& expected, const std::string& what) {
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-3f) << what << " corner " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-3f) << what << " corner " << i;
    }
}

// Halves the fixture's screen, so that a unit and a pixel differ; at one pixel per unit a mix-up
// of the two could pass unnoticed.
class RectTransformTest : public reeftest::UiTest {
protected:
    RectTransformTest() { screen().setSize(540, 960, 540, 960); }
};

TEST_F(RectTransformTest, CornersFollowAnchorsAndPivot) {
    std::vector<CornerCase> cases = {
        {"bottom-left point", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20}, {110, 70}},
        {"top-right point", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {970, 1850}, {1070, 1900}},
        {"top-centre point", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {300, 100}, {390, 1820}, {690, 1920}},
        {"stretched all", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -60}, {20, 30}, {1060, 1890}},
        {"stretched along the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-100, 80}, {50, 1830}, {1030, 1910}},
        {"stretched band, pivot bottom-left", {0.25f, 0}, {0.75f, 1}, {0, 0}, {5, 5}, {0, -100}, {275, 5}, {815, 1825}},
    };
    // Every pivot on a centre anchor: the pivot stays at the anchored position.
    for (float px : {0.0f, 0.5f, 1.0f}) {
        for (float py : {0.0f, 0.5f, 1.0f}) {
            // This is (640, 760) in canvas units. With pivot (1, 0) the 200 × 100 element reaches
            // left and up from it, from (440, 760) to (640, 860).
            const Vec2 pivotAt{540 + 100, 960 - 200};
            cases.push_back({"centre anchor, each pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {px, py}, {100, -200}, {200, 100},
                             {pivotAt.x - px * 200, pivotAt.y - py * 100}, {pivotAt.x + (1 - px) * 200, pivotAt.y + (1 - py) * 100}});
        }
    }
    auto& root = canvas();
    for (const CornerCase& c : cases) {
        auto& r = element(c.name, root.gameObject(), c.anchoredPosition, c.sizeDelta);
        // Anchors and pivot are set after position and size, so the expected corners also need
        // these setters to leave anchoredPosition and sizeDelta as they were.
        r.setAnchorMin(c.anchorMin);
        r.setAnchorMax(c.anchorMax);
        r.setPivot(c.pivot);
        const std::string what = std::string(c.name) + " pivot (" + std::to_string(c.pivot.x) + ", " + std::to_string(c.pivot.y) + ")";
        expectCorners(r.screenCorners(), windowCorners(c.expectedMin, c.expectedMax), what);
        EXPECT_NEAR(r.width(), c.expectedMax.x - c.expectedMin.x, 1e-3f) << what;
        EXPECT_NEAR(r.height(), c.expectedMax.y - c.expectedMin.y, 1e-3f) << what;
        // The layout pass places what was computed on demand.
        ui().layout();
        EXPECT_EQ(r.laidOutRect(), r.rect()) << what;
        // The bottom-left corner moved half a pixel right and, as window y runs down, half a pixel
        // up, which is just inside.
        EXPECT_TRUE(r.containsScreenPoint(windowCorners(c.expectedMin, c.expectedMax)[0] + Vec2{0.5f, -0.5f})) << what;
    }
}

// Match 0 takes the ratio of the widths and match 1 that of the heights. The last case has ratios
// 1 and 0.5 and a match halfway: the scale is their geometric mean, √0.5 or about 0.7071, not the
// average 0.75.
TEST_F(RectTransformTest, CanvasScaleMatchesWidthOrHeight) {
    struct ScaleCase {
        Vec2 reference;
        float match;
        float scale;
    };
    // On the 540 × 960 view.
    const ScaleCase cases[] = {
        {{1080, 1920}, 0, 0.5f},        {{1080, 1920}, 1, 0.5f},      {{1080, 1080}, 0, 0.5f},
        {{1080, 1080}, 1, 960 / 1080.0f}, {{540, 1920}, 0.5f, 0.70710678f},
    };
    auto& c = canvas();
    for (const ScaleCase& s : cases) {
        c.setReferenceResolution(s.reference);
        c.setMatchWidthOrHeight(s.match);
        EXPECT_NEAR(c.scaleFactor(), s.scale, 1e-5f) << s.reference.x << "x" << s.reference.y << " match " << s.match;
        // The canvas spans the whole view at each scale: for the 1080 × 1080 reference at match 1
        // it is 607.5 × 1080 units.
        EXPECT_NEAR(c.size().x * c.scaleFactor(), 540, 1e-2f);
        EXPECT_NEAR(c.size().y * c.scaleFactor(), 960, 1e-2f);
    }
}

TEST_F(RectTransformTest, CanvasCoversTheViewInsideLetterboxBars) {
    screen().setViewShape({.maximumAspect = 9.0f / 16.0f});
    screen().setSize(1000, 960, 2000, 1920);  // a wide window on a dense display: bars left and right
    auto& root = canvas();
    auto& full = element("Full", root.gameObject(), {0, 0}, {0, 0});
    full.setAnchorMin({0, 0});
    full.setAnchorMax({1, 1});
    // At 9:16 a height of 960 allows a width of 540, which leaves bars of (1000 - 540) / 2 = 230.
    // The corners are in window pixels, not in the 2000 × 1920 of the dense display.
    expectCorners(full.screenCorners(), {Vec2{230, 960}, Vec2{230, 0}, Vec2{770, 0}, Vec2{770, 960}}, "view");
}

// A view that fills a window wider than its shape: the canvas covers the window, scaled as for the
// widest shape of its height, so a centred element keeps its size and one at a side moves out.
TEST_F(RectTransformTest, CanvasFillingAWiderWindowKeepsTheScaleOfTheShape) {
    screen().setViewShape({.maximumAspect = 9.0f / 16.0f, .fillWiderWindow = true});
    screen().setSize(1920, 1080, 1920, 1080);
    auto& root = canvas();
    EXPECT_FLOAT_EQ(root.scaleFactor(), 1080.0f / 1920) << "as on a 607 × 1080 strip";
    auto& full = element("Full", root.gameObject(), {0, 0}, {0, 0});
    full.setAnchorMin({0, 0});
    full.setAnchorMax({1, 1});
    expectCorners(full.screenCorners(), {Vec2{0, 1080}, Vec2{0, 0}, Vec2{1920, 0}, Vec2{1920, 1080}}, "the window");
    auto& middle = element("Middle", root.gameObject(), {0, 0}, {800, 400});
    // At 0.5625 pixels a unit, 800 × 400 units are 450 × 225 pixels around the window's centre
    // (960, 540).
    expectCorners(middle.screenCorners(), {Vec2{735, 652.5f}, Vec2{735, 427.5f}, Vec2{1185, 427.5f}, Vec2{1185, 652.5f}},
                  "centred, its size as in the strip");
    auto& corner = element("Corner", root.gameObject(), {0, 0}, {160, 160});
    // With anchor and pivot both at the top left, the element's own corner sits on the canvas's,
    // and its 160 units are 90 pixels.
    corner.setAnchorMin({0, 1});
    corner.setAnchorMax({0, 1});
    corner.setPivot({0, 1});
    expectCorners(corner.screenCorners(), {Vec2{0, 90}, Vec2{0, 0}, Vec2{90, 0}, Vec2{90, 90}}, "at the window's corner");
}

TEST_F(RectTransformTest, NestedStretchedSizesReadBackAndSetWidthKeepsAnchors) {
    auto& root = canvas();
    auto& panel = element("Panel", root.gameObject(), {0, 0}, {-80, -880});
    panel.setAnchorMin({0, 0});
    panel.setAnchorMax({1, 1});
    auto& bar = element("Bar", panel.gameObject(), {0, 0}, {-20, 40});
    bar.setAnchorMin({0, 0.5f});
    bar.setAnchorMax({1, 0.5f});
    // The panel is 1080 - 80 by 1920 - 880. The bar's width follows the panel, 1000 - 20, but its
    // anchors meet at mid-height, so its height is sizeDelta alone.
    EXPECT_FLOAT_EQ(panel.width(), 1000);
    EXPECT_FLOAT_EQ(panel.height(), 1040);
    EXPECT_FLOAT_EQ(bar.width(), 980);
    EXPECT_FLOAT_EQ(bar.height(), 40);
    // The width is reached through sizeDelta, measured against the panel's 1000: 500 - 1000 =
    // -500.
    bar.setWidth(500);
    EXPECT_FLOAT_EQ(bar.width(), 500);
    EXPECT_FLOAT_EQ(bar.sizeDelta().x, -500);
    // The stretch follows the parent: a wider panel widens the bar by as much.
    panel.setWidth(1060);
    EXPECT_FLOAT_EQ(bar.width(), 560);
}

TEST_F(RectTransformTest, RotationAndScaleTurnTheCornersAndTheTransform) {
    auto& root = canvas();
    auto& holder = element("Holder", root.gameObject(), {100, 0}, {400, 400});
    auto& icon = element("Icon", holder.gameObject(), {0, 0}, {200, 100});
    holder.setLocalRotation(engine::Quat::euler(0, 0, 90));
    icon.setLocalScale({2, 1, 1});
    // Icon: 400 × 100 units around the holder's centre (640, 960), turned a quarter anticlockwise.
    expectCorners(icon.screenCorners(), {Vec2{(640 + 50) * kScale, kWindowHeight - (960 - 200) * kScale},
                                         Vec2{(640 - 50) * kScale, kWindowHeight - (960 - 200) * kScale},
                                         Vec2{(640 - 50) * kScale, kWindowHeight - (960 + 200) * kScale},
                                         Vec2{(640 + 50) * kScale, kWindowHeight - (960 + 200) * kScale}},
                  "turned icon");
    frames(1);
    // The icon has no turn of its own: the 90 degrees come from its holder.
    EXPECT_NEAR(icon.rotation().eulerAngles().z, 90, 1e-3f);
    // The transform's position is in pixels, here (320, 480), not in canvas units.
    EXPECT_NEAR(icon.transform().position().x, 640 * kScale, 1e-3f);
    EXPECT_NEAR(icon.transform().position().y, 960 * kScale, 1e-3f);
    // Setting the world rotation from code leaves the element facing that way.
    icon.setRotation(engine::Quat::euler(0, 0, 0));
    // From bottom-left to top-right is now 200 pixels in x, the upright width with the scale of 2
    // kept; while turned it was -50.
    EXPECT_NEAR(icon.screenCorners()[2].x - icon.screenCorners()[0].x, 400 * kScale, 1e-3f);
}

TEST_F(RectTransformTest, DirectChildrenAreTheObjectsChildren) {
    auto& root = canvas();
    auto& options = element("Options", root.gameObject(), {0, 0}, {300, 100});
    element("A", options.gameObject(), {0, 0}, {10, 10});
    element("B", options.gameObject(), {0, 0}, {10, 10});
    auto& c = element("C", options.gameObject(), {0, 0}, {10, 10});
    element("Grandchild", c.gameObject(), {0, 0}, {10, 10});
    EXPECT_EQ(options.childCount(), 3u);
    // Children keep the order they were created in, and an index past the last gives null.
    EXPECT_EQ(options.child(2), &c);
    EXPECT_EQ(options.child(3), nullptr);
    EXPECT_EQ(c.parentRect(), &options);
    EXPECT_EQ(c.rootCanvas(), &root);
}

}  // namespace
