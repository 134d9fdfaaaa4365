/*
 * Runs the ads manager against the simulated ads package and checks each request from three sides:
 * the notices on the progress panel, the advertisement card the package has up, and the callback's
 * answer. A request moves through a loading notice, its closing and the card to the answer, and
 * frame counts at 60 a second measure the gaps. The two requested flows share a table so that one
 * test body covers both; tests change the package's script before making the request it should
 * affect.
 */
#include <functional>
#include <string>
#include <vector>

#include "ads_scene.hpp"
#include "engine/services/simulated_services.hpp"

namespace reeftest {
namespace {

// The two requested flows, side by side: what to call, what the package shows, what is announced.
struct Flow {
    const char* name;
    // Tells which card to wait for and, in the first test, which answer to expect.
    engine::AdKind kind;
    const char* context;
    const char* openText;
    // Requests the flow; each completed callback adds its answer to `answers`.
    void (*request)(AdsHandler::AdsAPIManager&, std::vector<std::string>& answers);
    // Reads this flow's own busy flag; the two kinds are tracked apart, so one may be busy while
    // the other is free.
    bool (*busy)(const AdsHandler::AdsAPIManager&);
};

// The outer lambdas capture nothing, which lets them convert to plain function pointers; the
// answers therefore come in as an argument. The inner callbacks keep a reference to that vector,
// so it has to live until the flow has ended. Some tests pick a row by index: 0 is the ad break, 1
// the rewarded video.
const Flow kFlows[] = {
    {"ad break", engine::AdKind::Interstitial, "Loading Ad", "This is Ad break.",
     [](AdsHandler::AdsAPIManager& m, std::vector<std::string>& a) { m.ShowInterstitialAd([&a] { a.push_back("closed"); }); },
     [](const AdsHandler::AdsAPIManager& m) { return m.showingInterstitial(); }},
    {"rewarded", engine::AdKind::RewardedVideo, "Loading Rewarded Ad", "Please Wait Loading Ad",
     [](AdsHandler::AdsAPIManager& m, std::vector<std::string>& a) {
         m.ShowRewardedAd([&a](bool watched) { a.push_back(watched ? "watched" : "skipped"); });
     },
     [](const AdsHandler::AdsAPIManager& m) { return m.showingRewardedAd(); }},
};

class AdsAPIManagerTest : public AdsTest {
protected:
    void SetUp() override { start(); }
    // Both helpers must build exactly the format of progressNotices(), "Open <context>: <text>" or
    // "Close <context>: <text>".
    std::string open(const Flow& f) { return std::string("Open ") + f.context + ": " + f.openText; }
    std::string close(const Flow& f, const char* text) { return std::string("Close ") + f.context + ": " + text; }

    std::vector<std::string> answers;
};

// Announced at the request, loaded 1.5 s later, asked for 0.8 s after that, answered when it closes.
TEST_F(AdsAPIManagerTest, AnAvailableAdvertisementIsAnnouncedGivenItsTimeShownAndAnswered) {
    for (const Flow& f : kFlows) {
        // Both flows run in the same scene, so the records of the first are dropped before the
        // second is counted.
        panel("Progress").shown.clear();
        answers.clear();
        f.request(ads(), answers);
        // No frame has run since the request, so the notice must have been sent synchronously.
        EXPECT_EQ(progressNotices(), std::vector<std::string>{open(f)}) << f.name << ": shown inside the request";
        EXPECT_TRUE(f.busy(ads()));
        const int loaded = framesUntil([&] { return panel("Progress").shown.size() == 2; });
        // 1.5 s at 60 frames a second is 90 frames, with three frames of slack either way.
        EXPECT_NEAR(loaded, 90, 3) << f.name;
        EXPECT_EQ(progressNotices(), (std::vector<std::string>{open(f), close(f, "Ad Loaded")})) << f.name;
        const int shown = framesUntil([&] { return cardUp(f.kind); });
        // Counted from the closed notice, not from the request: 0.8 × 60 = 48 frames.
        EXPECT_NEAR(shown, 48, 3) << f.name << ": 0.8 s after the notice closed";
        EXPECT_TRUE(answers.empty()) << f.name;
        framesUntil([&] { return !answers.empty(); }, 10);
        EXPECT_EQ(answers, std::vector<std::string>{f.kind == engine::AdKind::Interstitial ? "closed" : "watched"});
        EXPECT_FALSE(f.busy(ads())) << f.name;
    }
}

TEST_F(AdsAPIManagerTest, WithNothingReadyTheNoticeSaysSoAndANewRequestIsTakenAtOnce) {
    script([](engine::AdsOptions& o) { o.scripted->available = {false, false, false}; });
    for (const Flow& f : kFlows) {
        panel("Progress").shown.clear();
        f.request(ads(), answers);
        // 120 frames go past the 90 after which the notice closes.
        frames(2 * 60);
        EXPECT_EQ(progressNotices(), (std::vector<std::string>{open(f), close(f, "Ad Failed To Load")})) << f.name;
        EXPECT_FALSE(f.busy(ads())) << f.name;
        f.request(ads(), answers);
        EXPECT_TRUE(f.busy(ads())) << f.name << ": accepted again";
        // Lets the repeated request run out; otherwise its closing notice would land among the
        // next flow's records.
        frames(2 * 60);
    }
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(services.ads().card());
}

TEST_F(AdsAPIManagerTest, WhileAdsAreNotAllowedNeitherFlowSendsAnythingOrAnswers) {
    script([](engine::AdsOptions& o) { o.adsAllowed = false; });
    for (const Flow& f : kFlows) {
        f.request(ads(), answers);
        EXPECT_FALSE(f.busy(ads())) << f.name;
    }
    frames(3 * 60);
    EXPECT_TRUE(panel("Progress").shown.empty());
    EXPECT_TRUE(answers.empty());
}

// A second request while the first runs is dropped with its callback; the first alone is answered.
TEST_F(AdsAPIManagerTest, ARequestWhileTheSameKindIsBusyIsDropped) {
    for (const Flow& f : kFlows) {
        panel("Progress").shown.clear();
        answers.clear();
        std::vector<std::string> second;
        f.request(ads(), answers);
        // Frame 30 lies well inside the 90 frames of loading, so the first request is still busy.
        frames(30);
        f.request(ads(), second);
        // Long enough for a second flow started at frame 30 to have been answered too, had it been
        // accepted.
        frames(4 * 60);
        EXPECT_EQ(answers.size(), 1u) << f.name;
        EXPECT_TRUE(second.empty()) << f.name;
        EXPECT_EQ(panel("Progress").shown.size(), 2u) << f.name << ": one open, one close";
    }
}

TEST_F(AdsAPIManagerTest, BothFlowsRunSideBySide) {
    ads().ShowInterstitialAd([this] { answers.push_back("closed"); });
    ads().ShowRewardedAd([this](bool watched) { answers.push_back(watched ? "watched" : "skipped"); });
    EXPECT_TRUE(ads().showingInterstitial());
    EXPECT_TRUE(ads().showingRewardedAd());
    frames(6 * 60);
    // Only the number of answers is checked; which flow ends first is left open.
    EXPECT_EQ(answers.size(), 2u);
    EXPECT_FALSE(ads().showingInterstitial());
    EXPECT_FALSE(ads().showingRewardedAd());
}

TEST_F(AdsAPIManagerTest, ASkippedVideoAnswersFalse) {
    script([](engine::AdsOptions& o) { o.scripted->watchedToEnd = false; });
    kFlows[1].request(ads(), answers);
    frames(3 * 60);
    EXPECT_EQ(answers, std::vector<std::string>{"skipped"});
}

// The package answers frames later; a manager gone by then is not written through, and the
// requester still hears of the close.
TEST_F(AdsAPIManagerTest, AnAnswerAfterTheManagerIsGoneStillReachesTheRequester) {
    // The delay opens a gap between the card going up and the answer, in which the manager can be
    // destroyed.
    script([](engine::AdsOptions& o) { o.scripted->callbackDelayFrames = 30; });
    for (const Flow& f : kFlows) f.request(ads(), answers);
    // Waits for a card, so that at least one request has already reached the package when the
    // manager goes.
    framesUntil([&] { return services.ads().card().has_value(); });
    runtime().destroy(at("Ads"));
    frames(60);
    EXPECT_EQ(answers.size(), 2u);
    EXPECT_FALSE(logged("Exception"));
}

TEST_F(AdsAPIManagerTest, TheAppStateIsLoggedAndTheForegroundShowsTheAppOpenAdvertisement) {
    platform.lifecycle().set(engine::AppState::Background);
    // Checked before any frame runs: the manager reacts within the state change itself.
    EXPECT_TRUE(logged("App State changed to : Background"));
    frames(1);
    EXPECT_FALSE(services.ads().card()) << "the background only logs";
    platform.lifecycle().set(engine::AppState::Foreground);
    EXPECT_TRUE(logged("App State changed to : Foreground"));
    EXPECT_TRUE(cardUp(engine::AdKind::AppOpen));
    EXPECT_TRUE(panel("Progress").shown.empty()) << "no notice";
}

// A second manager takes its own object away; the first keeps its instance and its subscription.
TEST_F(AdsAPIManagerTest, ASecondManagerRemovesItselfAndTheFirstStaysInCharge) {
    AdsHandler::AdsAPIManager* first = &ads();
    // This load adds to the running scene, so the first manager is still there to be found.
    load(R"({"objects": [{"name": "Ads2", "components": [{"type": "AdsAPIManager"}]}]})");
    std::vector<AdsHandler::AdsAPIManager*> all;
    runtime().findObjectsOfType(all);
    // The second manager is already absent from the search before another frame has run.
    EXPECT_EQ(all, std::vector<AdsHandler::AdsAPIManager*>{first});
    frames(1);
    EXPECT_EQ(AdsHandler::AdsAPIManager::Instance(runtime()), first);
    platform.lifecycle().set(engine::AppState::Background);
    int lines = 0;
    // Each match adds one; a subscription left behind by the second manager would make the count
    // 2.
    for (const auto& line : runtime().log().lines()) lines += line.find("App State changed to") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(AdsAPIManagerTest, NothingCallsNotifyAndCallingItIsAnError) {
    EXPECT_THROW(ads().Notify(std::nullopt, false, false), std::logic_error);
}

TEST_F(AdsTest, WithoutANotificationHandlerTheAdBreakRunsUnseen) {
    load(R"({"objects": [{"name": "Ads", "components": [{"type": "AdsAPIManager"}]}]})");
    frames(1);
    std::vector<std::string> answers;
    kFlows[0].request(ads(), answers);
    // 180 frames cover the 90 of loading and the 48 of waiting, 138 in all, and the close.
    frames(3 * 60);
    EXPECT_EQ(answers, std::vector<std::string>{"closed"});
    EXPECT_FALSE(logged("Exception"));
}

}  // namespace
}  // namespace reeftest
