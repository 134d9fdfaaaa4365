/*
 * Checks a revive button that plays a rewarded video and then invokes one of two event lists. The
 * scene wires both lists to a call log, so the outcome can be read as strings in notes. The ad
 * service is scripted before the press, and frames are run afterwards because the answer comes
 * later. Further cases cover requests that get no answer, a button destroyed while waiting and a
 * scene without an ads manager.
 */
#include <string>
#include <vector>

#include "../call_log.hpp"
#include "../ads/ads_scene.hpp"
#include "game/menus/toggle_revive_button.hpp"

namespace reeftest {
namespace {

// The trailing comma lets further objects follow, as in the last test, where an End object
// completes the list.
constexpr const char* kButton = R"(
  {"name": "Log", "components": [{"type": "CallLog"}]},
  {"name": "Revive", "components": [{"type": "ToggleReviveButton", "fields": {
    "OnAdWatched": [{"target": "Log", "type": "CallLog", "op": "Note", "arg": "OnAdWatched"}],
    "OnAdSkipped": [{"target": "Log", "type": "CallLog", "op": "Note", "arg": "OnAdSkipped"}]}}]},)";

class ToggleReviveButtonTest : public AdsTest {
protected:
    // The type must be registered before SetUp loads a scene that names it.
    ToggleReviveButtonTest() { CallLog::registerType(runtime().types()); }
    void SetUp() override {
        start(kButton);
        // The log keeps writing to this vector, so tests clear it in place.
        get<CallLog>("Log").notes = &notes;
    }
    UI::ToggleReviveButton& button() { return get<UI::ToggleReviveButton>("Revive"); }
    void rewarded(bool available, bool watched) {
        engine::AdsOptions options = services.ads().options();
        options.scripted->available[std::size_t(engine::AdKind::RewardedVideo)] = available;
        options.scripted->watchedToEnd = watched;
        options.adsAllowed = true;
        services.ads().setOptions(options);
    }

    std::vector<std::string> notes;
};

TEST_F(ToggleReviveButtonTest, TheButtonShowsItselfOnlyWhileAVideoIsReady) {
    // Ready comes between two not-ready passes, so a hidden button must also be able to show
    // itself again.
    for (const bool ready : {false, true, false}) {
        rewarded(ready, true);
        button().CheckIfVideoAdIsAvailable();
        EXPECT_EQ(at("Revive").activeSelf(), ready);
    }
}

TEST_F(ToggleReviveButtonTest, AWatchedVideoInvokesOnlyOnAdWatchedAndASkippedOneOnlyOnAdSkipped) {
    for (const bool watched : {true, false}) {
        notes.clear();
        rewarded(true, watched);
        button().ShowAd();
        frames(3 * 60);
        EXPECT_EQ(notes, std::vector<std::string>{watched ? "OnAdWatched" : "OnAdSkipped"});
    }
}

// A dropped or failed request never answers: neither list runs and the button stays as it is.
TEST_F(ToggleReviveButtonTest, ADroppedOrFailedRequestInvokesNeitherList) {
    // With false the request is dropped because ads are not allowed; with true it fails because no
    // video is available.
    for (const bool allowed : {false, true}) {
        engine::AdsOptions options = services.ads().options();
        options.adsAllowed = allowed;
        options.scripted->available[std::size_t(engine::AdKind::RewardedVideo)] = false;
        services.ads().setOptions(options);
        button().ShowAd();
        frames(3 * 60);
        EXPECT_TRUE(notes.empty()) << "allowed " << allowed;
        EXPECT_TRUE(at("Revive").activeSelf());
    }
}

// The answer arrives frames after the press; a button gone by then is not written through.
TEST_F(ToggleReviveButtonTest, AnAnswerAfterTheButtonIsGoneIsDropped) {
    script([](engine::AdsOptions& o) { o.scripted->callbackDelayFrames = 30; });
    button().ShowAd();
    // The answer must still be outstanding here, or the log would already hold a note; the 60
    // frames after the destroy let it arrive.
    frames(150);
    runtime().destroy(at("Revive"));
    frames(60);
    EXPECT_TRUE(notes.empty());
    EXPECT_FALSE(ads().showingRewardedAd()) << "the manager's own flow still ended";
    EXPECT_FALSE(logged("Exception"));
}

// Uses AdsTest directly, since the other fixture starts its own scene in SetUp; CallLog is
// therefore registered by hand.
TEST_F(AdsTest, WithoutAnAdsManagerTheReviveButtonDoesNothing) {
    CallLog::registerType(runtime().types());
    load(std::string(R"({"objects": [)") + kButton + R"( {"name": "End"}]})");
    get<UI::ToggleReviveButton>("Revive").ShowAd();
    frames(3 * 60);
    EXPECT_FALSE(logged("Exception"));
}

}  // namespace
}  // namespace reeftest
