// The ghost: with the settings' ghost switch on, a translucent fish flies the kept best run's path,
// height for height at each frame of the run, and leaves when that run died; with the switch off,
// without a best run, with a damaged one or on a daily course there is none. The switch is stored.

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "app/replay/replay.hpp"
#include "app/replay/replay_session.hpp"
#include "app/session/game_session.hpp"
#include "engine/core/runtime.hpp"
#include "game/gameplay/character_controller.hpp"
#include "game/gameplay/ghost_fish.hpp"
#include "game/menus/ghost_toggle.hpp"
#include "support/test_folder.hpp"

namespace {

const std::filesystem::path kAssets = std::filesystem::path(REEF_SOURCE_DIR) / "assets";

// From a trace: the fish's height at the end of each frame of the run that scored best, from its
// start at score 0 to its first death (a revive goes on with the same run and score).
std::vector<float> bestRunHeights(const std::filesystem::path& trace) {
    std::map<long, nlohmann::json> frames;
    std::ifstream in(trace);
    for (std::string line; std::getline(in, line);) {
        const nlohmann::json entry = nlohmann::json::parse(line);
        if (!entry.contains("end")) frames[entry["frame"].get<long>()] = entry;
    }
    std::vector<float> run, best;
    float y = 0;
    int score = 0, bestScore = -1;
    bool running = false, flying = false;
    const auto over = [&] {
        if (running && score > bestScore) bestScore = score, best = run;
        running = flying = false;
    };
    for (long frame = 1; frame <= frames.rbegin()->first; ++frame) {
        const nlohmann::json& entry = frames[frame];
        if (entry.contains("objects") && entry["objects"].contains("Fish")) y = entry["objects"]["Fish"]["position"][1];
        for (const std::string event : entry.value("events", nlohmann::json::array())) {
            if (event == "OnCharacterInPlace" && score == 0) {
                over();
                run.clear();
                running = flying = true;
            } else if (event == "OnCollision") {
                flying = false;
            } else if (event.starts_with("OnScoreChange(")) {
                if ((score = std::stoi(event.substr(14))) == 0) over();
            }
        }
        if (flying) run.push_back(y);
    }
    over();
    return best;
}

class GhostTest : public ::testing::Test {
protected:
    // The demo pilot's session, kept as the best run in the player's folder: a first run, then a
    // better one that dies 4,547 frames in and is revived to its best score.
    void SetUp() override {
        reefrun::Options o = options();
        o.autoplay = true;
        o.seed = 3;
        o.frames = 12000;
        o.trace = (folder_.path() / "best.jsonl").string();
        o.traceObjects = {"Fish"};
        reefrun::GameSession session(o, kAssets);
        session.runtime().log().setEcho(false);
        ASSERT_EQ(session.run(), 0);
        ASSERT_TRUE(std::filesystem::exists(bestRun()));
    }
    reefrun::Options options(const std::string& player = "player") const {
        reefrun::Options o;
        o.headless = true;
        o.settingsDir = (folder_.path() / player).string();
        return o;
    }
    std::filesystem::path bestRun(const std::string& player = "player") const {
        return folder_.path() / player / reefrun::kBestRunFile;
    }
    // A session whose scenario presses the start (JSON lines), after opening the settings and
    // pressing the ghost switch when `pressing`.
    reefrun::Options playing(const std::string& player, bool pressing, const std::string& start = "") const {
        const std::filesystem::path scenario = folder_.path() / (player + ".jsonl");
        std::ofstream out(scenario);
        if (pressing) {
            out << "{\"frame\": 5, \"click\": \"Title/SettingsButton\"}\n"
                << "{\"frame\": 45, \"click\": \"Title/Fan/Options/Ghost\"}\n";
        }
        out << start;
        reefrun::Options o = options(player);
        o.scenario = scenario.string();
        o.frames = 60;
        return o;
    }
    static int run(const reefrun::Options& o) {
        reefrun::GameSession session(o, kAssets);
        session.runtime().log().setEcho(false);
        return session.run();
    }

    reeftest::TestFolder folder_{"reefrun-ghost"};
};

TEST_F(GhostTest, TheGhostFliesTheBestRunsHeightAtEveryFrameOfTheRunAndLeavesWhenThatRunFirstDied) {
    const std::vector<float> best = bestRunHeights(folder_.path() / "best.jsonl");
    ASSERT_GT(best.size(), 300u);

    ASSERT_EQ(run(playing("player", true)), 0);
    reefrun::Options live = options();
    live.autoplay = true;
    live.perfectPilot = true;  // outlives the best run
    live.seed = 9;
    live.frames = 1;
    reefrun::GameSession session(live, kAssets);
    engine::Runtime& runtime = session.runtime();
    runtime.log().setEcho(false);
    long start = -1;
    const auto inPlace = CharacterController::OnCharacterInPlace(runtime).connect(
        engine::Delegate<>::lambda([&] { start = long(runtime.time().frameCount()); }));
    const GhostFish& ghost = *runtime.findObjectOfType<GhostFish>();
    while (start < 0 && runtime.time().frameCount() < 600) {
        EXPECT_FALSE(ghost.Flying()) << "no ghost before the run";
        runtime.runFrames(1);
    }
    ASSERT_GE(start, 0);
    ASSERT_TRUE(ghost.Shown());
    int wrong = 0;
    for (std::size_t frame = 0; frame < best.size() + 60; ++frame) {
        ASSERT_EQ(long(runtime.time().frameCount()) - start, long(frame));
        if (frame < best.size()) {
            ASSERT_TRUE(ghost.Flying()) << "frame " << frame;
            if (ghost.transform().position().y != best[frame] && wrong++ < 5) {
                ADD_FAILURE() << "frame " << frame << ": ghost at " << ghost.transform().position().y << ", best run at "
                              << best[frame];
            }
        } else {
            ASSERT_FALSE(ghost.Flying()) << "the best run died " << best.size() << " frames in; frame " << frame;
        }
        runtime.runFrames(1);
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(GhostTest, NoGhostWithTheSwitchOffWithoutABestRunWithABrokenOneOrOnADailyCourse) {
    struct Case {
        const char* name;
        bool switchedOn;
        const char* bestRun;  // "kept", "none", "damaged", "older"
        const char* start;    // the start tap, or Daily
        bool flies;
        int logLines;
    };
    const char* tap = "{\"frame\": 80, \"tap\": [270, 480]}\n";
    const char* daily = "{\"frame\": 80, \"click\": \"Title/Daily\"}\n";
    const Case cases[] = {
        {"switched on, best run kept", true, "kept", tap, true, 0},
        {"switched off", false, "kept", tap, false, 0},
        {"no best run yet", true, "none", tap, false, 1},
        {"a damaged best run", true, "damaged", tap, false, 1},
        {"a best run of another version", true, "older", tap, false, 1},
        {"a daily course", true, "kept", daily, false, 0},
    };
    const reefrun::Replay kept = reefrun::Replay::read(bestRun());
    int player = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = "player" + std::to_string(++player);
        std::filesystem::create_directories(folder_.path() / name);
        const std::string file = c.bestRun;
        if (file != "none") kept.write(bestRun(name));
        if (file == "damaged") std::ofstream(bestRun(name), std::ios::app) << "press 1 0 0\n";
        if (file == "older") {
            reefrun::Replay older = kept;
            older.version = "0.0.1";
            older.write(bestRun(name));
        }
        reefrun::GameSession session(playing(name, c.switchedOn, c.start), kAssets);
        engine::Runtime& runtime = session.runtime();
        runtime.log().setEcho(false);
        const GhostFish& ghost = *runtime.findObjectOfType<GhostFish>();
        bool flew = false;
        for (int frame = 0; frame < 300; ++frame) {
            runtime.runFrames(1);
            flew = flew || ghost.Flying();
        }
        EXPECT_EQ(flew, c.flies);
        const auto& lines = runtime.log().lines();
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("no ghost") != std::string::npos; }),
                  c.logLines);
    }
}

// In a window SDL turns SIGINT and SIGTERM into a quit; the ghost's own game, replayed while the
// player's runs, leaves them alone.
void markTheSignal(int) {}

TEST_F(GhostTest, TheGhostsReplayLeavesTheQuitSignalsToThePlayersGame) {
    ASSERT_EQ(run(playing("player", true)), 0);
    reefrun::GameSession session(options(), kAssets);
    session.runtime().log().setEcho(false);
    struct sigaction mark {}, before {}, during {};
    mark.sa_handler = markTheSignal;
    sigemptyset(&mark.sa_mask);
    ASSERT_EQ(sigaction(SIGTERM, &mark, &before), 0);  // where a window's SDL stands
    session.runtime().runFrames(2);
    ASSERT_TRUE(session.runtime().findObjectOfType<GhostFish>()->Shown());
    sigaction(SIGTERM, &before, &during);
    EXPECT_EQ(during.sa_handler, &markTheSignal);
}

TEST_F(GhostTest, TheSwitchStartsOffIsStoredAndIsKeptOverARelaunch) {
    std::filesystem::remove(folder_.path() / "player" / "settings.txt");
    for (const bool expected : {false, true, false}) {
        reefrun::GameSession session(playing("player", true), kAssets);
        session.runtime().log().setEcho(false);
        session.runtime().runFrames(2);
        EXPECT_EQ(session.runtime().findObjectOfType<UI::GhostToggle>()->Toggled(), expected);
        EXPECT_EQ(session.runtime().findObjectOfType<GhostFish>()->Shown(), expected);
        ASSERT_EQ(session.run(), 0);  // the scenario presses the switch
        EXPECT_EQ(session.runtime().settings().getInt(UI::GhostToggle::kStoredKey, -1), expected ? 0 : 1);
    }
}

}  // namespace
