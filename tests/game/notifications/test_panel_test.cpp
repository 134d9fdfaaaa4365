/*
 * Calls the operations of the notification test component directly and checks the panel each one
 * opens, the request the handler then holds and the line its answer leaves in the log. The fixture
 * adds the tester, a switched-off overlay and the component that toggles it to the panels scene,
 * then empties the log so that what is read back belongs to the test. Tables of member function
 * pointers pair an operation with its panel, text or button, and one loop plays them all in the
 * same scene.
 */
#include <string>

#include "engine/core/input.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/image.hpp"
#include "game/notifications/developer_overlay.hpp"
#include "game/notifications/test_notification.hpp"
#include "panels_scene.hpp"

namespace reeftest {
namespace {

using Notifications::TestNotification;

class TestPanelTest : public PanelsTest {
protected:
    // The tester gets its sprite here by asset name, and the graphic panel is later checked for
    // that same name. The overlay starts inactive, so the key test begins from a known state.
    void SetUp() override {
        PanelsOptions o;
        o.before = R"({"name": "Tester", "components": [{"type": "TestNotification", "fields": {"_sprite": "warning"}}]},
                      {"name": "Overlay", "active": false},
                      {"name": "Developer", "components": [{"type": "DeveloperOverlay", "fields": {"_overlay": "Overlay"}}]},)";
        loadPanels(o);
        // Loading may write lines of its own, and the answer checks compare the whole log, not a
        // part of it.
        runtime().log().clearLines();
    }
    TestNotification& tester() { return get<TestNotification>("Tester"); }
    // The log lines written since the test began.
    std::vector<std::string> answers() {
        return runtime().log().lines();
    }
};

TEST_F(TestPanelTest, TheFillerIsTwoParagraphsOf1300Characters) {
    const std::string_view filler = TestNotification::kFillerText;
    // The 1300 include the two line breaks between the paragraphs.
    EXPECT_EQ(filler.size(), 1300u);
    const auto gap = filler.find("\n\n");
    ASSERT_NE(gap, std::string_view::npos);
    // The search starts behind the pair of breaks, so a third break directly after it or anywhere
    // later would be found.
    EXPECT_EQ(filler.find('\n', gap + 2), std::string_view::npos) << "one empty line, two paragraphs";
    // Together with the next check this rules out an empty first or second paragraph.
    EXPECT_GT(gap, 0u);
    EXPECT_LT(gap + 2, filler.size());
}

// An operation with the panel it must open and the text that panel must show.
struct RequestCase {
    void (TestNotification::*operation)();
    const char* panel;
    const char* textLabel;  // the label showing the text, relative to the panel
    std::string text;
};

TEST_F(TestPanelTest, EachButtonOpensItsKindWithTheTestTitleAndText) {
    const std::string filler(TestNotification::kFillerText);
    const RequestCase cases[] = {
        {&TestNotification::ShowInfoPanel, "Info", "Body", filler},
        {&TestNotification::ShowFieldPanel, "Field", "Body", filler},
        {&TestNotification::ShowProgressNotification, "Progress", "Text", "Testing Notification"},
        {&TestNotification::ShowLoadingScreen, "Loading", "Text", "Testing Notification"},
        {&TestNotification::SimpleSlideNotification, "Slide", "Body", "This is a Test Notification"},
        {&TestNotification::ResponseSlideNotification, "Response", "Body", "This is a Test Notification"},
        {&TestNotification::ShowGraphicPanel, "Graphic", "Body", "This is a Test Notification"},
    };
    // Nothing is closed between the cases, so each request also has to get through with the
    // earlier panels still open.
    for (const RequestCase& c : cases) {
        (tester().*c.operation)();
        // Visibility and text are tested in the same frame; a panel that opens with an old text
        // does not pass until the new one is in.
        EXPECT_TRUE(within(5, [&] { return shown(c.panel) && textOf(std::string(c.panel) + "/" + c.textLabel) == c.text; }))
            << c.panel;
        EXPECT_EQ(handler()->CurrentData().Context, "Test Notification") << c.panel;
        // The tester names itself as notifier, which is how the answers come back to it and reach
        // the log.
        EXPECT_EQ(handler()->CurrentData().Notifier.get(), &tester()) << c.panel;
    }
    // Graphic is the last case, so its panel has been filled by now.
    EXPECT_EQ(on<engine::Image>("Graphic/Picture").sprite()->name(), "warning") << "the panel shows the tester's sprite";
}

TEST_F(TestPanelTest, TheHideButtonsCloseWithTheTestedText) {
    tester().ShowProgressNotification();
    // No frame runs between the two calls, so the Close has to be handled after an Open sent in
    // the same frame. The text that remains is the Close's own.
    tester().HideProgressNotification();
    EXPECT_TRUE(within(5, [&] { return textOf("Progress/Text") == "Notification Tested"; }));
    EXPECT_TRUE(within(47, [&] { return !shown("Progress"); }));
    tester().ShowLoadingScreen();
    tester().HideLoadingScreenNotification();
    EXPECT_TRUE(within(5, [&] { return textOf("Loading/Text") == "Notification Tested"; }));
    EXPECT_TRUE(within(47, [&] { return !shown("Loading"); }));
}

// What to open, what to type, which button to press, and the complete log expected afterwards. An
// empty typed text skips the typing step.
struct LogCase {
    void (TestNotification::*operation)();
    std::string typed;
    std::string button;
    std::vector<std::string> logged;
};

// The field panel has three outcomes: Continue with "Nemo" logs it, Continue with nothing typed
// logs nothing, and Close throws the typed text away.
TEST_F(TestPanelTest, EveryAnswerIsWrittenToTheLog) {
    const LogCase cases[] = {
        {&TestNotification::ShowInfoPanel, "", "Info/Continue", {}},
        {&TestNotification::ShowFieldPanel, "Nemo", "Field/Continue", {"Nemo"}},
        {&TestNotification::ShowFieldPanel, "", "Field/Continue", {}},
        {&TestNotification::ShowFieldPanel, "Nemo", "Field/Close", {}},
        {&TestNotification::ShowGraphicPanel, "", "Graphic/Continue", {"Accepted"}},
        {&TestNotification::ShowGraphicPanel, "", "Graphic/Cancel", {"Declined"}},
        {&TestNotification::ResponseSlideNotification, "", "Response/Accept", {"Accepted"}},
        {&TestNotification::ResponseSlideNotification, "", "Response/Decline", {"Declined"}},
    };
    for (const LogCase& c : cases) {
        frames(90);  // the last banner is out of view again
        // Emptied for each case, or the equality below would also see the lines of earlier ones.
        runtime().log().clearLines();
        (tester().*c.operation)();
        frames(70);  // banners have slid in
        if (!c.typed.empty()) {
            // The click comes first because the field needs the focus before it can receive the
            // typed characters.
            click("Field/Input");
            // Scripted input is set for a frame number still to come, and the next line runs
            // exactly that frame.
            platform.script().type(frameCount() + 1, c.typed);
            frames(1);
        }
        click(c.button);
        frames(3);
        EXPECT_EQ(answers(), c.logged) << c.button << " typed '" << c.typed << "'";
    }
}

TEST_F(TestPanelTest, TheSlidingTextBannerNeverWritesAnything) {
    tester().SimpleSlideNotification();
    // Slide in, stay and slide out need about 30 + 60 + 30 = 120 frames, so the show is over well
    // before 200.
    frames(200);
    EXPECT_EQ(handler()->CurrentData().NotifyCallType, Call::Close) << "it came and went";
    EXPECT_TRUE(answers().empty());
}

TEST_F(TestPanelTest, F2ShowsAndHidesTheOverlay) {
    EXPECT_FALSE(at("Overlay").activeSelf());
    // One key press per frame run: the first turns the overlay on, the second off again.
    platform.script().key(frameCount() + 1, engine::Key::F2);
    frames(1);
    EXPECT_TRUE(at("Overlay").activeSelf());
    platform.script().key(frameCount() + 1, engine::Key::F2);
    frames(1);
    EXPECT_FALSE(at("Overlay").activeSelf());
}

// Apart from TestPanelTest because that fixture loads its scene in SetUp, which would be too early
// for a mode that has to be set first.
class DeveloperModeTest : public PanelsTest {};

TEST_F(DeveloperModeTest, InDeveloperModeTheOverlayIsShownFromTheStart) {
    // Set before the scene loads, so the overlay component finds the mode on when it comes to
    // life. The Overlay object itself is still inactive in the JSON.
    Notifications::DeveloperOverlay::EnableDeveloperMode(runtime());
    PanelsOptions o;
    o.before = R"({"name": "Overlay", "active": false},
                  {"name": "Developer", "components": [{"type": "DeveloperOverlay", "fields": {"_overlay": "Overlay"}}]},)";
    loadPanels(o);
    EXPECT_TRUE(at("Overlay").activeSelf());
}

}  // namespace
}  // namespace reeftest
