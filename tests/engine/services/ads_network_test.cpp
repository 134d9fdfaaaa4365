// The simulated network's loading: load times, fill rates, retries and the wait after a show, all
// on real time.

#include <cmath>

#include "ads_fixture.hpp"

namespace {

using engine::AdKind;
using engine::AdsOptions;

// Each test starts fresh services with chosen options, initialises the network, then steps frames
// at 60 a second and polls until a kind becomes available. The number of frames stepped is the
// measured load time, so the checks allow a small error for frame rounding. Availability is asked
// on the simulated network itself, which exists only after `start`, and loading begins only with
// `initialise`. Calling `start` again inside a test replaces the services, while the runtime with
// its clock and random generator carries on.
class AdsNetworkTest : public reeftest::AdsTest {
protected:
    bool available(AdKind kind) {
        switch (kind) {
            case AdKind::Interstitial: return ads().isInterstitialAvailable();
            case AdKind::RewardedVideo: return ads().isRewardedVideoAvailable();
            case AdKind::AppOpen: return ads().isAppOpenAvailable();
        }
        // Reached only by a value outside the three kinds, since each case above returns.
        return false;
    }
    // Seconds of real time from now until `kind` is available, or -1 after `limit` seconds.
    double secondsUntilAvailable(AdKind kind, double limit) {
        // Checks before it steps, so a kind that is ready now gives 0 and no frame passes. The
        // bound is inclusive: a limit of 2 checks frames 0 to 120. The -1 for a timeout fails the
        // callers' greater-than-zero assertions.
        for (int f = 0; f <= int(limit * 60); ++f) {
            if (available(kind)) return f / 60.0;
            frames(1);
        }
        return -1;
    }
};

TEST_F(AdsNetworkTest, EachKindIsAvailableOnceItsLoadTimeHasPassed) {
    AdsOptions options;
    options.kind(AdKind::Interstitial).loadSeconds = 1.0f;
    options.kind(AdKind::RewardedVideo).loadSeconds = 2.5f;
    options.kind(AdKind::AppOpen).loadSeconds = 4.0f;
    for (AdKind kind : {AdKind::Interstitial, AdKind::RewardedVideo, AdKind::AppOpen}) {
        SCOPED_TRACE(int(kind));
        // Restarted for each kind so that its clock begins at zero. With one shared start, the
        // rewarded video's 2.5 s would be measured from the moment the interstitial was ready and
        // come out as about 1.5 s.
        start(options);
        ads().initialise();
        // The tolerance is one and a half frames: a load of 2.5 s is due at frame 150, and 149 to
        // 151 pass.
        EXPECT_NEAR(secondsUntilAvailable(kind, 10), options.kind(kind).loadSeconds, 1.5 / 60);
    }
}

TEST_F(AdsNetworkTest, LoadingGoesOnWhileTheGameIsPaused) {
    AdsOptions options;
    options.kind(AdKind::RewardedVideo).loadSeconds = 1.0f;
    start(options);
    // Stopped before initialising, so the whole load runs at scale zero. A load counted in game
    // time would never finish, and the helper would return -1.
    runtime().time().setTimeScale(0);
    ads().initialise();
    EXPECT_NEAR(secondsUntilAvailable(AdKind::RewardedVideo, 3), 1.0, 1.5 / 60);
}

TEST_F(AdsNetworkTest, NothingLoadsBeforeInitialising) {
    start();
    seconds(30);
    EXPECT_FALSE(ads().isInterstitialAvailable());
    // The 30 seconds before this call must not count towards the load, so the kind is still
    // unavailable right after it.
    ads().initialise();
    EXPECT_FALSE(ads().isInterstitialAvailable()) << "loading takes its time";
}

TEST_F(AdsNetworkTest, NoFillNeverLoads) {
    AdsOptions options;
    for (auto& k : options.kinds) k.fillRate = 0;
    start(options);
    ads().initialise();
    seconds(120);
    EXPECT_FALSE(ads().isInterstitialAvailable());
    EXPECT_FALSE(ads().isRewardedVideoAvailable());
    EXPECT_FALSE(ads().isAppOpenAvailable());
}

TEST_F(AdsNetworkTest, FailedLoadsAreRetriedAfterTheirWait) {
    // With half the loads failing, an advertisement arrives after some whole number of failed
    // attempts, each costing the retry wait plus another load; over many seeds both outcomes occur.
    AdsOptions options;
    auto& interstitial = options.kind(AdKind::Interstitial);
    interstitial.fillRate = 0.5f;
    interstitial.loadSeconds = 1.0f;
    interstitial.retrySeconds = 2.0f;
    int firstTry = 0, retried = 0;
    for (std::uint64_t seed = 1; seed <= 16; ++seed) {
        // Seeded before the services start, so what they draw from the runtime's shared generator
        // depends on this seed and not on the previous round.
        runtime().random().seed(seed);
        start(options);
        ads().initialise();
        const double t = secondsUntilAvailable(AdKind::Interstitial, 60);
        ASSERT_GT(t, 0) << "seed " << seed;
        // The first load takes 1 s and each failure adds 3 s, a wait of 2 and a load of 1. A time
        // of 7 s gives (7 - 1) / 3 = 2 failed attempts. The tolerance of 0.05 below equals 0.15 s,
        // or nine frames.
        const double attempts = (t - 1.0) / 3.0;
        EXPECT_NEAR(attempts, std::round(attempts), 0.05) << "seed " << seed << " took " << t << " s";
        (attempts < 0.5 ? firstTry : retried)++;
    }
    EXPECT_GT(firstTry, 0);
    EXPECT_GT(retried, 0);
}

TEST_F(AdsNetworkTest, AKindLoadsAgainAWhileAfterItsCardCloses) {
    AdsOptions options;
    options.kind(AdKind::RewardedVideo).loadSeconds = 1.0f;
    options.kind(AdKind::RewardedVideo).cooldownSeconds = 5.0f;
    options.rewardedVideoSeconds = 2.0f;
    start(options);
    ads().initialise();
    ASSERT_GT(secondsUntilAvailable(AdKind::RewardedVideo, 2), 0);
    ads().showRewardedVideo({});
    // Shorter than the card's 2 seconds, so the card is still up when the skip below closes it.
    seconds(1);
    EXPECT_FALSE(ads().isRewardedVideoAvailable()) << "one advertisement at a time";
    ads().skipRewardedVideo();
    // Cooldown and load run one after the other from the moment of the skip: 5 + 1 = 6 seconds.
    // The second spent showing does not shorten the wait.
    EXPECT_NEAR(secondsUntilAvailable(AdKind::RewardedVideo, 10), 6.0, 1.5 / 60);
}

TEST_F(AdsNetworkTest, NoOtherKindIsAvailableWhileACardShows) {
    start();
    ads().initialise();
    seconds(5);
    ASSERT_TRUE(ads().isInterstitialAvailable());
    ASSERT_TRUE(ads().isAppOpenAvailable());
    ads().showRewardedVideo({});
    EXPECT_FALSE(ads().isInterstitialAvailable());
    EXPECT_FALSE(ads().isAppOpenAvailable());
    ads().skipRewardedVideo();
    // No frame passes between the skip and this check: the other kinds stayed loaded behind the
    // card and are available as soon as it closes.
    EXPECT_TRUE(ads().isInterstitialAvailable());
    EXPECT_TRUE(ads().isAppOpenAvailable());
}

TEST_F(AdsNetworkTest, OptionsAreBroughtIntoRange) {
    AdsOptions options;
    options.kind(AdKind::Interstitial).fillRate = 3;
    options.kind(AdKind::RewardedVideo).fillRate = -1;
    options.kind(AdKind::AppOpen).loadSeconds = -4;
    // NaN compares false with every bound, so an ordinary clamp would let it through; it has to
    // come out as 0.
    options.rewardedVideoSeconds = std::nanf("");
    options.scripted = engine::ScriptedAds{};
    options.scripted->showFrames = 0;
    start();
    ads().setOptions(options);
    EXPECT_EQ(ads().options().kind(AdKind::Interstitial).fillRate, 1.0f);
    EXPECT_EQ(ads().options().kind(AdKind::RewardedVideo).fillRate, 0.0f);
    EXPECT_EQ(ads().options().kind(AdKind::AppOpen).loadSeconds, 0.0f);
    EXPECT_EQ(ads().options().rewardedVideoSeconds, 0.0f);
    // A scripted card lasts at least one frame, so 0 is raised to 1.
    EXPECT_EQ(ads().options().scripted->showFrames, 1);
}

}  // namespace
