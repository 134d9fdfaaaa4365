// The screens around a run as a player meets them, played as scenario files and read from the
// trace: the new-best mark, the daily course's label and the way back to the title, the pause
// menu's Quit, the quit question and the privacy page.

#include <chrono>
#include <fstream>

#include "app/replay/replay.hpp"
#include "app/replay/replay_session.hpp"
#include "engine/backend/headless/headless_platform.hpp"
#include "engine/core/runtime.hpp"
#include "game/gameplay/daily_course.hpp"
#include "game/menus/daily_label.hpp"
#include "game/menus/setting_button_resource.hpp"
#include "scenario_run.hpp"

namespace {

using reeftest::json;
using reeftest::sitting::firstMissingInOrder;
using reeftest::sitting::said;

class ScreensScenarioTest : public reeftest::ScenarioTest {
protected:
    // Settings the game finds at its launch, as "Key=value" lines.
    void store(const std::vector<std::string>& values) const {
        std::ofstream file(folder_ / "settings.txt");
        file << "reefrun-settings 1\n";
        for (const std::string& v : values) file << v << "\n";
        file << "end\n";
    }
};

// The seed-3 run that scores 3 and then dies (tests/app/scenario/scenarios/whole_sitting.jsonl).
const std::string kRunToThree = "{\"frame\": 120, \"click\": \"Title/TapSurface\"}\n"
                                "{\"frame\": 183, \"tap\": [10, 10]}\n{\"frame\": 230, \"tap\": [10, 10]}\n"
                                "{\"frame\": 281, \"tap\": [10, 10]}\n{\"frame\": 327, \"tap\": [10, 10]}\n"
                                "{\"frame\": 379, \"tap\": [10, 10]}\n{\"frame\": 425, \"tap\": [10, 10]}\n"
                                "{\"frame\": 448, \"tap\": [10, 10]}\n{\"frame\": 500, \"tap\": [10, 10]}\n";

bool says(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The mark shows only on a run above the stored best; the best is announced and stored only at the
// restart, as before.
TEST_F(ScreensScenarioTest, TheGameOverCardMarksANewBest) {
    struct Case {
        const char* stored;
        bool newBest;
    };
    for (const Case c : {Case{"HighScore=2", true}, Case{"HighScore=3", false}, Case{"HighScore=12", false}}) {
        store({c.stored});
        const auto lines = said(run(kRunToThree + "{\"frame\": 700, \"click\": \"GameOver/Card/Restart\"}\n"));
        const std::vector<std::string> panel = {"OnScoreChange(3)", "OnCollision", "ui GameOver canvasEnabled true"};
        EXPECT_EQ(firstMissingInOrder(lines, panel), "") << c.stored;
        const std::string mark = "ui GameOver/Card/NewBest active true";
        EXPECT_EQ(says(lines, mark), c.newBest) << c.stored;
        if (!c.newBest) continue;
        // The restart's frame: its events, then what it stored, then the card going.
        EXPECT_EQ(firstMissingInOrder(lines, {"ui GameOver canvasEnabled true", mark, "OnHighScoreChange(3)",
                                              "OnScoreChange(0)", "settings HighScore=3", "ui GameOver canvasEnabled false"}),
                  "")
            << ::testing::PrintToString(lines);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "OnHighScoreChange(3)"), 1);
    }
}

// A frame's lines come as its events, then its interface changes in the scene's order.

// A daily course says so on the score and on the game-over card; the card's Menu goes back to the
// title, which shows the normal best again, and the next run is a normal one.
TEST_F(ScreensScenarioTest, TheDailyCourseIsLabelledAndTheGameOverCardGoesBackToTheTitle) {
    store({"HighScore=27"});
    const std::string label = UI::DailyLabel::textOf(
        std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())));
    const auto lines = said(run("{\"frame\": 120, \"click\": \"Title/Daily\"}\n"
                                "{\"frame\": 330, \"click\": \"GameOver/Card/Menu\"}\n"
                                "{\"frame\": 400, \"click\": \"Title/TapSurface\"}\n"));
    const std::vector<std::string> expected = {
        "ui Title/Best/Text text HighScore : 27", "OnHighScoreChange(0)", "ui Title canvasEnabled false",
        "ui Hud/Daily text " + label, "ui Hud/Daily active true", "ui GameOver/Card/Daily text " + label,
        "ui GameOver/Card/Daily active true", "OnCharacterInPlace", "OnCollision", "ui GameOver canvasEnabled true",
        "OnHighScoreChange(27)", "ui Title canvasEnabled true", "ui Title/Best/Text text HighScore : 27",
        "ui Hud/Daily active false", "ui GameOver canvasEnabled false", "ui GameOver/Card/Daily active false", "ui Title canvasEnabled false",
        "OnCharacterInPlace",
    };
    EXPECT_EQ(firstMissingInOrder(lines, expected), "") << ::testing::PrintToString(lines);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "ui Hud/Daily active true"), 1) << "the next run is a normal one";
    EXPECT_FALSE(says(lines, "quit"));
}

// Escape on the game-over card is the way back too, never out of the game.
TEST_F(ScreensScenarioTest, EscapeOnTheGameOverCardGoesBackToTheTitle) {
    const auto lines = said(run("{\"frame\": 120, \"click\": \"Title/TapSurface\"}\n"
                                "{\"frame\": 330, \"key\": \"Escape\"}\n"));
    EXPECT_EQ(firstMissingInOrder(lines, {"OnCollision", "ui GameOver canvasEnabled true", "ui Title canvasEnabled true",
                                          "ui GameOver canvasEnabled false"}),
              "")
        << ::testing::PrintToString(lines);
    EXPECT_FALSE(says(lines, "ui Pause/QuitQuestion active true"));
    EXPECT_FALSE(says(lines, "quit"));
}

// The pause menu's Quit ends the run on the title; the game goes on, and the next tap there starts a
// run without a thrust.
TEST_F(ScreensScenarioTest, ThePauseMenusQuitGoesBackToTheTitle) {
    const auto frames = run("{\"frame\": 120, \"click\": \"Title/TapSurface\"}\n"
                            "{\"frame\": 183, \"tap\": [10, 10]}\n"
                            "{\"frame\": 200, \"key\": \"Escape\"}\n"
                            "{\"frame\": 230, \"click\": \"Pause/Menu/Card/Quit\"}\n"
                            "{\"frame\": 300, \"click\": \"Title/TapSurface\"}\n");
    const auto lines = said(frames);
    const std::vector<std::string> expected = {
        "OnCharacterInPlace", "ui Pause/Menu active true", "ui Title canvasEnabled true", "ui Hud canvasEnabled false",
        "ui Pause/Menu active false", "ui Title canvasEnabled false", "OnCharacterInPlace",
    };
    EXPECT_EQ(firstMissingInOrder(lines, expected), "") << ::testing::PrintToString(lines);
    EXPECT_FALSE(says(lines, "quit"));
    EXPECT_FALSE(says(lines, "OnCollision")) << "the run ended without a death";
    ASSERT_TRUE(frames.contains(300));
    EXPECT_FALSE(frames.at(300).contains("sounds")) << "the start tap is no thrust";
}

// One question for every way of quitting: Cancel is the default (Return presses it, Escape
// answers it), the settings' quit option asks it too, an advertisement's card takes it away, and
// only its Quit quits.
TEST_F(ScreensScenarioTest, TheQuitQuestionDefaultsToCancel) {
    const auto lines = said(run("{\"frame\": 5, \"ads\": {\"fill\": 1}}\n"
                                "{\"frame\": 30, \"key\": \"Escape\"}\n"
                                "{\"frame\": 40, \"key\": \"Enter\"}\n"
                                "{\"frame\": 50, \"click\": \"Title/SettingsButton\"}\n"
                                "{\"frame\": 90, \"click\": \"Title/Fan/Options/Quit\"}\n"
                                "{\"frame\": 100, \"key\": \"Escape\"}\n"
                                "{\"frame\": 110, \"key\": \"Escape\"}\n"
                                "{\"frame\": 130, \"app\": \"background\"}\n"
                                "{\"frame\": 140, \"app\": \"foreground\"}\n"
                                "{\"frame\": 300, \"key\": \"Escape\"}\n"
                                "{\"frame\": 310, \"click\": \"Pause/QuitQuestion/Card/Quit\"}\n"));
    const std::string up = "ui Pause/QuitQuestion active true", down = "ui Pause/QuitQuestion active false";
    const std::vector<std::string> expected = {up, down, up, down, up, "ad card app-open", down, up, "quit"};
    EXPECT_EQ(firstMissingInOrder(lines, expected), "") << ::testing::PrintToString(lines);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), up), 4);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "quit"), 1);
}

// The privacy page shipped with the game opens from its assets as a file:// address, and a notice
// says so on screen.
TEST_F(ScreensScenarioTest, ThePrivacyOptionOpensTheShippedPageAndSaysSo) {
    const auto game = session("{\"frame\": 10, \"click\": \"Title/SettingsButton\"}\n"
                              "{\"frame\": 50, \"click\": \"Title/Fan/Options/Privacy\"}\n",
                              {"--trace", (folder_ / "trace.jsonl").string()});
    EXPECT_EQ(game->run(), 0);
    const auto& opened = game->headless()->urls().opened();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], engine::fileAddress(std::filesystem::path(REEF_SOURCE_DIR) / "assets" / "privacy.html"));
    std::ifstream page(REEF_SOURCE_DIR "/assets/privacy.html");
    const std::string text{std::istreambuf_iterator<char>(page), {}};
    for (const char* said : {"sends nothing", "HighScore", "DailyHighScore-YYYY-MM-DD", "DeathCount", "MusicToggle", "Ghost",
                             "HasRated", "WindowWidth", "best-run.replay"}) {
        EXPECT_NE(text.find(said), std::string::npos) << said;
    }
    std::ifstream trace(folder_ / "trace.jsonl");
    const std::string lines{std::istreambuf_iterator<char>(trace), {}};
    EXPECT_NE(lines.find(std::string("notification Open \\\"Privacy page\\\": ") + UI::SettingButtonResource::kPageOpened),
              std::string::npos)
        << lines.substr(0, 2000);
}

// Leaving runs for the title leaves nothing of them behind: quitting a run whose fish was in a
// gap scores no point on the title (the fish and the stream jump to their starts), and after a
// daily course is left the next normal run can be the best run the ghost flies.
TEST_F(ScreensScenarioTest, RunsLeftForTheTitleLeaveNoPointAndTheNormalRunAfterADailyIsKept) {
    const auto game = session("{\"frame\": 200, \"key\": \"Escape\"}\n"
                              "{\"frame\": 201, \"click\": \"Pause/Menu/Card/Quit\"}\n"
                              "{\"frame\": 230, \"click\": \"Title/Daily\"}\n"
                              "{\"frame\": 500, \"key\": \"Escape\"}\n"
                              "{\"frame\": 501, \"click\": \"Pause/Menu/Card/Quit\"}\n"
                              "{\"frame\": 530, \"click\": \"Title/TapSurface\"}\n",
                              {"--seed", "3", "--autoplay", "perfect", "--frames", "1000", "--trace",
                               (folder_ / "trace.jsonl").string()});
    game->runtime().findObjectOfType<DailyCourse>()->setDate(std::chrono::year{2026} / 12 / 25);
    EXPECT_EQ(game->run(), 0);
    std::map<long, json> frames;
    std::ifstream trace(folder_ / "trace.jsonl");
    for (std::string line; std::getline(trace, line);) {
        const json j = json::parse(line);
        if (!j.contains("end")) frames[j["frame"].get<long>()] = j;
    }
    std::vector<std::string> scores;
    for (const std::string& line : said(frames)) {
        if (line.starts_with("OnScoreChange") || line.starts_with("settings DailyHighScore")) scores.push_back(line);
    }
    // The first run is quit in a gap before its first point; the day's run scores one, stored as the
    // day's best when it is left (a frame's events come before what it stored).
    const std::vector<std::string> expected = {"OnScoreChange(0)", "OnScoreChange(1)", "OnScoreChange(0)",
                                               "settings DailyHighScore-2026-12-25=1", "OnScoreChange(1)", "OnScoreChange(2)", "OnScoreChange(3)"};
    EXPECT_EQ(scores, expected);
    const std::filesystem::path kept = folder_ / reefrun::kBestRunFile;
    ASSERT_TRUE(std::filesystem::exists(kept));
    const reefrun::Replay best = reefrun::Replay::read(kept);
    EXPECT_EQ(best.score, 3);
    EXPECT_TRUE(best.dailies.empty());
}

}  // namespace
