/*
 * Exercises the rating prompt, the privacy link and the quit request of the settings menu against
 * simulated services. In the rating tests build() loads the menu, answer() scripts the reply and
 * asked() opens the prompt and runs the frames in which the reply arrives. The outcome is then
 * read from the log and from the stored HasRated setting, which also decides whether a later
 * request shows anything.
 */
#include <string>
#include <vector>

#include "../game_test.hpp"
#include "engine/services/simulated_services.hpp"
#include "game/menus/setting_button_resource.hpp"

namespace reeftest {
namespace {

using engine::RatingOutcome;

// The link is pasted into the JSON as it is, so it must not hold a quote or a backslash.
std::string resourceScene(const std::string& link) {
    return R"({"objects": [{"name": "Settings", "components": [{"type": "SettingButtonResource", "fields": {
      "_privacyPolicyLink": ")" + link + R"("}}]}]})";
}

class SettingButtonResourceTest : public GameTest {
protected:
    void build(const std::string& link = "https://reefrun.example/privacy") {
        load(resourceScene(link));
        frames(1);
    }
    UI::SettingButtonResource& resource() { return get<UI::SettingButtonResource>("Settings"); }
    void answer(RatingOutcome outcome) {
        engine::RatingOptions options;
        options.scripted = engine::ScriptedRating{outcome, "Thanks for playing"};
        services.rating().setOptions(options);
    }
    // Asks, and lets the scripted popup answer.
    bool asked() {
        resource().OpenRatingPanel();
        // Read before the frames run, because the popup is gone once the scripted reply has come
        // in.
        const bool shown = services.rating().showing();
        frames(4);
        return shown;
    }
    int closedLines() {
        int n = 0;
        // The comparison counts as 1 for a line that holds the text and 0 otherwise.
        for (const std::string& line : runtime().log().lines()) n += line.find("Popup Closed->") != std::string::npos;
        return n;
    }

    // The base class is built before this member and destroyed after it, so the runtime outlives
    // the services that refer to it.
    engine::SimulatedServices services{runtime()};
};

// The name serves both as the suffix of the test's name, which must be letters, digits or
// underscores, and as the result text expected in the log.
struct OutcomeCase {
    const char* name;
    RatingOutcome outcome;
    bool rated;
    friend void PrintTo(const OutcomeCase& c, std::ostream* os) { *os << c.name; }
};

class RatingOutcomes : public SettingButtonResourceTest, public ::testing::WithParamInterface<OutcomeCase> {};

// Every answer is logged; only Rated is stored, and only then does the prompt stop showing.
TEST_P(RatingOutcomes, EveryAnswerIsLoggedAndOnlyRatedStopsThePrompt) {
    build();
    answer(GetParam().outcome);
    ASSERT_TRUE(asked());
    EXPECT_TRUE(logged(std::string("Popup Closed-> Result: ") + GetParam().name + ", Message: Thanks for playing -> Resume Game"));
    // The key is checked apart from its value: an answer that isn't stored leaves no key at all,
    // while getInt alone would also accept a stored 0.
    EXPECT_EQ(runtime().settings().hasKey("HasRated"), GetParam().rated);
    EXPECT_EQ(runtime().settings().getInt("HasRated", 0), GetParam().rated ? 1 : 0);
    EXPECT_EQ(asked(), !GetParam().rated) << "asked again";
    // The second request adds a line only if the popup came up again, hence one line after Rated
    // and two after the others.
    EXPECT_EQ(closedLines(), GetParam().rated ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(Answers, RatingOutcomes,
                         ::testing::Values(OutcomeCase{"Rated", RatingOutcome::Rated, true},
                                           OutcomeCase{"NotNow", RatingOutcome::NotNow, false},
                                           OutcomeCase{"Never", RatingOutcome::Never, false},
                                           OutcomeCase{"NativeSuccess", RatingOutcome::NativeSuccess, false},
                                           OutcomeCase{"NativeFailed", RatingOutcome::NativeFailed, false}),
                         [](const ::testing::TestParamInfo<OutcomeCase>& row) { return std::string(row.param.name); });

TEST_F(SettingButtonResourceTest, OnceRatedInAnEarlierRunThePromptNeverShows) {
    // Stored before the scene loads, so the menu meets it from its first frame.
    runtime().settings().setInt("HasRated", 1);
    build();
    answer(RatingOutcome::NotNow);
    EXPECT_FALSE(asked());
    EXPECT_EQ(closedLines(), 0);
}

// The answer comes frames later; a menu that is gone by then takes nothing.
TEST_F(SettingButtonResourceTest, AnAnswerAfterTheMenuIsGoneIsDropped) {
    build();
    answer(RatingOutcome::Rated);
    // Called directly instead of through asked(), which would run the frames and deliver the
    // answer before the menu can be destroyed.
    resource().OpenRatingPanel();
    runtime().destroy(at("Settings"));
    frames(4);
    EXPECT_FALSE(services.rating().showing());
    EXPECT_FALSE(runtime().settings().hasKey("HasRated"));
}

TEST_F(SettingButtonResourceTest, ThePrivacyPageOpensOnlyAsAWebAddress) {
    const struct {
        const char* link;
        bool opened;
    } cases[] = {{"https://reefrun.example/privacy", true}, {"file:///etc/passwd", false}, {"javascript:alert(1)", false}, {"", false}};
    // The platform's list of opened pages grows over the cases, so the expected list does too; a
    // refused link must leave it as it was.
    std::vector<std::string> opened;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        build(c.link);
        resource().OpenPrivacyPolicyWebPage();
        if (c.opened) opened.push_back(c.link);
        EXPECT_EQ(platform.urls().opened(), opened);
        EXPECT_EQ(logged(std::string("Refused to open \"") + c.link + "\""), !c.opened);
        // Removes this menu before the next build, so that the name Settings finds the new one.
        runtime().destroy(at("Settings"));
        frames(1);
    }
}

TEST_F(SettingButtonResourceTest, QuittingAsksThePlatformToQuit) {
    build();
    ASSERT_FALSE(runtime().quitRequested());
    resource().CloseApplication();
    EXPECT_TRUE(runtime().quitRequested());
    // Once quitting is requested, asking for five more frames must leave the count where it is.
    const std::uint64_t before = frameCount();
    frames(5);
    EXPECT_EQ(frameCount(), before) << "the loop ends";
}

}  // namespace
}  // namespace reeftest
