/*
 * Plays the settings button on the title and the options it fans out, with taps at the places
 * where the layout puts them. Each test loads the shipped scene afresh, opens the fan, taps an
 * option, lets some frames pass and then reads the outcome from the scene, the stored settings,
 * the log or the simulated services. The options wait to the left of the window until the fan has
 * slid out, so a test opens it before tapping one.
 */
#include <array>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../game_test.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/services/simulated_services.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/backend/url_opener.hpp"
#include "game/menus/music_toggle.hpp"
#include "game/menus/setting_button_resource.hpp"
#include "game/notifications/notification_handler.hpp"

namespace reeftest {
namespace {

// The macro must expand to a string literal, because the path is joined to it at compile time. A
// file that cannot be opened gives an empty string, not an error here.
std::string shippedGame() {
    std::ifstream in(REEF_SOURCE_DIR "/assets/scenes/game.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The settings button and its fan-out on the title of the shipped scene, played with the pointer on
// a 540 × 960 screen.
class TitleSettingsTest : public GameTest {
protected:
    void SetUp() override {
        load(shippedGame());
        frames(1);
    }
    engine::RectTransform& rect(const std::string& path) { return get<engine::RectTransform>(path); }
    // Window pixels: left, top, right, bottom.
    std::array<float, 4> bounds(const std::string& path) {
        // Corners 0 and 2 lie on a diagonal, lower left and upper right. Window y grows downwards,
        // so the top comes from corner 2 and the bottom from corner 0.
        const auto c = rect(path).screenCorners();
        return {c[0].x, c[2].y, c[2].x, c[0].y};
    }
    // Taps the middle of the element, taken from its place at this moment, so the element should
    // have stopped moving. The tap is set for the next frame and three frames are run, so the
    // click has been handled on return.
    void click(const std::string& path) {
        const auto c = rect(path).screenCorners();
        tapAt(frameCount() + 1, (c[0] + c[2]) * 0.5f);
        frames(3);
    }
    void openSettings() {
        click("Title/SettingsButton");
        // Gives the slide time to end, since a click on an option reads its position only once.
        frames(40);
    }
    std::string soundIcon() { return get<engine::Image>("Title/Fan/Options/Sound/Icon").sprite()->name(); }

    // Built with the fixture, before SetUp loads the scene, so the services are there when the
    // scene's objects first run.
    engine::SimulatedServices services{runtime()};
    // In the order they stand on screen from left to right; the fan test relies on it.
    const std::vector<std::string> options{"Title/Fan/Options/Sound", "Title/Fan/Options/Privacy", "Title/Fan/Options/Rate",
                                           "Title/Fan/Options/Quit"};
};

TEST_F(TitleSettingsTest, TheGearFansTheOptionsOutInARowBesideItAndTakesThemAwayAgain) {
    for (const auto& o : options) EXPECT_LT(bounds(o)[2], 0) << o << " starts out of view";
    openSettings();
    const auto gear = bounds("Title/SettingsButton");
    // Starts at the gear's right edge and moves to the right edge of each option passed, so the
    // row may neither overlap nor change its order.
    float left = gear[2];
    for (const auto& o : options) {
        const auto b = bounds(o);
        EXPECT_GT(b[0], left) << o << " right of the one before";
        EXPECT_LT(b[2], 540) << o << " inside the screen";
        EXPECT_NEAR((b[1] + b[3]) / 2, (gear[1] + gear[3]) / 2, 1) << o << " at the gear's height";
        left = b[2];
    }
    click("Title/SettingsButton");
    frames(40);
    for (const auto& o : options) EXPECT_LT(bounds(o)[2], 0) << o << " out of view again";
    EXPECT_TRUE(get<engine::Canvas>("Title").enabled()) << "the gear is no start tap";
}

TEST_F(TitleSettingsTest, TheSoundOptionSilencesEffectsAndMusicAndRemembersIt) {
    ASSERT_EQ(soundIcon(), "iconSoundOn");
    openSettings();
    click("Title/Fan/Options/Sound");
    EXPECT_EQ(soundIcon(), "iconSoundOff");
    EXPECT_FLOAT_EQ(get<engine::AudioSource>("Audio/Effects").volume(), 0);
    EXPECT_FLOAT_EQ(get<engine::AudioSource>("Audio/Music").volume(), 0);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(runtime().settings().getInt("MusicToggle", -1), 0);
}

// The page shipped with the game opens from the pages folder the program sets (its assets), and a
// sliding notice says what became of it.
TEST_F(TitleSettingsTest, ThePrivacyOptionOpensTheShippedPageAndSaysSo) {
    struct Case {
        bool installed;
        std::string notice;
    };
    // The order matters: the pages folder stays set once given, so the case without the page comes
    // first. The list of opened addresses is never cleared either, so it goes from empty to
    // exactly one entry.
    const Case cases[] = {
        {false, "The privacy page could not open: the page is not installed with the game."},
        {true, UI::SettingButtonResource::kPageOpened},
    };
    openSettings();
    for (const Case& c : cases) {
        if (c.installed) runtime().service<engine::UrlOpener>()->setPagesFolder(REEF_SOURCE_DIR "/assets");
        click("Title/Fan/Options/Privacy");
        const std::vector<std::string> expected =
            c.installed ? std::vector<std::string>{engine::fileAddress(REEF_SOURCE_DIR "/assets/privacy.html")}
                        : std::vector<std::string>{};
        EXPECT_EQ(platform.urls().opened(), expected);
        std::string told;
        auto* handler = Notifications::NotificationHandler::Instance(runtime());
        ASSERT_NE(handler, nullptr);
        // The start's disclaimer goes first.
        for (int i = 0; i < 600 && told.empty(); ++i, frames(1)) {
            // Other notices may be showing first, so the text is taken only from the one whose
            // context is the privacy page. After 600 frames without it the text stays empty and
            // the comparison fails.
            if (handler->CurrentData().Context == "Privacy page") told = handler->CurrentData().Text.value_or("");
        }
        EXPECT_EQ(told, c.notice) << c.installed;
    }
}

TEST_F(TitleSettingsTest, TheRateOptionAsksUntilThePlayerRated) {
    engine::RatingOptions rated;
    // The scripted answer stands in for the player's, and its outcome and message come back in the
    // log line below.
    rated.scripted = engine::ScriptedRating{engine::RatingOutcome::Rated, "Five stars"};
    services.rating().setOptions(rated);
    openSettings();
    click("Title/Fan/Options/Rate");
    frames(3);
    EXPECT_TRUE(logged("Popup Closed-> Result: Rated, Message: Five stars -> Resume Game"));
    EXPECT_EQ(runtime().settings().getInt("HasRated", 0), 1);
    // With HasRated now stored as 1, a second tap must not bring the question up again.
    click("Title/Fan/Options/Rate");
    EXPECT_FALSE(services.rating().showing());
}

// The quit option asks the same question as Escape on the title; only its Quit quits.
TEST_F(TitleSettingsTest, TheQuitOptionAsksBeforeThePlatformQuits) {
    openSettings();
    click("Title/Fan/Options/Quit");
    frames(1);
    EXPECT_FALSE(runtime().quitRequested());
    ASSERT_TRUE(rect("Pause/QuitQuestion").gameObject().activeInHierarchy());
    click("Pause/QuitQuestion/Card/Quit");
    EXPECT_TRUE(runtime().quitRequested());
}

TEST_F(TitleSettingsTest, StartingTheRunFoldsTheOptionsAway) {
    openSettings();
    // A tap on the title away from the options is the start tap; the title's canvas going off
    // shows that the run began.
    tapAt(frameCount() + 1, {270, 700});
    frames(40);
    EXPECT_FALSE(get<engine::Canvas>("Title").enabled());
    for (const auto& o : options) EXPECT_LT(bounds(o)[2], 0) << o;
}

// The buttons give under the finger and spring back.
TEST_F(TitleSettingsTest, ButtonsPopWhenPressed) {
    // The gear comes first because its click and the 40 frames after it bring the other two
    // buttons into view.
    for (const char* button : {"Title/SettingsButton", "Title/Fan/Options/Sound", "Title/Fan/Options/Privacy"}) {
        click(button);
        EXPECT_LT(rect(button).localScale().x, 0.99f) << button;
        frames(40);
        // Compared exactly, so the spring has to end on full size and not merely near it.
        EXPECT_EQ(rect(button).localScale(), engine::Vec3(1, 1, 1)) << button;
    }
}

}  // namespace
}  // namespace reeftest
