/*
 * Checks that a change made between frames already counts for the next press, and that layout runs
 * no more often than needed. Probes on the elements write the name of whoever takes a press into a
 * shared list, and the interface's pass counter tells how often it was laid out. The table gives,
 * for one change per row, who is hit before and after and how many passes the press frame may
 * take. Two further tests cover an interface at rest and one moved by its own update.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/canvas_group.hpp"
#include "engine/ui/pointer_events.hpp"
#include "ui_fixture.hpp"

using engine::Vec2;

namespace {

// Shared by the probes and the fixture, since a probe is added without arguments and has no link
// to the test. The fixture's constructor empties it, so that one test's presses do not reach the
// next.
std::vector<std::string> presses;

struct PressProbe : engine::Component, engine::IPointerDownHandler {
    // Logs the object that receives the press, which shows which element was on top at that point.
    void OnPointerDown(engine::PointerEventData&) override { presses.push_back(gameObject().name()); }
};

// Moves its rectangle one unit right every frame, as a tween would.
struct Drifter : engine::Component {
    void Update() override { getComponent<engine::RectTransform>()->setAnchoredPosition({float(++steps), 0}); }
    int steps = 0;
};

// The window pixel of a canvas point given from the centre, y up (one pixel a unit at first).
Vec2 at(float x, float y) { return {540 + x, 960 - y}; }

// A large Back at the centre; a Holder (no graphic) at the centre carrying a Target beside it;
// an empty Elsewhere to the left. Presses at the centre land on Back until something changes.
class LayoutChangesTest : public reeftest::UiTest {
public:
    using UiTest::canvas;
    using UiTest::runtime;
    using UiTest::screen;

    LayoutChangesTest() {
        presses.clear();
        root = &canvas();
        // Covers 200 units to every side of the centre.
        back = &probed("Back", root->gameObject(), {0, 0}, {400, 400});
        holder = &bare("Holder", root->gameObject(), {0, 0});
        // Covers x from 30 to 130, so it just misses the centre. Moved to 0, widened to 200 (-20
        // to 180) or with its pivot on the right edge (-20 to 80), it covers it.
        target = &probed("Target", holder->gameObject(), {80, 0}, {100, 100});
        // Moving Target under this parent puts it at -80 + 80 = 0, on the centre.
        elsewhere = &bare("Elsewhere", root->gameObject(), {-80, 0});
    }

    engine::RectTransform& probed(const std::string& name, engine::SceneObject& parent, Vec2 position, Vec2 size) {
        // element() supplies the image that a press can hit; the probe records the hit.
        engine::RectTransform& r = element(name, parent, position, size);
        r.gameObject().addComponent<PressProbe>();
        return r;
    }
    engine::RectTransform& bare(const std::string& name, engine::SceneObject& parent, Vec2 position) {
        // No image is added, so a press cannot land on this object itself and goes to what lies
        // behind it.
        engine::RectTransform& r = engine::RectTransform::of(scene().createObject(name, &parent));
        r.setAnchoredPosition(position);
        return r;
    }
    // Who takes a press at `p` in one frame ("" for nobody), released the frame after.
    std::string pressedAt(Vec2 p) {
        // Cleared first, so the name returned comes from this press and not from an earlier one.
        presses.clear();
        press(p);
        // Ends the press, so that the next one starts afresh.
        release(p);
        return presses.empty() ? "" : presses.front();
    }
    engine::Image& image(engine::RectTransform& r) { return *r.getComponent<engine::Image>(); }

    engine::Canvas* root;
    engine::RectTransform *back, *holder, *target, *elsewhere;
    engine::RectTransform* extra = nullptr;  // what a row's set-up adds
    engine::Canvas* overlay = nullptr;
};

struct ChangeRow {
    const char* name;
    std::function<void(LayoutChangesTest&)> setUp;  // before the interface settles
    std::function<void(LayoutChangesTest&)> change;  // between frames, right before the press
    Vec2 pressAt;
    const char* before;
    const char* after;
    int passes;  // layout passes in the frame of the press
};

// GoogleTest finds this by argument type and prints the row's name in place of its raw bytes.
void PrintTo(const ChangeRow& row, std::ostream* out) { *out << row.name; }

// Adds the parameter to the fixture, so that the plain tests below can use LayoutChangesTest
// without one.
class LayoutChangeRows : public LayoutChangesTest, public ::testing::WithParamInterface<ChangeRow> {};

// For rows without set-up: calling an empty std::function would throw.
void nothing(LayoutChangesTest&) {}

// Created after Back under the same parent, so it lies on top of it and takes presses at the
// centre.
void cover(LayoutChangesTest& t) { t.extra = &t.probed("Cover", t.root->gameObject(), {0, 0}, {100, 100}); }

void overlayCover(LayoutChangesTest& t) {
    // Sorting order 5 puts this canvas above the root until a row raises the root to 10.
    t.overlay = &t.canvas("Overlay", 5);
    t.extra = &t.probed("OverlayCover", t.overlay->gameObject(), {0, 0}, {100, 100});
}

// The press points follow from the change. A quarter turn of Holder carries Target from (80, 0) to
// (0, 80). Halving the reference resolution doubles the scale, so Target spans 60 to 260 pixels
// and covers 150, which it missed before. Pixel (270, 480) lies outside Back in the first window
// but is the exact centre of the halved one.
const ChangeRow kRows[] = {
    {"AnchoredPosition", nothing, [](LayoutChangesTest& t) { t.target->setAnchoredPosition({0, 0}); }, at(0, 0), "Back", "Target", 1},
    {"Size", nothing, [](LayoutChangesTest& t) { t.target->setSizeDelta({200, 100}); }, at(0, 0), "Back", "Target", 1},
    {"Width", nothing, [](LayoutChangesTest& t) { t.target->setWidth(200); }, at(0, 0), "Back", "Target", 1},
    {"Anchors",
     nothing,
     [](LayoutChangesTest& t) {
         t.target->setAnchorMin({0, 0.5f});
         t.target->setAnchorMax({1, 0.5f});
     },
     at(0, 0), "Back", "Target", 1},
    {"Pivot", nothing, [](LayoutChangesTest& t) { t.target->setPivot({1, 0.5f}); }, at(0, 0), "Back", "Target", 1},
    {"ScaleOnTheTransform", nothing, [](LayoutChangesTest& t) { t.target->transform().setLocalScale({2, 2, 1}); }, at(0, 0), "Back",
     "Target", 1},
    {"ParentTurned", nothing,
     [](LayoutChangesTest& t) { t.holder->transform().setLocalRotation(engine::Quat::euler(0, 0, 90)); }, at(0, 80), "Back", "Target", 1},
    {"NewParent", nothing, [](LayoutChangesTest& t) { t.target->gameObject().setParent(&t.elsewhere->gameObject(), false); }, at(0, 0),
     "Back", "Target", 1},
    {"Activated", [](LayoutChangesTest& t) {
         cover(t);
         t.extra->gameObject().setActive(false);
     },
     [](LayoutChangesTest& t) { t.extra->gameObject().setActive(true); }, at(0, 0), "Back", "Cover", 1},
    {"GraphicEnabled", [](LayoutChangesTest& t) {
         cover(t);
         t.image(*t.extra).setEnabled(false);
     },
     [](LayoutChangesTest& t) { t.image(*t.extra).setEnabled(true); }, at(0, 0), "Back", "Cover", 1},
    {"ElementAdded", nothing, [](LayoutChangesTest& t) { t.probed("Fresh", t.root->gameObject(), {0, 0}, {100, 100}); }, at(0, 0), "Back",
     "Fresh", 1},
    {"Deactivated", cover, [](LayoutChangesTest& t) { t.extra->gameObject().setActive(false); }, at(0, 0), "Cover", "Back", 1},
    {"Destroyed", cover, [](LayoutChangesTest& t) { t.runtime().destroy(t.extra->gameObject()); }, at(0, 0), "Cover", "Back", 1},
    {"GroupLetsThrough", [](LayoutChangesTest& t) {
         cover(t);
         t.extra->gameObject().addComponent<engine::CanvasGroup>();
     },
     [](LayoutChangesTest& t) { t.extra->getComponent<engine::CanvasGroup>()->setBlocksRaycasts(false); }, at(0, 0), "Cover",
     "Back", 1},
    {"GroupTurnedOff",
     [](LayoutChangesTest& t) {
         cover(t);
         t.extra->gameObject().addComponent<engine::CanvasGroup>().setBlocksRaycasts(false);
     },
     [](LayoutChangesTest& t) { t.extra->getComponent<engine::CanvasGroup>()->setEnabled(false); }, at(0, 0), "Back", "Cover",
     1},
    {"SortOrder", overlayCover, [](LayoutChangesTest& t) { t.root->setSortingOrder(10); }, at(0, 0), "OverlayCover", "Back", 1},
    {"CanvasTurnedOff", overlayCover, [](LayoutChangesTest& t) { t.overlay->setEnabled(false); }, at(0, 0), "OverlayCover", "Back", 1},
    {"ReferenceResolution", nothing, [](LayoutChangesTest& t) { t.root->setReferenceResolution({540, 960}); }, at(150, 0), "Back",
     "Target", 1},
    {"ScreenSize", nothing, [](LayoutChangesTest& t) { t.screen().setSize(540, 960, 540, 960); }, {270, 480}, "", "Back", 1},
    // Looks and hit flags are read as they are, so they need no new pass.
    {"ColourOnly", cover, [](LayoutChangesTest& t) { t.image(*t.extra).setColor({1, 0, 0, 1}); }, at(0, 0), "Cover", "Cover", 0},
    {"NoLongerHitTestable", cover, [](LayoutChangesTest& t) { t.image(*t.extra).setRaycastTarget(false); }, at(0, 0), "Cover", "Back",
     0},
};

TEST_P(LayoutChangeRows, AChangeBetweenFramesIsUnderTheVeryNextPress) {
    const ChangeRow& row = GetParam();
    row.setUp(*this);
    // Lets the interface settle, so the passes counted later come from the change and not from the
    // set-up.
    frames(2);
    EXPECT_EQ(pressedAt(row.pressAt), row.before);
    frames(2);
    row.change(*this);
    // Read after the change and before the press, so the difference is what the press frame itself
    // laid out.
    const std::uint64_t passes = ui().layoutPasses();
    press(row.pressAt);
    EXPECT_EQ(ui().layoutPasses() - passes, std::uint64_t(row.passes));
    // The list still holds the earlier press, so the newest entry is the one that counts.
    EXPECT_EQ(presses.empty() ? "" : presses.back(), row.after);
}

// The row names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Changes, LayoutChangeRows, ::testing::ValuesIn(kRows),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(LayoutChangesTest, AnUnchangedInterfaceIsNotLaidOutAgain) {
    // The first frame does the initial layout; from then on the counter must stand still, through
    // pointer moves and clicks as well.
    frames(1);
    const std::uint64_t settled = ui().layoutPasses();
    frames(30);
    moveTo(at(0, 0));
    click(at(0, 0));
    EXPECT_EQ(ui().layoutPasses(), settled) << "nothing moved, so no frame laid out";
    EXPECT_EQ(presses, std::vector<std::string>{"Back"});
}

TEST_F(LayoutChangesTest, AFrameThatMovesTheInterfaceLaysItOutOnceAndDrawsTheMove) {
    auto& drifter = target->gameObject().addComponent<Drifter>();
    frames(1);
    // Taken after the first frame, so that building the interface is not counted among the ten
    // passes.
    const std::uint64_t passes = ui().layoutPasses();
    frames(10);
    EXPECT_EQ(ui().layoutPasses() - passes, 10u) << "moved by the update: once before drawing, not again for the pointer";
    // What is drawn is where the update put it this frame.
    EXPECT_FLOAT_EQ(target->laidOutToCanvas().apply({0, 0}).x, 540 + float(drifter.steps));
}

}  // namespace
