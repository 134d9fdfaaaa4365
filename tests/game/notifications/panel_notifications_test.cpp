/*
 * Sends Open and Close records through the notification helper and checks what the information,
 * field, graphic, loading and progress panels do with them. A test reads the outcome back from the
 * panel's texts and visibility, from its NotifyOnClose, from the handler's current record and from
 * the answers that requesters A and B recorded. An Open sent while nothing is up is shown before
 * the call returns, so it is checked at once. Records sent behind another one, and closes, take
 * their turn in later frames, so those checks wait with a frame limit.
 */
#include <stdexcept>
#include <string>

#include "engine/core/log.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "panels_scene.hpp"

namespace reeftest {
namespace {

using Notifications::GraphicPanelType;

class PanelNotificationsTest : public PanelsTest {
protected:
    // Each test begins with newly loaded panels. A test that destroys a requester inside a loop
    // has to load them again itself.
    void SetUp() override { loadPanels(); }
    // Goes through the panel's own Notification(), so the tests use the interface the panel hands
    // out and not the component directly.
    Notifications::INotification& face(const std::string& name) {
        return *get<Notifications::LobbyNotification>("Canvas/" + name).Notification();
    }
    // Needed beside send(), which always passes GraphicPanelType::None and no sprite. Type, texts,
    // requester and call stay fixed, so a test varies the graphic type and the sprite alone.
    void sendGraphic(GraphicPanelType graphicType, std::shared_ptr<engine::Sprite> sprite = nullptr) {
        Notifications::NotificationHelper::SendNotification(runtime(), Type::GraphicWindow, "Pick", "Body", &probe("A"),
                                                            Call::Open, graphicType, std::move(sprite));
    }
    // The click comes first to put the input into the field. The text is scripted for the next
    // frame and that one frame is run, so the field holds it when this returns.
    void typeIntoField(const std::string& text) {
        click("Field/Input");
        platform.script().type(frameCount() + 1, text);
        frames(1);
    }
};

TEST_F(PanelNotificationsTest, PanelsStartHiddenAndNotDone) {
    for (const char* name : {"Info", "Field", "Graphic", "Loading", "Progress"}) {
        EXPECT_FALSE(shown(name)) << name;
        EXPECT_FALSE(face(name).NotifyOnClose()) << name;
        // The cast finds the INotification part of the panel object itself, so equal addresses
        // mean that the panel hands out itself and not some separate object.
        EXPECT_EQ(&face(name), dynamic_cast<Notifications::INotification*>(&get<Notifications::LobbyNotification>(
                                   std::string("Canvas/") + name)))
            << name;
    }
}

TEST_F(PanelNotificationsTest, TheInformationPanelShowsItsTextsInsideTheCallAndItsContinueClosesThenAnswers) {
    // No frame runs between this call and the checks below, which is what proves that the panel is
    // filled and shown inside the call.
    send(Type::Info, "Test Notification", "Body text", "A", Call::Open);
    EXPECT_TRUE(shown("Info"));
    EXPECT_EQ(textOf("Info/Title"), "Test Notification");
    EXPECT_EQ(textOf("Info/Body"), "Body text");
    EXPECT_FALSE(face("Info").NotifyOnClose());

    click("Info/Continue");
    ASSERT_EQ(probe("A").answers.size(), 1u);
    EXPECT_EQ(probe("A").answers[0].notifyData, std::nullopt);
    EXPECT_FALSE(probe("A").answers[0].accepted);
    EXPECT_FALSE(probe("A").answers[0].rejected);
    EXPECT_TRUE(probe("A").closeQueuedFirst[0]) << "the close is sent before the requester hears";
    // The button's close goes through the handler and is not applied inside the click, so the
    // panel may stay for up to two frames.
    EXPECT_TRUE(within(2, [&] { return !shown("Info"); }));
    EXPECT_TRUE(face("Info").NotifyOnClose());
    // The close that the button sends repeats the type and both texts of the record it closes, and
    // has become the handler's current record by now.
    const Notifications::NotificationData close = handler()->CurrentData();
    EXPECT_EQ(close.NotifyCallType, Call::Close);
    EXPECT_EQ(close.NotifyType, Type::Info);
    EXPECT_EQ(close.Context, "Test Notification");
    EXPECT_EQ(close.Text, "Body text");
}

TEST_F(PanelNotificationsTest, AbsentTextsShowAsEmpty) {
    // Leaves "Old" in both texts first. Without it, a panel that skipped absent texts would still
    // look empty and pass.
    send(Type::Info, "Old", "Old", "A", Call::Open);
    send(Type::Info, "Old", "Old", "A", Call::Close);
    // Gives the close time to be handled, so that the next Open is shown inside its call and can
    // be checked without waiting.
    frames(3);
    sendRecord(Type::Info, std::nullopt, std::nullopt, &probe("B"), Call::Open);
    EXPECT_EQ(textOf("Info/Title"), "");
    EXPECT_EQ(textOf("Info/Body"), "");
}

// One button press and the answer expected from it. An empty `typed` means that nothing is entered
// before the press.
struct AnswerCase {
    const char* name;
    Notifications::NotificationType type;
    const char* panel;
    const char* button;
    std::string typed;
    // All the rows expect a present string, empty where nothing was typed. The information panel's
    // continue differs: it answers with no string at all.
    std::optional<std::string> notifyData;
    bool accepted, rejected;
};

TEST_F(PanelNotificationsTest, EachButtonClosesItsNotificationAndReportsItsAnswer) {
    // The second row also guards against leftovers: the first row typed "Nemo" into the same
    // field, so an Open that did not empty it would answer "Nemo" instead of "".
    const AnswerCase cases[] = {
        {"field continue", Type::SingleRequiredField, "Field", "Continue", "Nemo", "Nemo", false, false},
        {"field continue, nothing typed", Type::SingleRequiredField, "Field", "Continue", "", "", false, false},
        {"graphic continue", Type::GraphicWindow, "Graphic", "Continue", "", "", true, false},
        {"graphic cancel", Type::GraphicWindow, "Graphic", "Cancel", "", "", false, true},
    };
    for (const AnswerCase& c : cases) {
        // The probe outlives the row, and both lists are read at index 0 below, so both must start
        // empty or a row would check the answer of the one before.
        probe("A").answers.clear();
        probe("A").closeQueuedFirst.clear();
        send(c.type, c.name, "Body", "A", Call::Open);
        ASSERT_TRUE(shown(c.panel)) << c.name;
        if (!c.typed.empty()) typeIntoField(c.typed);
        click(std::string(c.panel) + "/" + c.button);
        ASSERT_EQ(probe("A").answers.size(), 1u) << c.name;
        EXPECT_EQ(probe("A").answers[0].notifyData, c.notifyData) << c.name;
        EXPECT_EQ(probe("A").answers[0].accepted, c.accepted) << c.name;
        EXPECT_EQ(probe("A").answers[0].rejected, c.rejected) << c.name;
        EXPECT_TRUE(probe("A").closeQueuedFirst[0]) << c.name;
        // Besides being a check, this wait clears the screen for the next row, whose Open must
        // again be shown inside its call.
        EXPECT_TRUE(within(2, [&] { return !shown(c.panel); })) << c.name;
        EXPECT_EQ(handler()->CurrentData().NotifyType, c.type) << c.name;
        EXPECT_EQ(handler()->CurrentData().NotifyCallType, Call::Close) << c.name;
    }
}

TEST_F(PanelNotificationsTest, TheFieldPanelsCloseButtonClosesWithoutAnAnswerAndOpeningEmptiesTheField) {
    send(Type::SingleRequiredField, "Name", "Your name?", "A", Call::Open);
    typeIntoField("Nemo");
    EXPECT_EQ(on<engine::InputField>("Field/Input").text(), "Nemo");
    click("Field/Close");
    EXPECT_TRUE(within(2, [&] { return !shown("Field"); }));
    // Checked after the panel has gone, so an answer that came late, with the close's turn, would
    // be caught as well.
    EXPECT_TRUE(probe("A").answers.empty());
    EXPECT_EQ(handler()->CurrentData().NotifyCallType, Call::Close);

    // "Nemo" was typed but never submitted, so the field can be empty here only because opening
    // cleared it.
    send(Type::SingleRequiredField, "Name", "Again?", "A", Call::Open);
    EXPECT_EQ(on<engine::InputField>("Field/Input").text(), "");
}

// The list holds "warning" → critical (names are compared exactly), "Warning" → warning,
// "Critical" → critical and "Warning" → critical again (the first entry wins).
TEST_F(PanelNotificationsTest, TheGraphicPanelShowsTheListedPictureTheRecordsOwnOrNone) {
    auto own = engine::Sprite::fromSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="2"/>)");
    own->setName("own");
    auto& picture = on<engine::Image>("Graphic/Picture");
    struct Case {
        GraphicPanelType type;
        std::shared_ptr<engine::Sprite> sent;
        bool pictureShown;
        std::string sprite;  // the name of the sprite shown, empty for none
    };
    // None hides the picture even though a sprite was sent. Custom without a sprite keeps the
    // picture on with nothing in it. Warning takes the listed sprite over the one sent.
    const Case cases[] = {
        {GraphicPanelType::None, own, false, ""},
        {GraphicPanelType::Custom, nullptr, true, ""},
        {GraphicPanelType::Custom, own, true, "own"},
        {GraphicPanelType::Warning, own, true, "warning"},
        {GraphicPanelType::Critical, nullptr, true, "critical"},
    };
    for (const Case& c : cases) {
        sendGraphic(c.type, c.sent);
        // No row closes the panel, so from the second row on the Open arrives while the panel is
        // up and needs a few frames to replace what it shows.
        frames(3);
        EXPECT_TRUE(shown("Graphic"));
        EXPECT_EQ(picture.gameObject().activeSelf(), c.pictureShown) << int(c.type);
        if (!c.pictureShown) continue;
        EXPECT_TRUE(picture.preserveAspect()) << int(c.type);
        // A missing sprite is read as the empty name, which is how the Custom row without a sprite
        // is matched.
        EXPECT_EQ(picture.sprite() ? picture.sprite()->name() : "", c.sprite) << int(c.type);
    }
}

TEST_F(PanelNotificationsTest, AGraphicTypeOutsideTheEnumerationFailsNamingItAfterThePanelIsUp) {
    try {
        // Nothing else is on screen, so the panel runs inside this call and its exception comes
        // straight back to the sender.
        sendGraphic(GraphicPanelType(7));
        ADD_FAILURE() << "accepted";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("graphicType"), std::string::npos) << e.what();
    }
    // The panel is shown and its title set before the graphic type is looked at, so both survive
    // the exception.
    EXPECT_TRUE(shown("Graphic"));
    EXPECT_EQ(textOf("Graphic/Title"), "Pick");
}

TEST_F(PanelNotificationsTest, OpeningAgainReplacesTheTextsAndTheAnswerGoesToTheLatestRequester) {
    send(Type::Info, "First", "1", "A", Call::Open);
    send(Type::Info, "Second", "2", "B", Call::Open);
    // The second Open finds the panel in use, so unlike the first it may take up to three frames
    // to appear.
    EXPECT_TRUE(within(3, [&] { return textOf("Info/Title") == "Second"; }));
    click("Info/Continue");
    EXPECT_TRUE(probe("A").answers.empty());
    EXPECT_EQ(probe("B").answers.size(), 1u);
}

TEST_F(PanelNotificationsTest, TheProgressPanelShowsItsCloseTextForThreeQuartersOfASecondThenHidesAndIsDone) {
    send(Type::Progress, "Loading Ad", "This is Ad break.", "A", Call::Open);
    EXPECT_TRUE(shown("Progress"));
    EXPECT_EQ(textOf("Progress/Text"), "This is Ad break.");
    EXPECT_FALSE(face("Progress").NotifyOnClose());
    send(Type::Progress, "Loading Ad", "Ad Loaded", "A", Call::Close);
    // The frame count below starts when the close text appears, so the test stops here if it never
    // does.
    ASSERT_GE(framesUntil([&] { return textOf("Progress/Text") == "Ad Loaded"; }), 0);
    EXPECT_FALSE(face("Progress").NotifyOnClose());
    // The close text stays for 0.75 × 60 = 45 frames, and the bounds below allow one frame either
    // way.
    const int hidden = framesUntil([&] { return !shown("Progress"); });
    EXPECT_GE(hidden, 44);  // 0.75 s at 60 frames a second
    EXPECT_LE(hidden, 46);
    EXPECT_TRUE(face("Progress").NotifyOnClose());
}

TEST_F(PanelNotificationsTest, TheLoadingPanelIsDoneFromItsOpeningAndNotDoneOnceItHidItself) {
    send(Type::LoadingScreen, "Loading", "Testing Notification", "A", Call::Open);
    EXPECT_TRUE(shown("Loading"));
    // Unlike the progress panel, this one is done while it is still open, which lets the
    // information panel below appear without a close.
    EXPECT_TRUE(face("Loading").NotifyOnClose());
    send(Type::Info, "Meanwhile", "Body", "B", Call::Open);
    EXPECT_TRUE(within(3, [&] { return shown("Info"); })) << "the loading screen holds nothing back";
    send(Type::LoadingScreen, "Loading", "Notification Tested", "A", Call::Close);
    ASSERT_GE(framesUntil([&] { return textOf("Loading/Text") == "Notification Tested"; }), 0);
    EXPECT_TRUE(face("Loading").NotifyOnClose());
    const int hidden = framesUntil([&] { return !shown("Loading"); });
    EXPECT_GE(hidden, 44);
    EXPECT_LE(hidden, 46);
    // The reverse of the progress panel, which stays done after hiding: here the hide takes the
    // done state back.
    EXPECT_FALSE(face("Loading").NotifyOnClose());
}

// Show, hide, show again within the 0.75 s: the first close's hide takes the newer showing away
// too, on time, and the newer notification's close and whatever comes after still go through.
TEST_F(PanelNotificationsTest, EveryCloseHidesItsPanelThreeQuartersOfASecondLaterAndNothingAfterItStalls) {
    for (const auto& [type, panel] : {std::pair{Type::LoadingScreen, "Loading"}, std::pair{Type::Progress, "Progress"}}) {
        send(type, "Loading", "one", "A", Call::Open);
        send(type, "Loading", "one closed", "A", Call::Close);
        ASSERT_GE(framesUntil([&] { return textOf(std::string(panel) + "/Text") == "one closed"; }), 0) << panel;
        // Time is measured from the first close and not from the second Open, because it is the
        // first close that must do the hiding.
        const std::uint64_t closed = frameCount();
        // Uses up 10 of the 45 frames, so the second Open lands inside the wait. If that Open
        // restarted the wait, the hide would come about 55 frames after the close and break the
        // upper bound of 46.
        frames(10);
        send(type, "Loading", "two", "A", Call::Open);
        EXPECT_TRUE(within(3, [&] { return textOf(std::string(panel) + "/Text") == "two" && shown(panel); })) << panel;
        ASSERT_GE(framesUntil([&] { return !shown(panel); }), 0) << panel;
        EXPECT_GE(frameCount() - closed, 44u) << panel;  // 0.75 s at 60 frames a second
        EXPECT_LE(frameCount() - closed, 46u) << panel;
        // This close finds its panel already hidden. The information record sent behind it must
        // still get through within 10 frames.
        send(type, "Loading", "two closed", "A", Call::Close);
        // The panel's name in the title keeps the two passes apart, so a title left from the
        // loading pass cannot satisfy the progress pass.
        send(Type::Info, std::string("after ") + panel, "Body", "B", Call::Open);
        EXPECT_GE(framesUntil([&] { return textOf("Info/Title") == std::string("after ") + panel; }, 10), 0) << panel;
        EXPECT_FALSE(shown(panel)) << panel;
        // Takes the information panel down again, so the second pass does not begin behind it.
        send(Type::Info, std::string("after ") + panel, "Body", "B", Call::Close);
        frames(5);
    }
}

// The requester goes away (an ads manager with its scene) between its close and the close's turn,
// or before the player presses the panel's own button, whose close then has no requester either.
TEST_F(PanelNotificationsTest, ACloseWhoseRequesterIsGoneStillHidesItsPanel) {
    struct Case {
        const char* name;
        Notifications::NotificationType type;
        const char* panel;
        bool byButton;
    };
    const Case cases[] = {
        {"info, close queued", Type::Info, "Info", false},
        {"info, its continue button", Type::Info, "Info", true},
        {"progress, close queued", Type::Progress, "Progress", false},
    };
    for (const Case& c : cases) {
        // The previous case destroyed requester A, so each case needs a scene of its own.
        loadPanels();
        send(c.type, "Going", "Body", "A", Call::Open);
        ASSERT_TRUE(within(40, [&] { return shown(c.panel); })) << c.name;
        // No frame runs between this close and the destruction below, so the close is still
        // waiting when its requester goes.
        if (!c.byButton) send(c.type, "Going", "Body", "A", Call::Close);
        runtime().destroy(at("A"));
        if (c.byButton) click(std::string(c.panel) + "/Continue");
        EXPECT_GE(framesUntil([&] { return !shown(c.panel); }, 60), 0) << c.name;
        send(Type::Info, "Next", "Body", "B", Call::Open);
        // The title is compared too, since in the first two cases the same panel had been up with
        // "Going".
        EXPECT_TRUE(within(60, [&] { return shown("Info") && textOf("Info/Title") == "Next"; })) << c.name;
    }
}

// A graphic type outside the enumeration makes the graphic panel throw once it is up; held behind
// a notification on screen, the record reaches it through the dispatch.
TEST_F(PanelNotificationsTest, APanelThatThrowsOnAHeldRecordIsLoggedAndTheDispatchServesTheNext) {
    send(Type::Info, "First", "Body", "A", Call::Open);
    // Called directly because send() cannot pass a graphic type. With "First" on screen the record
    // is held, so its exception goes to the log and not to this caller.
    Notifications::NotificationHelper::SendNotification(runtime(), Type::GraphicWindow, "Bad", "Body", &probe("B"),
                                                        Call::Open, GraphicPanelType(7), nullptr);
    send(Type::SlidingText, "Next", "Body", "B", Call::Open);
    EXPECT_TRUE(within(10, [&] { return shown("Slide"); }));
    EXPECT_TRUE(logged("graphicType"));
    EXPECT_EQ(handler()->CurrentData().Context, "Next");
    // The dispatch still runs: the closes of the graphic panel, up with its texts, and of the first
    // panel reach them in turn.
    click("Graphic/Cancel");
    // The press above works because the graphic panel was already up when it threw.
    EXPECT_TRUE(within(10, [&] { return !shown("Graphic"); }));
    click("Info/Continue");
    EXPECT_TRUE(within(10, [&] { return !shown("Info"); }));
}

TEST_F(PanelNotificationsTest, ACloseForAPanelThatIsOffOnlyMarksItDone) {
    // Nothing was opened before, so this close meets a panel that is still hidden.
    send(Type::Progress, "Test Notification", "Notification Tested", "A", Call::Close);
    ASSERT_GE(framesUntil([&] { return face("Progress").NotifyOnClose(); }), 0);
    EXPECT_FALSE(shown("Progress"));
    // A hidden panel does not take over the close's text; the close shows in its done state alone.
    EXPECT_NE(textOf("Progress/Text"), "Notification Tested");
    send(Type::Info, "Next", "Body", "B", Call::Open);
    EXPECT_TRUE(within(3, [&] { return shown("Info"); }));
}

// The same close, this time taken out of the close queue: the dispatch waits on the panel, which
// is off and can never switch itself off again.
TEST_F(PanelNotificationsTest, AQueuedCloseForAProgressPanelAlreadyOffDoesNotStallTheDispatch) {
    send(Type::Progress, "Loading Ad", "This is Ad break.", "A", Call::Open);
    // Switches the panel's object off behind the handler's back, with no close sent, while the
    // handler still has its Open as the current record.
    panelObject("Progress").setActive(false);
    send(Type::Progress, "Loading Ad", "Ad Loaded", "A", Call::Close);
    send(Type::Info, "Next", "Body", "B", Call::Open);
    EXPECT_TRUE(within(4, [&] { return shown("Info"); }));
}

TEST_F(PanelNotificationsTest, ACallTypeOutsideTheEnumerationIsRefusedByEveryPanelAndChangesNothing) {
    Notifications::NotificationData odd;
    odd.Notifier = &probe("A");
    odd.NotifyCallType = Call(5);
    for (const char* name : {"Info", "Field", "Graphic", "Loading", "Progress"}) {
        try {
            // Given straight to the panel, past the handler, so the exception can be caught here
            // for each panel in turn.
            face(name).ShowNotification(odd);
            ADD_FAILURE() << name;
        } catch (const std::out_of_range& e) {
            EXPECT_NE(std::string(e.what()).find("NotifyCallType"), std::string::npos) << e.what();
        }
        // Hidden and not done is the state the panels start in, so the refusal comes before any
        // change.
        EXPECT_FALSE(shown(name)) << name;
        EXPECT_FALSE(face(name).NotifyOnClose()) << name;
    }
}

}  // namespace
}  // namespace reeftest
