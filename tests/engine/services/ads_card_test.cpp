// The cards of the simulated network: the game below is frozen while one shows, and the player's
// presses on the card's buttons decide how it ends.

#include "ads_fixture.hpp"
#include "engine/backend/headless/headless_platform.hpp"

namespace {

using engine::AdKind;
using engine::AdsOptions;
using engine::Vec2;
using reeftest::GameBelow;

class AdsCardTest : public reeftest::AdsTest {
protected:
    // Every kind loaded and ready, with short cards.
    void startLoaded() {
        AdsOptions options;
        for (auto& k : options.kinds) k.loadSeconds = 0;
        options.interstitialCloseAfterSeconds = 3;
        options.rewardedVideoSeconds = 5;
        options.appOpenSeconds = 4;
        start(options);
        ads().initialise();
        frames(1);
    }
    // Shows `kind`, counting its answers.
    void show(AdKind kind) {
        if (kind == AdKind::Interstitial) ads().showInterstitial([this] { ++answers; });
        if (kind == AdKind::RewardedVideo) ads().showRewardedVideo([this](bool w) { ++answers, watched = w; });
        if (kind == AdKind::AppOpen) ads().showAppOpen();
    }
    bool cardUp() { return ads().card().has_value(); }

    engine::AdCardLayout layout;
    int answers = 0;
    bool watched = false;
};

TEST_F(AdsCardTest, GameTimeStopsWhileACardShowsAndComesBackAsItWas) {
    startLoaded();
    runtime().time().setTimeScale(0.5f);
    GameBelow& below = game();
    frames(60);
    EXPECT_NEAR(below.gameSeconds, 0.5f, 1e-3f);
    show(AdKind::RewardedVideo);
    EXPECT_EQ(runtime().time().timeScale(), 0.0f);
    seconds(4);
    EXPECT_TRUE(cardUp());
    EXPECT_NEAR(below.gameSeconds, 0.5f, 1e-3f) << "the game must not move under the card";
    seconds(1.5);
    EXPECT_FALSE(cardUp());
    EXPECT_EQ(runtime().time().timeScale(), 0.5f);
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(watched);
    const float resumedAt = below.gameSeconds;
    frames(60);
    EXPECT_NEAR(below.gameSeconds - resumedAt, 0.5f, 1e-3f);
}

TEST_F(AdsCardTest, TheGameGetsNoPressesWhileACardShows) {
    startLoaded();
    GameBelow& below = game();
    tapAndSettle({540, 960});
    EXPECT_EQ(below.presses, 1);
    show(AdKind::Interstitial);
    tapAndSettle({540, 960});
    seconds(3.5);
    tapAndSettle(layout.closeButton.centre());  // closes the card; the game must not see it either
    EXPECT_FALSE(cardUp());
    EXPECT_EQ(below.presses, 1);
    tapAndSettle({540, 960});
    EXPECT_EQ(below.presses, 2);
    EXPECT_EQ(answers, 1);
}

// The store button of an advertisement: the card stays up and notes when it was pressed, so it can
// say what a real store would open; the app-open card has none.
TEST_F(AdsCardTest, TheStoreButtonKeepsTheCardUpAndIsNotedOnIt) {
    startLoaded();
    for (const AdKind kind : {AdKind::Interstitial, AdKind::RewardedVideo}) {
        SCOPED_TRACE(int(kind));
        show(kind);
        seconds(0.5);
        EXPECT_LT(ads().card()->sinceStoreAsked, 0) << "not pressed yet";
        tapAndSettle(layout.callToAction.centre());
        ASSERT_TRUE(cardUp());
        const float since = ads().card()->sinceStoreAsked;
        EXPECT_GE(since, 0);
        seconds(0.5);
        EXPECT_NEAR(ads().card()->sinceStoreAsked, since + 0.5f, 0.05f);
        if (kind == AdKind::Interstitial) {
            seconds(3);
            ads().closeInterstitial();
        } else {
            ads().skipRewardedVideo();
        }
        ASSERT_FALSE(cardUp());
        seconds(15);  // loaded again
    }
    EXPECT_EQ(answers, 2);
    show(AdKind::AppOpen);
    ads().askStore();
    ASSERT_TRUE(cardUp());
    EXPECT_LT(ads().card()->sinceStoreAsked, 0);
}

struct PressCase {
    const char* name;
    AdKind kind;
    double waitSeconds;  // before the press
    Vec2 at;             // in reference units
    bool closes;
};

TEST_F(AdsCardTest, PressesOnTheCardDecideHowItEnds) {
    const engine::AdCardLayout l;
    const PressCase cases[] = {
        {"interstitial, close button not shown yet", AdKind::Interstitial, 1.0, l.closeButton.centre(), false},
        {"interstitial, close button shown", AdKind::Interstitial, 3.2, l.closeButton.centre(), true},
        {"interstitial, press beside the button", AdKind::Interstitial, 3.2, l.panel.centre(), false},
        {"rewarded, skip at once", AdKind::RewardedVideo, 0.1, l.skipButton.centre(), true},
        {"rewarded, skip near the end", AdKind::RewardedVideo, 4.5, l.skipButton.centre(), true},
        {"rewarded, press on the video", AdKind::RewardedVideo, 1.0, l.panel.centre(), false},
        {"app-open, press anywhere", AdKind::AppOpen, 0.5, {20, 1900}, true},
    };
    for (const PressCase& c : cases) {
        SCOPED_TRACE(c.name);
        startLoaded();
        answers = 0;
        watched = true;
        show(c.kind);
        seconds(c.waitSeconds);
        tapAndSettle(c.at);
        EXPECT_EQ(cardUp(), !c.closes);
        if (c.kind != AdKind::AppOpen) {
            frames(1);
            EXPECT_EQ(answers, c.closes ? 1 : 0);
            if (c.closes && c.kind == AdKind::RewardedVideo) {
                EXPECT_FALSE(watched) << "skipping is not watching";
            }
        }
    }
}

TEST_F(AdsCardTest, CardsCloseByThemselvesOnlyWhereTheyShould) {
    startLoaded();
    show(AdKind::Interstitial);
    seconds(60);
    EXPECT_TRUE(cardUp()) << "an interstitial waits for its close button";
    EXPECT_TRUE(ads().card()->closeButtonShown);
    ads().closeInterstitial();
    startLoaded();
    show(AdKind::AppOpen);
    seconds(3.9);
    EXPECT_TRUE(cardUp());
    seconds(0.2);
    EXPECT_FALSE(cardUp());
}

TEST_F(AdsCardTest, TheCardReportsItsProgressOnRealTime) {
    startLoaded();
    show(AdKind::RewardedVideo);
    seconds(2.5);
    ASSERT_TRUE(cardUp());
    EXPECT_EQ(ads().card()->kind, AdKind::RewardedVideo);
    EXPECT_NEAR(ads().card()->progress, 0.5f, 0.01f);
    EXPECT_NEAR(ads().card()->secondsShown, 2.5f, 0.02f);
    EXPECT_FALSE(ads().card()->closeButtonShown);
}

TEST_F(AdsCardTest, PressesAreMappedFromAFittedWindow) {
    // A square window letterboxes the portrait card: the reference screen is 1080/1920 as tall as
    // the window and centred.
    startLoaded();
    services().overlay().setScreenSize({1000, 1000});
    const float scale = 1000.0f / 1920.0f;
    const Vec2 origin{(1000 - 1080 * scale) / 2, 0};
    show(AdKind::RewardedVideo);
    tapAndSettle(layout.skipButton.centre());  // window pixels that miss the fitted button
    EXPECT_TRUE(cardUp());
    tapAndSettle(origin + layout.skipButton.centre() * scale);
    EXPECT_FALSE(cardUp());
}

TEST_F(AdsCardTest, PressesFollowThePlatformsWindowEvenWhenNothingIsDrawn) {
    // A headless run without pictures: the painter never says a size, the platform's screen does.
    engine::HeadlessPlatform platform(runtime(), {540, 960, false});
    startLoaded();
    show(AdKind::RewardedVideo);
    tapAndSettle(layout.skipButton.centre() * 0.5f);
    EXPECT_FALSE(cardUp()) << "the skip button, in a window half the reference size";
    stop();  // the services listen to the platform's app state: they go first
}

// On a 9:19.5 phone the card's controls keep to the screen's edges, where they are drawn and hit.
TEST_F(AdsCardTest, OnATallWindowTheSkipButtonKeepsToTheTopEdge) {
    engine::HeadlessPlatform platform(runtime(), {1080, 2340, false});
    startLoaded();
    show(AdKind::RewardedVideo);
    const engine::SimulatedOverlay& overlay = services().overlay();
    const Vec2 skip = overlay.toWindow(engine::AdCardLayout::on(overlay).skipButton.centre());
    EXPECT_NEAR(skip.y, layout.skipButton.centre().y, 1) << "as far from the top as on a 9:16 screen";
    EXPECT_NEAR(overlay.toWindow(engine::AdCardLayout::on(overlay).progressTrack.centre()).y,
                2340 - (1920 - layout.progressTrack.centre().y), 1)
        << "and the progress as far from the bottom";
    tapAndSettle(overlay.toWindow(layout.skipButton.centre()));
    EXPECT_TRUE(cardUp()) << "where the button would stand on a centred 9:16 card";
    tapAndSettle(skip);
    EXPECT_FALSE(cardUp());
    stop();  // the services listen to the platform's app state: they go first
}

TEST_F(AdsCardTest, PlayerActionsDoNothingWithoutTheirCard) {
    startLoaded();
    ads().closeInterstitial();
    ads().skipRewardedVideo();
    ads().dismissAppOpen();
    show(AdKind::Interstitial);
    ads().skipRewardedVideo();
    ads().dismissAppOpen();
    seconds(3.5);
    EXPECT_TRUE(cardUp());
    frames(1);
    EXPECT_EQ(answers, 0);
}

}  // namespace
