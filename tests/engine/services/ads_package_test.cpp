// The ads package as the game sees it: registration, initialising, the application-state event,
// and scripted answers with their callbacks — when, where and how often they arrive.

#include <stdexcept>
#include <thread>
#include <vector>

#include "ads_fixture.hpp"

namespace {

using engine::AdKind;
using engine::AdsPackage;
using engine::AppState;
using engine::ScriptedAds;

// Filled in by the callbacks of one show. `calls` is a count and not a flag, so that a second
// answer is noticed.
struct Heard {
    int calls = 0;
    bool watched = false;
    std::uint64_t frame = 0;
    std::thread::id thread;
};

// `package()` looks the service up afresh each time, so after another `start()` it gives the
// replacement. It dereferences the result, so a test may use it only while a package is
// registered, not after `stop()`.
class AdsPackageTest : public reeftest::AdsTest {
protected:
    AdsPackage& package() { return *runtime().service<AdsPackage>(); }

    // Shows `kind` and records what its callback reports.
    void showRecording(AdKind kind, Heard& heard) {
        // Holds `heard` by reference, so the caller's Heard must live until the answer has come or
        // can no longer come. Frame and thread are read inside the callback, so they tell when and
        // where it ran, not when the show was asked for.
        auto record = [this, &heard](bool watched) {
            ++heard.calls;
            heard.watched = watched;
            heard.frame = frame();
            heard.thread = std::this_thread::get_id();
        };
        // An interstitial's callback takes no argument, so the wrapper reports `true` for it. Its
        // `watched` therefore only says that the callback ran. AdKind::AppOpen matches neither
        // line and shows nothing.
        if (kind == AdKind::Interstitial) package().showInterstitial([record] { record(true); });
        if (kind == AdKind::RewardedVideo) package().showRewardedVideo(record);
    }
};

TEST_F(AdsPackageTest, RegistersBothServicesForItsLifetime) {
    // Points at the first package and is compared before the second `start()` replaces that one;
    // it must not be used afterwards.
    auto* services = &start();
    EXPECT_EQ(runtime().service<AdsPackage>(), &services->ads());
    EXPECT_EQ(runtime().service<engine::RatingPrompt>(), &services->rating());
    start();  // the replacement registers itself; the old one must not unregister it on the way out
    EXPECT_NE(runtime().service<AdsPackage>(), nullptr);
    stop();
    EXPECT_EQ(runtime().service<AdsPackage>(), nullptr);
    EXPECT_EQ(runtime().service<engine::RatingPrompt>(), nullptr);
}

TEST_F(AdsPackageTest, NothingIsAvailableBeforeInitialising) {
    start(scripted());
    EXPECT_FALSE(package().isInitialised());
    // Being allowed to show ads is separate from having one ready: this already holds before
    // `initialise()`, while the three availability checks do not.
    EXPECT_TRUE(package().canShowAds());
    EXPECT_FALSE(package().isInterstitialAvailable());
    EXPECT_FALSE(package().isRewardedVideoAvailable());
    EXPECT_FALSE(package().isAppOpenAvailable());
    package().initialise();
    EXPECT_TRUE(package().isInitialised());
    EXPECT_TRUE(package().isInterstitialAvailable());
    EXPECT_TRUE(package().isRewardedVideoAvailable());
    EXPECT_TRUE(package().isAppOpenAvailable());
}

TEST_F(AdsPackageTest, AppStateEventReportsEachChangeOnce) {
    start();
    std::vector<AppState> heard;
    // The connection lasts as long as this handle, which is not const here because the test drops
    // it before the end.
    engine::ScopedHandle listening =
        package().appStateChanged().connect(engine::Delegate<AppState>::lambda([&](AppState s) { heard.push_back(s); }));
    // Minimising loses focus too, so the platform reports background twice.
    for (AppState s : {AppState::Background, AppState::Background, AppState::Foreground, AppState::Foreground,
                       AppState::Background}) {
        package().onAppStateChanged(s);
    }
    // Five reports become three events. The first Background counts as a change because a new
    // package starts in the foreground.
    EXPECT_EQ(heard, (std::vector<AppState>{AppState::Background, AppState::Foreground, AppState::Background}));
    EXPECT_EQ(package().appState(), AppState::Background);
    // With the handle gone the next change still happens in the package, but the list must stay at
    // its three entries.
    listening.reset();
    package().onAppStateChanged(AppState::Foreground);
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(AdsPackageTest, ThePlatformsAppStateReachesThePackage) {
    engine::AppLifecycle lifecycle;
    // Offered before `start()`, so the lifecycle is there to be found when the package is made.
    // The test never hands it over itself.
    const auto offered = runtime().provide<engine::AppLifecycle>(&lifecycle);
    start();
    std::vector<AppState> heard;
    const auto listening =
        package().appStateChanged().connect(engine::Delegate<AppState>::lambda([&](AppState s) { heard.push_back(s); }));
    lifecycle.set(AppState::Background);
    lifecycle.set(AppState::Foreground);
    EXPECT_EQ(heard, (std::vector<AppState>{AppState::Background, AppState::Foreground}));
    stop();
    lifecycle.set(AppState::Background);  // nothing may still listen on behalf of a gone package
    // `listening` hangs on the package's event and not on the lifecycle's, so it does not count
    // here.
    EXPECT_TRUE(lifecycle.changed().empty());
}

TEST_F(AdsPackageTest, AppStatesOutsideTheEnumerationAreRejected) {
    start();
    EXPECT_THROW(package().onAppStateChanged(AppState(7)), std::out_of_range);
    // The bad value must be refused before it is stored, so the state is still the one the package
    // started with.
    EXPECT_EQ(package().appState(), AppState::Foreground);
}

// One scripted show and its expected answer. `watchedToEnd` decides the answer of a rewarded video
// only; the long interstitial has it false and still expects true.
struct ScriptCase {
    const char* name;
    AdKind kind;
    bool watchedToEnd;
    int showFrames;
    int callbackDelayFrames;
    bool expectWatched;
};

TEST_F(AdsPackageTest, ScriptedShowsCallBackOnceOnTheMainThreadOnTheFrameDue) {
    const ScriptCase cases[] = {
        {"interstitial", AdKind::Interstitial, true, 1, 0, true},
        {"interstitial, long card", AdKind::Interstitial, false, 30, 0, true},
        {"rewarded, watched", AdKind::RewardedVideo, true, 1, 0, true},
        {"rewarded, skipped", AdKind::RewardedVideo, false, 1, 0, false},
        {"rewarded, delayed", AdKind::RewardedVideo, true, 5, 3, true},
        {"interstitial, delayed", AdKind::Interstitial, true, 2, 12, true},
    };
    for (const ScriptCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedAds script;
        script.watchedToEnd = c.watchedToEnd;
        script.showFrames = c.showFrames;
        script.callbackDelayFrames = c.callbackDelayFrames;
        // Each case replaces the package of the one before, so no card or pending answer carries
        // over.
        start(scripted(script));
        package().initialise();
        // Ends with the loop body, before the next `start()`, so the frames run below must reach
        // past the answer that writes to it.
        Heard heard;
        const std::uint64_t shownAt = frame();
        showRecording(c.kind, heard);
        EXPECT_EQ(heard.calls, 0) << "called inside the show";
        // Sixty frames more than the show and its delay need, so that a repeated answer would
        // arrive in time to be counted.
        frames(c.showFrames + c.callbackDelayFrames + 60);
        EXPECT_EQ(heard.calls, 1);
        EXPECT_EQ(heard.watched, c.expectWatched);
        // The card closes in its last frame; the answer comes in the next one, plus the delay.
        EXPECT_EQ(heard.frame, shownAt + std::uint64_t(c.showFrames + 1 + c.callbackDelayFrames));
        EXPECT_EQ(heard.thread, std::this_thread::get_id());
    }
}

TEST_F(AdsPackageTest, CallbackThatIsNeverCalledStillLetsTheGameResume) {
    ScriptedAds script;
    script.callbackDelayFrames = ScriptedAds::never;
    start(scripted(script));
    package().initialise();
    Heard interstitial, rewarded;
    showRecording(AdKind::Interstitial, interstitial);
    // Gives the interstitial's card time to close before the rewarded video is asked for.
    frames(120);
    showRecording(AdKind::RewardedVideo, rewarded);
    frames(120);
    EXPECT_EQ(interstitial.calls, 0);
    EXPECT_EQ(rewarded.calls, 0);
    // The card is gone and time runs at full speed although no callback came, so resuming must not
    // hang on the answer.
    EXPECT_FALSE(ads().card().has_value());
    EXPECT_EQ(runtime().time().timeScale(), 1.0f);
}

TEST_F(AdsPackageTest, AdsNotAllowedShowsNothingAndStillAnswers) {
    auto options = scripted();
    // This one option outweighs the script: all three kinds become unavailable even after
    // `initialise()`.
    options.adsAllowed = false;
    start(options);
    package().initialise();
    EXPECT_FALSE(package().canShowAds());
    EXPECT_FALSE(package().isInterstitialAvailable());
    EXPECT_FALSE(package().isRewardedVideoAvailable());
    EXPECT_FALSE(package().isAppOpenAvailable());
    Heard interstitial, rewarded;
    showRecording(AdKind::Interstitial, interstitial);
    showRecording(AdKind::RewardedVideo, rewarded);
    package().showAppOpen();
    // Checked before any frame runs, so a card that appeared or a pause that began inside the show
    // calls would be seen.
    EXPECT_FALSE(ads().card().has_value());
    EXPECT_EQ(runtime().time().timeScale(), 1.0f);
    frames(2);
    EXPECT_EQ(interstitial.calls, 1);
    EXPECT_EQ(rewarded.calls, 1);
    // Only the rewarded answer is checked for its value, since `showRecording` sets `watched` to
    // true for any interstitial that answers.
    EXPECT_FALSE(rewarded.watched);
}

TEST_F(AdsPackageTest, ScriptedAvailabilityIsPerKind) {
    // Takes away one kind at a time. The index into `available` is the AdKind's own value, so each
    // check fails to find only the kind whose value equals `missing`.
    for (std::size_t missing = 0; missing < engine::adKindCount; ++missing) {
        SCOPED_TRACE(missing);
        ScriptedAds script;
        script.available[missing] = false;
        start(scripted(script));
        package().initialise();
        EXPECT_EQ(package().isInterstitialAvailable(), missing != std::size_t(AdKind::Interstitial));
        EXPECT_EQ(package().isRewardedVideoAvailable(), missing != std::size_t(AdKind::RewardedVideo));
        EXPECT_EQ(package().isAppOpenAvailable(), missing != std::size_t(AdKind::AppOpen));
    }
}

TEST_F(AdsPackageTest, ShowingWhatIsNotAvailableAnswersNotWatchedOnTheNextFrame) {
    ScriptedAds script;
    script.available = {false, false, false};
    start(scripted(script));
    package().initialise();
    Heard rewarded;
    const std::uint64_t shownAt = frame();
    showRecording(AdKind::RewardedVideo, rewarded);
    EXPECT_FALSE(ads().card().has_value());
    frames(3);
    EXPECT_EQ(rewarded.calls, 1);
    EXPECT_FALSE(rewarded.watched);
    // With no card to wait for, the answer is due one frame after the show.
    EXPECT_EQ(rewarded.frame, shownAt + 1);
}

TEST_F(AdsPackageTest, AnExceptionInACallbackIsLoggedAndTheNextOneStillArrives) {
    start(scripted());
    package().initialise();
    package().showInterstitial([] { throw std::runtime_error("closed badly"); });
    // The callback throws in here. The exception must be caught before it leaves the frame, or the
    // test would end at this line.
    frames(3);
    Heard heard;
    showRecording(AdKind::RewardedVideo, heard);
    frames(3);
    EXPECT_TRUE(logged("closed badly"));
    EXPECT_EQ(heard.calls, 1);
}

}  // namespace
