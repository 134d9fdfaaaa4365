/*
 * Checks when the disclaimer sends its requests and whether each one opens or closes, judged by
 * the records that reach the sliding panel of a notification scene loaded before each fixture
 * test.
 */
#include <string>
#include <vector>

#include "../ads/ads_scene.hpp"
#include "game/menus/ad_disclaimer.hpp"

namespace reeftest {
namespace {

class ADDisclaimerTest : public AdsTest {
protected:
    void SetUp() override {
        load(notificationsScene(0.5f, R"({"name": "Disclaimer", "components": [{"type": "ADDisclaimer"}]},)"));
    }
    UI::ADDisclaimer& disclaimer() { return get<UI::ADDisclaimer>("Disclaimer"); }
    // "Open" or "Close" for each disclaimer record the sliding panel was given.
    std::vector<std::string> requests() {
        // Records pile up over a test, so each call returns the full history since the load and a
        // repeated request shows up as an extra entry.
        std::vector<std::string> out;
        for (const auto& r : panel("Sliding").shown) {
            EXPECT_EQ(r.Context, "AD Disclaimer");
            EXPECT_EQ(r.Text, "This is a disclaimer for an ad break. After every five deaths there'll be an ad break.");
            out.push_back(r.NotifyCallType == Call::Open ? "Open" : "Close");
        }
        return out;
    }
};

TEST_F(ADDisclaimerTest, OneFrameAfterTheStartExactlyOneOpenRequestIsSent) {
    frames(1);
    EXPECT_TRUE(requests().empty());
    frames(1);
    EXPECT_EQ(requests(), std::vector<std::string>{"Open"});
    frames(120);
    EXPECT_EQ(requests(), std::vector<std::string>{"Open"});
}

// The toggle decides by what it last asked for, not by what is on screen, and the direct
// requests leave that alone.
TEST_F(ADDisclaimerTest, TheToggleAlternatesAndTheDirectRequestsLeaveItAsItWas) {
    // The second frame brings the automatic Open, which the toggle counts as its own last request,
    // so the first toggle closes.
    frames(2);
    disclaimer().ToggleDisclaimer();
    frames(5);
    EXPECT_EQ(requests(), (std::vector<std::string>{"Open", "Close"})) << "closes even if the banner is gone";
    disclaimer().ShowDisclaimer();
    frames(5);
    disclaimer().ToggleDisclaimer();
    frames(5);
    EXPECT_EQ(requests(), (std::vector<std::string>{"Open", "Close", "Open", "Open"}))
        << "the last toggle asked to hide, so this one shows";
}

// Uses AdsTest directly because the SetUp of ADDisclaimerTest would load a notification scene;
// three frames run past the second, when the automatic request falls due.
TEST_F(AdsTest, WithoutANotificationHandlerTheDisclaimerDoesNothing) {
    load(R"({"objects": [{"name": "Disclaimer", "components": [{"type": "ADDisclaimer"}]}]})");
    frames(3);
    get<UI::ADDisclaimer>("Disclaimer").ToggleDisclaimer();
    EXPECT_FALSE(logged("Exception"));
}

}  // namespace
}  // namespace reeftest
