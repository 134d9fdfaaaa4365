/*
 * Sends open and close requests to a notification handler and checks which panel receives them and
 * after how many frames. An open that finds nothing showing can be shown inside the call;
 * otherwise it joins the waiting queue, while a close matching the current record joins the close
 * queue, and a dispatch running over the frames delivers from both. The tests read the two queues,
 * the current record and the list of records each panel was given. The order of the sends matters,
 * because a request is decided against what is current at that moment.
 */
#include <stdexcept>

#include "engine/ui/canvas_group.hpp"
#include "notifications_scene.hpp"

namespace reeftest {
namespace {

using Notifications::NotificationData;

class NotificationHandlerTest : public NotificationsTest {
protected:
    void SetUp() override {
        load(notificationsScene());
        frames(2);  // the handler has linked its panels
    }
};

TEST_F(NotificationHandlerTest, TheHandlerIsTheOneInstanceKeptAcrossScenesAndLinksItsPanelsAfterOneFrame) {
    ASSERT_NE(handler(), nullptr);
    EXPECT_EQ(&handler()->gameObject().scene(), &runtime().keptScene());
    EXPECT_FLOAT_EQ(get<engine::CanvasGroup>("Canvas").alpha(), 1);
    for (const char* name : {"Info", "Progress", "Loading", "Sliding"}) EXPECT_EQ(panel(name).handler().get(), handler()) << name;
}

TEST_F(NotificationHandlerTest, AnOpenWhileIdleIsShownInsideTheCall) {
    // The title travels as the record's Context and the body as its Text; "A" names the requester
    // that becomes its Notifier.
    send(Type::Info, "Title", "Body", "A", Call::Open);
    ASSERT_EQ(panel("Info").shown.size(), 1u);
    EXPECT_TRUE(panel("Info").visible);
    EXPECT_EQ(panel("Info").shown[0].Text, "Body");
    EXPECT_EQ(handler()->CurrentData().Context, "Title");
    EXPECT_TRUE(handler()->WaitingQueue().empty());
}

TEST_F(NotificationHandlerTest, ASecondOpenOfTheSameKindReplacesTheFirstWithinAFewFrames) {
    send(Type::Info, "First", "1", "A", Call::Open);
    send(Type::Info, "Second", "2", "B", Call::Open);
    EXPECT_EQ(panel("Info").shown.size(), 1u) << "the second waits while the first is showing";
    EXPECT_LE(framesUntil([&] { return panel("Info").shown.size() == 2; }), 3);
    EXPECT_EQ(panel("Info").shown[1].Context, "Second");
    EXPECT_EQ(handler()->CurrentData().Notifier.get(), &requester("B"));
}

TEST_F(NotificationHandlerTest, AnOpenAndItsCloseHideThePanelAndLeaveTheCloseCurrent) {
    send(Type::Info, "Title", "Body", "A", Call::Open);
    send(Type::Info, "Title", "another text", "A", Call::Close);  // the text plays no part
    EXPECT_TRUE(panel("Info").visible) << "the close is delivered on a later frame";
    EXPECT_EQ(handler()->CloseQueue().size(), 1u);
    EXPECT_LE(framesUntil([&] { return !panel("Info").visible; }), 3);
    EXPECT_TRUE(handler()->CloseQueue().empty());
    EXPECT_TRUE(handler()->WaitingQueue().empty());
    // A delivered close stays current but does not count as showing, so an open sent after it is
    // shown inside its call. Later tests rely on this to get past the queues.
    EXPECT_EQ(handler()->CurrentData().NotifyCallType, Call::Close);
}

TEST_F(NotificationHandlerTest, ACloseOfAnotherKindIsQueuedAsTheCloseButGoesToThePanelOfItsKind) {
    send(Type::Info, "Title", "Body", "A", Call::Open);
    // The match with the current record looks at requester and context, not at the kind, so this
    // sliding-text close enters the close queue although an Info is showing. Delivery then goes by
    // kind, which leaves the Info panel up.
    send(Type::SlidingText, "Title", "Body", "A", Call::Close);
    EXPECT_EQ(handler()->CloseQueue().size(), 1u);
    frames(3);
    ASSERT_EQ(panel("Sliding").shown.size(), 1u);
    EXPECT_EQ(panel("Sliding").shown[0].NotifyCallType, Call::Close);
    EXPECT_TRUE(panel("Info").visible);
}

TEST_F(NotificationHandlerTest, AProgressCloseHoldsTheDispatchUntilItsPanelIsDone) {
    send(Type::Progress, "Loading Ad", "This is Ad break.", "A", Call::Open);
    send(Type::Progress, "Loading Ad", "Ad Loaded", "A", Call::Close);
    // Waits behind the progress notification, so the frame it opens on shows how long the progress
    // close held the dispatch.
    send(Type::Info, "Next", "Body", "B", Call::Open);
    // A panel's shown list records closes as well as opens, so the second entry is the close. The
    // count for the Info open below starts from this frame.
    const int closed = framesUntil([&] { return panel("Progress").shown.size() == 2; });
    ASSERT_GE(closed, 0);
    EXPECT_EQ(panel("Progress").shown[1].Text, "Ad Loaded");
    const int opened = framesUntil([&] { return !panel("Info").shown.empty(); });
    // 0.75 s is 45 frames; the panel reports done on the 45th and the next pass delivers.
    EXPECT_GE(opened, 45);
    EXPECT_LE(opened, 48);
}

TEST_F(NotificationHandlerTest, AnOpenAfterTheProgressCloseWasDeliveredOpensAtOnce) {
    send(Type::Progress, "Loading Ad", "This is Ad break.", "A", Call::Open);
    send(Type::Progress, "Loading Ad", "Ad Failed To Load", "A", Call::Close);
    ASSERT_GE(framesUntil([&] { return panel("Progress").shown.size() == 2; }), 0);
    // Unlike in the test before, this open is sent once the close is already current. It is
    // decided inside the call and so skips the wait that the dispatch is still in.
    send(Type::Info, "Next", "Body", "B", Call::Open);
    EXPECT_EQ(panel("Info").shown.size(), 1u);
    EXPECT_FALSE(panel("Progress").NotifyOnClose()) << "the progress panel still shows its close text";
}

TEST_F(NotificationHandlerTest, ALoadingScreenNeverHoldsTheDispatch) {
    send(Type::LoadingScreen, "Loading", "", "A", Call::Open);
    send(Type::Info, "Meanwhile", "Body", "B", Call::Open);
    EXPECT_LE(framesUntil([&] { return !panel("Info").shown.empty(); }), 3);
    EXPECT_TRUE(panel("Loading").visible);
    // While the loading screen is up, a request behind it goes on just as quickly.
    send(Type::LoadingScreen, "Loading", "", "A", Call::Open);
    send(Type::SlidingText, "Slide", "Body", "B", Call::Open);
    // Two records are queued here, the repeated loading screen and the slide behind it, so the
    // limit is twice the three frames allowed for one.
    EXPECT_LE(framesUntil([&] { return !panel("Sliding").shown.empty(); }), 6);
    EXPECT_TRUE(panel("Loading").visible);
}

TEST_F(NotificationHandlerTest, AStaleCloseHidesItsKindsPanelEvenOverANewerNotification) {
    send(Type::Info, "First", "1", "A", Call::Open);
    send(Type::Info, "Second", "2", "B", Call::Open);
    ASSERT_GE(framesUntil([&] { return panel("Info").shown.size() == 2; }), 0);
    // First from A no longer equals the current Second from B, so this close goes to the waiting
    // queue and not to the close queue. When its turn comes, the panel is hidden by kind alone,
    // without a check that it still shows First.
    send(Type::Info, "First", "1", "A", Call::Close);  // no longer current: waits its turn
    EXPECT_EQ(handler()->WaitingQueue().size(), 1u);
    EXPECT_LE(framesUntil([&] { return !panel("Info").visible; }), 3);
    EXPECT_EQ(panel("Info").shown.back().Context, "First");
}

TEST_F(NotificationHandlerTest, AStaleCloseAtTheHeadOfTheCloseQueueHoldsTheDispatchForTheTimeout) {
    send(Type::Info, "First", "1", "A", Call::Open);
    send(Type::Info, "First", "1", "A", Call::Close);
    // The open is still current because no frame has run since, so this close matches as well and
    // both enter the close queue. Delivering the first leaves the second at the head with nothing
    // left to close.
    send(Type::Info, "First", "1", "A", Call::Close);  // closed twice
    ASSERT_GE(framesUntil([&] { return handler()->CloseQueue().size() == 1; }), 0);
    send(Type::SlidingText, "Second", "2", "B", Call::Open);  // current is a close: shown at once
    ASSERT_TRUE(panel("Sliding").visible);
    // The panel has already recorded the open and the first close, so the stale close is
    // recognised as one entry more than now.
    const std::size_t infoShown = panel("Info").shown.size();
    // 0.5 s is 30 frames of 1/60 s: the timer reaches it in the 30th frame of the wait.
    const int delivered = framesUntil([&] { return panel("Info").shown.size() > infoShown; });
    EXPECT_GE(delivered, 29);
    EXPECT_LE(delivered, 32);
    EXPECT_TRUE(panel("Sliding").visible);
    EXPECT_TRUE(handler()->CloseQueue().empty());
}

TEST_F(NotificationHandlerTest, ADestroyedPanelNeitherHoldsTheDispatchNorServesItsKind) {
    send(Type::Progress, "Loading Ad", "This is Ad break.", "A", Call::Open);
    send(Type::Progress, "Loading Ad", "Ad Loaded", "A", Call::Close);
    send(Type::Info, "Next", "Body", "B", Call::Open);
    ASSERT_GE(framesUntil([&] { return panel("Progress").shown.size() == 2; }), 0);
    runtime().destroy(at("Canvas/Progress"));  // while the dispatch waits for it to be done
    // With the panel alive this would take at least 45 frames, so 3 show that the destroyed panel
    // ended the wait.
    EXPECT_LE(framesUntil([&] { return !panel("Info").shown.empty(); }), 3);
    send(Type::Progress, "Again", "Body", "A", Call::Open);
    frames(3);
    EXPECT_EQ(handler()->CurrentData().Context, "Again") << "current, with no panel to show it";
}

// A component running the public DequeueNotification itself can empty the close queue while the
// dispatch is looking at its head.
class Dequeuer : public engine::Component {
public:
    // The routine runs on this component, beside the handler's own dispatch. Its first step is
    // taken inside the call, which is why the test can expect an empty close queue straight
    // afterwards.
    void dequeueOnce(Notifications::NotificationHandler& h) { startRoutine(h.DequeueNotification()); }
};

TEST_F(NotificationHandlerTest, ACloseQueueEmptiedBesideTheDispatchEndsItsWaitForTheClose) {
    send(Type::Info, "First", "1", "A", Call::Open);
    send(Type::Info, "First", "1", "A", Call::Close);
    send(Type::Info, "First", "1", "A", Call::Close);
    ASSERT_GE(framesUntil([&] { return handler()->CloseQueue().size() == 1; }), 0);
    send(Type::SlidingText, "Second", "2", "B", Call::Open);  // the dispatch now waits on the stale head
    frames(3);
    // Held back because Second is showing; its delivery marks the moment the dispatch gets going
    // again.
    send(Type::SlidingText, "Third", "3", "B", Call::Open);
    object("Dequeuer").addComponent<Dequeuer>().dequeueOnce(*handler());
    EXPECT_TRUE(handler()->CloseQueue().empty());
    // Only about 3 of the timeout's 30 frames have gone by, so delivery within 3 more means the
    // wait was ended early and did not run out.
    EXPECT_LE(framesUntil([&] { return panel("Sliding").shown.size() == 2; }), 3) << "the dispatch went on at once";
    EXPECT_FALSE(logged("Exception"));
}

TEST_F(NotificationHandlerTest, ARecordWithoutANotifierNeverBecomesCurrent) {
    sendRecord(Type::Info, "Nobody", "Body", nullptr, Call::Open);
    EXPECT_TRUE(panel("Info").shown.empty());
    EXPECT_FALSE(handler()->CurrentData().Notifier);
    // Held while another shows, it is taken out in turn and changes nothing.
    send(Type::Info, "Someone", "Body", "A", Call::Open);
    sendRecord(Type::SlidingText, "Nobody", "Body", nullptr, Call::Open);
    EXPECT_EQ(handler()->WaitingQueue().size(), 1u);
    frames(5);
    EXPECT_TRUE(handler()->WaitingQueue().empty());
    EXPECT_TRUE(panel("Sliding").shown.empty());
    EXPECT_EQ(handler()->CurrentData().Context, "Someone");
}

TEST_F(NotificationHandlerTest, ADestroyedRequesterReadsAsAbsentSoTheNextOpenIsShownAtOnce) {
    send(Type::Info, "Gone", "Body", "A", Call::Open);
    runtime().destroy(at("A"));
    frames(1);
    // The record itself stays current, but its Notifier now tests false, and an open without a
    // live notifier does not hold back the next one.
    EXPECT_FALSE(handler()->CurrentData().Notifier);
    send(Type::SlidingText, "Next", "Body", "B", Call::Open);
    EXPECT_EQ(panel("Sliding").shown.size(), 1u);
}

TEST_F(NotificationHandlerTest, AnAbsentAndAnEmptyContextAreDifferentNotifications) {
    sendRecord(Type::Info, std::nullopt, "Body", &requester("A"), Call::Open);
    // An empty string is not equal to an absent context, so this close does not match the current
    // record and goes to the waiting queue. The last close repeats the absent context, matches and
    // goes to the close queue.
    sendRecord(Type::Info, std::string(), "Body", &requester("A"), Call::Close);
    EXPECT_TRUE(handler()->CloseQueue().empty());
    EXPECT_EQ(handler()->WaitingQueue().size(), 1u);
    sendRecord(Type::Info, std::nullopt, "Body", &requester("A"), Call::Close);
    EXPECT_EQ(handler()->CloseQueue().size(), 1u);
}

TEST_F(NotificationHandlerTest, DisablingEmptiesBothQueuesAndLeavesThePanelsOnScreen) {
    send(Type::Info, "Title", "Body", "A", Call::Open);
    send(Type::SlidingText, "Waiting", "Body", "B", Call::Open);
    send(Type::Info, "Title", "Body", "A", Call::Close);
    handler()->setEnabled(false);
    EXPECT_TRUE(handler()->CloseQueue().empty());
    EXPECT_TRUE(handler()->WaitingQueue().empty());
    EXPECT_TRUE(panel("Info").visible);
    // The current record survives the disable, which is why the close sent below still matches it
    // and enters the close queue.
    EXPECT_EQ(handler()->CurrentData().Context, "Title");
    // While disabled, requests are still decided and held, but nothing is dispatched.
    send(Type::Info, "Title", "Body", "A", Call::Close);
    frames(10);
    EXPECT_TRUE(panel("Info").visible);
    EXPECT_EQ(handler()->CloseQueue().size(), 1u);
    handler()->setEnabled(true);
    EXPECT_LE(framesUntil([&] { return !panel("Info").visible; }), 3);
    EXPECT_TRUE(panel("Sliding").shown.empty()) << "what was held at the disable is gone";
}

TEST_F(NotificationHandlerTest, AnOpenWhileDisabledAndIdleIsStillShownAtOnce) {
    handler()->setEnabled(false);
    // An immediate open is handled within the send itself and needs no dispatch, so it works while
    // the handler is disabled.
    send(Type::Info, "Title", "Body", "A", Call::Open);
    EXPECT_EQ(panel("Info").shown.size(), 1u);
}

TEST_F(NotificationHandlerTest, AnOpenAtTheHeadOfTheCloseQueueHoldsANewOpenBack) {
    NotificationData fed;
    fed.Notifier = &requester("A");
    fed.Context = "Fed";
    // EnqueueNotification puts the record into the close queue whatever its call type, and this
    // one has its call type left at the default. Nothing is showing, so it is this head alone that
    // holds back the open sent next.
    handler()->EnqueueNotification(fed);
    send(Type::SlidingText, "Held", "Body", "B", Call::Open);
    EXPECT_TRUE(panel("Sliding").shown.empty());
    EXPECT_EQ(handler()->WaitingQueue().size(), 1u);
    // A close matching the current (empty) record joins that queue while its head is an Open.
    sendRecord(Type::Info, std::nullopt, std::nullopt, nullptr, Call::Close);
    EXPECT_EQ(handler()->CloseQueue().size(), 2u);
}

TEST_F(NotificationHandlerTest, ACallTypeOutOfRangeIsAnErrorNamingTheArgumentAndHoldsNothing) {
    NotificationData bad;
    bad.Notifier = &requester("A");
    bad.NotifyCallType = static_cast<Call>(7);
    try {
        handler()->HandleNotificationPanel(bad);
        FAIL() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("nData"), std::string::npos) << e.what();
    }
    // The queues are checked after the throw, so the bad record must not have been stored on the
    // way to the error.
    EXPECT_TRUE(handler()->CloseQueue().empty());
    EXPECT_TRUE(handler()->WaitingQueue().empty());
}

TEST_F(NotificationHandlerTest, ABadCallTypeMadeCurrentThroughTheCloseQueueStopsTheDispatchWithAnError) {
    NotificationData bad;
    bad.Notifier = &requester("A");
    bad.NotifyCallType = static_cast<Call>(7);
    bad.NotifyType = Type::GraphicWindow;  // no panel would take it: each refuses a bad call type
    handler()->EnqueueNotification(bad);
    // Not a close, so the dispatch waits the timeout for one, then makes it current.
    EXPECT_GE(framesUntil([&] { return logged("NotifyCallType"); }), 30);
    send(Type::Info, "After", "1", "B", Call::Open);  // nothing is showing: shown at once
    send(Type::SlidingText, "Held", "2", "B", Call::Open);
    // Twice the timeout, so a dispatch that was still running would have delivered the held record
    // by now.
    frames(60);
    EXPECT_EQ(handler()->WaitingQueue().size(), 1u) << "nothing dispatches any more";
    EXPECT_TRUE(panel("Sliding").shown.empty());
}

// Derives from the base fixture directly, so the SetUp that loads the notification scene does not
// run and Instance() finds no handler.
class SendWithoutHandlerTest : public NotificationsTest {};

TEST_F(SendWithoutHandlerTest, ARequestWithoutAHandlerIsDroppedSilently) {
    TestRequester& r = object("Requester").addComponent<TestRequester>();
    EXPECT_NO_THROW(sendRecord(Type::Info, "Title", "Body", &r, Call::Open));
    EXPECT_EQ(Notifications::NotificationHandler::Instance(runtime()), nullptr);
}

}  // namespace
}  // namespace reeftest
