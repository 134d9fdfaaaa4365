/*
 * Drives a simulated pointer over a few overlapping elements and checks which objects hear about
 * it, and in what order. Handlers attached to the elements append text to one shared journal, so a
 * test can compare a whole sequence across objects. The fixture's constructor empties that journal
 * and builds two overlapping siblings; a test then attaches handlers, sends input a frame at a
 * time and reads the journal. The pointer keeps its place between steps, so a later click on the
 * same spot brings no second enter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic_raycaster.hpp"
#include "engine/ui/pointer_events.hpp"
#include "ui_fixture.hpp"

using engine::Vec2;

namespace {

// Kept outside the components so that entries from different objects land in one list in the order
// they happened. It outlives a single test, which is why the fixture clears it.
std::vector<std::string> journal;

// Writes "<object>:<event>" for every pointer event it receives.
struct Recorder : engine::Component,
                  engine::IPointerDownHandler,
                  engine::IPointerUpHandler,
                  engine::IPointerEnterHandler,
                  engine::IPointerExitHandler,
                  engine::IPointerClickHandler {
    void note(const char* what) { journal.push_back(gameObject().name() + ":" + what); }
    void OnPointerDown(engine::PointerEventData&) override { note("down"); }
    void OnPointerUp(engine::PointerEventData&) override { note("up"); }
    void OnPointerEnter(engine::PointerEventData&) override { note("enter"); }
    void OnPointerExit(engine::PointerEventData&) override { note("exit"); }
    void OnPointerClick(engine::PointerEventData&) override { note("click"); }
};

// Only takes presses, so the others bubble past it.
struct PressOnly : engine::Component, engine::IPointerDownHandler {
    void OnPointerDown(engine::PointerEventData& data) override {
        // rawPointerPress names the object under the pointer, which differs from the one handling
        // the press when the event has bubbled: "Label:press-only at Icon".
        journal.push_back(gameObject().name() + ":press-only at " + data.rawPointerPress->name());
    }
};

class PointerEventsTest : public reeftest::UiTest {
protected:
    PointerEventsTest() {
        journal.clear();
        // Window and canvas share one scale: a unit is a pixel. Window y runs down.
        root = &canvas();
        // Back spans -200 to 200 both ways from the centre and Front spans x 0 to 200, y -100 to
        // 100. So x = 150 lies in both and x = -150 in Back alone. Front is created second, which
        // makes it the later sibling.
        back = &element("Back", root->gameObject(), {0, 0}, {400, 400});
        front = &element("Front", root->gameObject(), {100, 0}, {200, 200});
    }
    // For example at(150, 0) is window pixel (690, 960).
    static Vec2 at(float x, float y) { return {540 + x, 960 - y}; }  // from the canvas centre, y up

    engine::Canvas* root;
    engine::RectTransform* back;
    engine::RectTransform* front;
};

TEST_F(PointerEventsTest, TopmostElementTakesThePressAndLaterSiblingsAreOnTop) {
    back->gameObject().addComponent<Recorder>();
    front->gameObject().addComponent<Recorder>();
    click(at(150, 0));   // both under the pointer: the later sibling is drawn on top
    click(at(-150, 0));  // only the back one
    // Front's exit comes with the second click, when the pointer has moved to Back, and precedes
    // Back's enter.
    const std::vector<std::string> expected{"Front:enter", "Front:down", "Front:up", "Front:click",
                                            "Front:exit",  "Back:enter", "Back:down", "Back:up", "Back:click"};
    EXPECT_EQ(journal, expected);
}

TEST_F(PointerEventsTest, HigherSortOrderCanvasIsHitFirst) {
    // Cover spans x 50 to 150, so the pointer at x = 100 is over both Cover and Front, on separate
    // canvases. Only the sorting orders decide: 5 for the overlay at first, then 10 for the root.
    auto& overlay = canvas("Overlay", 5);
    auto& cover = element("Cover", overlay.gameObject(), {100, 0}, {100, 100});
    cover.gameObject().addComponent<Recorder>();
    front->gameObject().addComponent<Recorder>();
    press(at(100, 0));
    // Looking at the last entry alone leaves the enter events out of the comparison.
    EXPECT_EQ(journal.back(), "Cover:down");
    release(at(100, 0));
    root->setSortingOrder(10);
    press(at(100, 0));
    EXPECT_EQ(journal.back(), "Front:down");
}

TEST_F(PointerEventsTest, EventsBubbleToTheNearestParentThatHandlesThem) {
    // Label and Icon sit at Front's centre, nested, and Icon has no handler of its own, so
    // whatever hits it has to bubble.
    auto& label = element("Label", front->gameObject(), {0, 0}, {50, 50});
    auto& icon = element("Icon", label.gameObject(), {0, 0}, {20, 20});
    front->gameObject().addComponent<Recorder>();
    auto& pressOnly = label.gameObject().addComponent<PressOnly>();
    // On the icon: the press stops at the label; the click would need the label to take it.
    click(icon.screenCorners()[0] + Vec2{1, -1});
    // Front gets the enter because nothing nearer handles it. It gets no up or click, since the
    // press was taken by Label, which handles neither.
    const std::vector<std::string> firstClick{"Front:enter", "Label:press-only at Icon"};
    EXPECT_EQ(journal, firstClick);
    journal.clear();
    // A disabled handler is passed over, so the press now climbs on to Front, which then gets the
    // up and the click as well.
    pressOnly.setEnabled(false);
    click(icon.screenCorners()[0] + Vec2{1, -1});
    // No enter here: the pointer has not left Front since the first click.
    const std::vector<std::string> secondClick{"Front:down", "Front:up", "Front:click"};
    EXPECT_EQ(journal, secondClick);
}

TEST_F(PointerEventsTest, EnterAndExitPairUpAsThePointerMoves) {
    // Child is centred 50 right of Front's centre, so it spans x 130 to 170. On the path below, x
    // = 150 is inside it and x = 100 is in Front beside it. The point (900, 900) falls at window x
    // 1440, past the right edge.
    auto& child = element("Child", front->gameObject(), {50, 0}, {40, 40});
    for (auto* r : {back, front, &child}) r->gameObject().addComponent<Recorder>();
    const Vec2 path[] = {at(-150, 0), at(100, 0), at(150, 0), at(100, 0), at(-150, 0), at(900, 900), at(150, 0)};
    for (Vec2 p : path) moveTo(p);
    const std::vector<std::string> expected{
        "Back:enter",                                  // onto the back
        "Back:exit",   "Front:enter",                  // onto the front (a sibling, not a child)
        "Child:enter",                                 // into the front's child: the front stays entered
        "Child:exit",                                  // back out to the front
        "Front:exit",  "Back:enter",                   // back to the back
        "Back:exit",                                   // off everything
        "Child:enter", "Front:enter",                  // straight into the child: both enter, child first
    };
    EXPECT_EQ(journal, expected);
    int balance = 0;
    // Six enters less four exits leave 2. An exit lost or sent twice would shift the sum.
    for (const auto& e : journal) balance += e.ends_with(":enter") ? 1 : -1;
    EXPECT_EQ(balance, 2) << "the front and its child are still entered";
}

TEST_F(PointerEventsTest, ReleaseElsewhereIsNoClick) {
    front->gameObject().addComponent<Recorder>();
    press(at(100, 0));
    release(at(-500, 700));
    // The release point is off Front, so the exit comes first. The up still goes to the object
    // that took the press, but without a click.
    const std::vector<std::string> expected{"Front:enter", "Front:down", "Front:exit", "Front:up"};
    EXPECT_EQ(journal, expected);
}

TEST_F(PointerEventsTest, DisabledRaycasterOrCanvasStopsHits) {
    front->gameObject().addComponent<Recorder>();
    auto* raycaster = root->getComponent<engine::GraphicRaycaster>();
    raycaster->setEnabled(false);
    click(at(100, 0));
    EXPECT_TRUE(journal.empty());
    raycaster->setEnabled(true);
    root->setEnabled(false);
    click(at(100, 0));
    EXPECT_TRUE(journal.empty()) << "a canvas that is not drawn is not hit";
    root->setEnabled(true);
    click(at(100, 0));
    // Enter, down, up and click. The enter shows that no hover was recorded while hits were
    // switched off.
    EXPECT_EQ(journal.size(), 4u);
}

TEST_F(PointerEventsTest, GroupThatDoesNotBlockLetsThePointerThroughToWhatIsBeneath) {
    back->gameObject().addComponent<Recorder>();
    front->gameObject().addComponent<Recorder>();
    // The group sits on Front itself, whose Recorder stays enabled, so a missing Front:down comes
    // from the hit test and not from the handler.
    auto& group = front->gameObject().addComponent<engine::CanvasGroup>();
    group.setBlocksRaycasts(false);
    click(at(150, 0));
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.front(), "Back:enter");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Front:down"), 0);
}

TEST_F(PointerEventsTest, NonRaycastTargetsAndInactiveObjectsAreNotHit) {
    front->gameObject().addComponent<Recorder>();
    back->gameObject().addComponent<Recorder>();
    front->getComponent<engine::Image>()->setRaycastTarget(false);
    press(at(150, 0));
    // Entry 0 is Back:enter, so the press is entry 1.
    EXPECT_EQ(journal.at(1), "Back:down");
    // Ends the first press before the journal is cleared, so the next one starts afresh.
    release(at(150, 0));
    journal.clear();
    front->getComponent<engine::Image>()->setRaycastTarget(true);
    front->gameObject().setActive(false);
    press(at(150, 0));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Front:down"), 0);
}

TEST_F(PointerEventsTest, RaycastListsEveryHitTopmostFirst) {
    std::vector<engine::RaycastHit> hits;
    // No frame has run yet in this test, so the layout pass is called by hand before the raycast.
    ui().layout();
    ui().raycast(at(150, 0), hits);
    // Neither element has a pointer handler here: the raycast lists graphics, whether or not
    // anything would handle the event.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(&hits[0].graphic->gameObject(), &front->gameObject());
    EXPECT_EQ(&hits[1].graphic->gameObject(), &back->gameObject());
}

}  // namespace
