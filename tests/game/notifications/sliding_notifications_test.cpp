/*
 * Drives the two sliding banners, the plain text one and the accept/decline one, with requests to
 * the notification handler and watches their positions as headless frames run. A test loads the
 * panels, sends an Open or a Close, and then polls the banner's place under a frame limit, because
 * a later step only means something once the banner has arrived. Sounds are counted from the
 * recorded audio events, and answers are read from the probe that was named as notifier. The
 * limits follow from 60 frames to a second: a 0.5 s slide takes about 30 frames.
 */
#include <string>
#include <vector>

#include "engine/backend/headless/recording_audio.hpp"
#include "engine/core/routine.hpp"
#include "engine/ui/rect_transform.hpp"
#include "panels_scene.hpp"

namespace reeftest {
namespace {

using engine::Vec2;

// Sends a sliding notice one frame after start, as the ad disclaimer does.
class FirstFrameNotice : public engine::Component, public Notifications::INotifier {
public:
    // The interface demands an answer handler, but a sliding text gives no answer, so there is
    // nothing to do here.
    void Notify(std::optional<std::string>, bool, bool) override {}

protected:
    // The request is not sent from here: the routine carries it past this frame.
    void Start() override { startRoutine(SendAfterAFrame()); }

private:
    engine::Routine SendAfterAFrame() {
        // Without this wait the request would go out during Start itself, and the case tested
        // here, a notice in the following frame, would not occur.
        co_await engine::NextFrame{};
        Notifications::NotificationHelper::SendNotification(runtime(), Notifications::NotificationType::SlidingText,
                                                            "Ad break", "An ad will play soon.", this,
                                                            Notifications::NotifyCallType::Open,
                                                            Notifications::GraphicPanelType::None, nullptr);
    }
};

// Returns a value only so that the call can stand in a member initialiser.
bool registerFirstFrameNotice(engine::TypeRegistry& registry) {
    registry.component<FirstFrameNotice>("FirstFrameNotice");
    return true;
}

// Registers the extra component type in its constructor, so the type is known before any test
// loads a scene whose JSON names it.
class SlidingNotificationsTest : public PanelsTest {
protected:
    SlidingNotificationsTest() : registered_(registerFirstFrameNotice(runtime().types())) {}
    engine::RectTransform& banner(const std::string& name) { return on<engine::RectTransform>(name); }
    // Whether the banner sits at `position` within a hundredth of a unit: a slide settles on its
    // target a growing share at a time, far closer than a pixel but not always exactly.
    bool reaches(const std::string& name, Vec2 position, int limit) {
        return within(limit, [&] { return at(name, position); });
    }
    // Both axes have to match, so a banner that is right along its slide but shifted across it
    // does not count as arrived.
    bool at(const std::string& name, Vec2 position) {
        const Vec2 p = positionOf(name);
        return std::abs(p.x - position.x) < 0.01f && std::abs(p.y - position.y) < 0.01f;
    }
    // Counts every slide sound recorded so far, across scene loads too, so a test that loads more
    // than once compares with a count taken earlier.
    int slideSounds() {
        int n = 0;
        for (const auto& e : platform.audio().events()) n += e.kind == engine::AudioEventKind::OneShot && e.clip == "slide";
        return n;
    }

private:
    bool registered_;
};

// One edge of the screen with the placement it implies. Only the axis of the slide is replaced:
// for Top, x keeps the offset 20 while y goes from 200, the banner's height, to 0, and the 999 is
// dropped. For Left, y keeps 999 while x goes from -600, the width, to 0.
struct SideCase {
    const char* side;
    Vec2 anchor, pivot;
    Vec2 start, inView;  // the banner is 600 × 200, its offset (20, 999)
};

TEST_F(SlidingNotificationsTest, FromEachEdgeTheTextBannerSlidesInStaysSlidesOutAndClosesItself) {
    const SideCase cases[] = {
        {"Top", {0.5f, 1}, {0.5f, 1}, {20, 200}, {20, 0}},
        {"Bottom", {0.5f, 0}, {0.5f, 0}, {20, -200}, {20, 0}},
        {"Left", {0, 0.5f}, {0, 0.5f}, {-600, 999}, {0, 999}},
        {"Right", {1, 0.5f}, {1, 0.5f}, {600, 999}, {0, 999}},
    };
    // Each side loads the panels again within the same test, so recorded sounds from earlier sides
    // are still there.
    for (const SideCase& c : cases) {
        PanelsOptions o;
        o.topSide = c.side;
        loadPanels(o);
        EXPECT_FALSE(shown("Slide")) << c.side << ": off until the first notice";
        EXPECT_EQ(banner("Slide").anchorMin(), c.anchor) << c.side;
        EXPECT_EQ(banner("Slide").anchorMax(), c.anchor) << c.side;
        EXPECT_EQ(banner("Slide").pivot(), c.pivot) << c.side;
        EXPECT_TRUE(at("Slide", c.start)) << c.side;

        // Taken before the request, so the checks below see just this side's sounds.
        const int soundsBefore = slideSounds();
        send(Type::SlidingText, "Hello", "Banner text", "A", Call::Open);
        EXPECT_TRUE(shown("Slide")) << c.side;
        EXPECT_EQ(textOf("Slide/Title"), "Hello");
        EXPECT_EQ(textOf("Slide/Body"), "Banner text");
        frames(1);
        EXPECT_EQ(slideSounds(), soundsBefore + 1) << c.side;
        EXPECT_TRUE(reaches("Slide", c.inView, 30)) << c.side << ": in view within the 0.5 s slide";
        // The stay lasts 60 frames; 55 stop just short of its end, so the banner must not have
        // left yet.
        frames(55);
        EXPECT_TRUE(at("Slide", c.inView)) << c.side << ": stays its second";
        EXPECT_TRUE(reaches("Slide", c.start, 40)) << c.side << ": out again";
        // The test sends no Close in this loop, so the one that becomes current comes from the
        // banner itself.
        EXPECT_TRUE(within(20, [&] { return handler()->CurrentData().NotifyCallType == Call::Close; })) << c.side;
        // The banner's own Close has to repeat the type, title, text and notifier of the Open it
        // ends.
        const Notifications::NotificationData close = handler()->CurrentData();
        EXPECT_EQ(close.NotifyType, Type::SlidingText);
        EXPECT_EQ(close.Context, "Hello");
        EXPECT_EQ(close.Text, "Banner text");
        EXPECT_EQ(close.Notifier.get(), &probe("A"));
        EXPECT_TRUE(probe("A").answers.empty()) << "the text banner never answers";
        // Still one sound after the whole show: sliding out is silent.
        EXPECT_EQ(slideSounds(), soundsBefore + 1);
    }
}

TEST_F(SlidingNotificationsTest, WithoutAnAudioManagerTheBannerSlidesSilently) {
    PanelsOptions o;
    o.audio = false;
    loadPanels(o);
    // Drops what loading wrote, so the exception check below concerns the notice alone.
    runtime().log().clearLines();
    send(Type::SlidingText, "Hello", "Quiet", "A", Call::Open);
    // Arriving in view shows that the slide goes on past the point where the sound would have
    // played.
    EXPECT_TRUE(reaches("Slide", {20, 0}, 30));
    EXPECT_EQ(slideSounds(), 0);
    EXPECT_FALSE(logged("Exception"));
}

TEST_F(SlidingNotificationsTest, AnOutsideCloseWhileTheBannerStaysSlidesItOutAtOnce) {
    loadPanels();
    send(Type::SlidingText, "Hello", "Text", "A", Call::Open);
    ASSERT_TRUE(reaches("Slide", {20, 0}, 30));
    send(Type::SlidingText, "Hello", "Text", "A", Call::Close);
    // 35 frames are fewer than the 60 of the stay, so only the Close can have moved the banner
    // this early.
    EXPECT_TRUE(reaches("Slide", {20, 200}, 35)) << "well before its stay is over";
    EXPECT_TRUE(get<Notifications::LobbyNotification>("Canvas/Slide").Notification()->NotifyOnClose());
    // Two seconds, longer than the one-second stay and a half-second slide together: a show left
    // running would have had time to move the banner again.
    frames(120);
    EXPECT_TRUE(at("Slide", Vec2(20, 200))) << "the stopped show never comes back";
}

TEST_F(SlidingNotificationsTest, ASecondTextWhileInViewSlidesOutAndInAgainWithTheNewTexts) {
    loadPanels();
    send(Type::SlidingText, "First", "1", "A", Call::Open);
    ASSERT_TRUE(reaches("Slide", {20, 0}, 30));
    send(Type::SlidingText, "Second", "2", "B", Call::Open);
    // The new title appears within three frames, while the old banner is still on its way out, not
    // after it has left.
    EXPECT_TRUE(within(3, [&] { return textOf("Slide/Title") == "Second"; }));
    // In view is y = 0 and fully out is y = 200, so this is three quarters of the way out.
    EXPECT_TRUE(within(30, [&] { return positionOf("Slide").y > 150; })) << "out first";
    EXPECT_TRUE(reaches("Slide", {20, 0}, 40)) << "then in again";
}

TEST_F(SlidingNotificationsTest, ACloseForABannerThatIsOffOnlyMarksItDone) {
    loadPanels();
    runtime().log().clearLines();
    send(Type::SlidingText, "Never shown", "Text", "A", Call::Close);
    // The flag is looked at on the banner's own notification, as there is no movement to wait for.
    EXPECT_TRUE(within(3, [&] { return get<Notifications::LobbyNotification>("Canvas/Slide").Notification()->NotifyOnClose(); }));
    EXPECT_FALSE(shown("Slide"));
    EXPECT_FALSE(logged("refused")) << "no routine is started on the switched-off banner";
    EXPECT_FALSE(logged("Exception"));
}

struct AnswerCase {
    const char* button;
    bool accepted;
};

TEST_F(SlidingNotificationsTest, AcceptAndDeclineCloseAnswerAndSlideTheBannerOut) {
    loadPanels();
    for (const AnswerCase c : {AnswerCase{"Accept", true}, AnswerCase{"Decline", false}}) {
        // Both lists are emptied for each button, so size 1 and index 0 below refer to this
        // question and not to the previous one.
        probe("A").answers.clear();
        probe("A").closeQueuedFirst.clear();
        send(Type::SlidingResponse, "Question", "Yes or no?", "A", Call::Open);
        EXPECT_TRUE(shown("Response"));
        EXPECT_EQ(textOf("Response/Title"), "Question");
        // The slide in takes 1 s, 60 frames, and the limit leaves ten to spare.
        ASSERT_TRUE(reaches("Response", {0, 0}, 70)) << c.button;
        click(std::string("Response/") + c.button);
        click(std::string("Response/") + c.button);  // pressed again while the banner slides out
        ASSERT_EQ(probe("A").answers.size(), 1u) << "one answer per question: " << c.button;
        EXPECT_EQ(probe("A").answers[0].notifyData, std::string()) << c.button;
        EXPECT_EQ(probe("A").answers[0].accepted, c.accepted) << c.button;
        EXPECT_EQ(probe("A").answers[0].rejected, !c.accepted) << c.button;
        EXPECT_TRUE(probe("A").closeQueuedFirst[0]) << c.button;
        // Out in 0.25 s is 15 frames. Waiting for it also lets the next button start with the
        // banner at rest.
        EXPECT_TRUE(reaches("Response", {0, -300}, 20)) << c.button;
        EXPECT_EQ(handler()->CurrentData().NotifyCallType, Call::Close) << c.button;
    }
}

TEST_F(SlidingNotificationsTest, ACloseDoesNotMoveTheAcceptDeclineBanner) {
    loadPanels();
    send(Type::SlidingResponse, "Question", "Yes or no?", "A", Call::Open);
    ASSERT_TRUE(reaches("Response", {0, 0}, 70));
    send(Type::SlidingResponse, "Question", "Yes or no?", "A", Call::Close);
    // Four times the 15 frames a slide out needs, so a banner that reacted to the Close would be
    // gone by now.
    frames(60);
    EXPECT_TRUE(at("Response", Vec2(0, 0)));
    EXPECT_TRUE(get<Notifications::LobbyNotification>("Canvas/Response").Notification()->NotifyOnClose());
}

// The banner slides in over 1 s and out over 0.25 s: an answer early in the slide in must stop it,
// or the banner would come back into view once the slide out is over.
TEST_F(SlidingNotificationsTest, AnAnswerWhileSlidingInStopsTheSlideIn) {
    loadPanels();
    send(Type::SlidingResponse, "Question", "Yes or no?", "A", Call::Open);
    // About 0.13 s into the one-second slide from y = -300 to 0, so most of the way is still
    // ahead.
    frames(8);
    ASSERT_LT(positionOf("Response").y, -100) << "still sliding in";
    click("Response/Accept");
    EXPECT_TRUE(reaches("Response", {0, -300}, 20));
    // The slide in had 52 of its 60 frames left; 90 outlast it, so a slide still running would
    // show.
    frames(90);
    EXPECT_TRUE(at("Response", Vec2(0, -300))) << "out of view for good";
    EXPECT_EQ(probe("A").answers.size(), 1u);
}

// The notice arrives in the frame the banners place themselves, before or after them.
TEST_F(SlidingNotificationsTest, ANoticeSentOnTheFirstFrameShowsWhateverTheSceneOrder) {
    const std::string notice = R"({"name": "Notice", "components": [{"type": "FirstFrameNotice"}]},)";
    for (bool noticeFirst : {true, false}) {
        PanelsOptions o;
        // The text goes in front of the scene's own objects, which is why it ends in a comma.
        if (noticeFirst) o.before = notice;
        loadFresh(panelsScene(o));
        if (!noticeFirst) {
            // After the canvas in scene order: an object made now starts after the banners.
            object("Notice").addComponent<FirstFrameNotice>();
        }
        // The first frame runs Start, and the second resumes the routine that sends the notice.
        frames(2);
        EXPECT_TRUE(shown("Slide")) << (noticeFirst ? "notice first" : "banners first");
        EXPECT_EQ(textOf("Slide/Title"), "Ad break");
        EXPECT_TRUE(reaches("Slide", {20, 0}, 35)) << (noticeFirst ? "notice first" : "banners first");
        // Covers the 60 frames of the stay and about 30 of the slide out, with room to spare.
        EXPECT_TRUE(reaches("Slide", {20, 200}, 120)) << (noticeFirst ? "notice first" : "banners first");
        EXPECT_TRUE(within(20, [&] { return handler()->CurrentData().NotifyCallType == Call::Close; }));
    }
}

}  // namespace
}  // namespace reeftest
