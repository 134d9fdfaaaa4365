// The whole game as reefrun runs it headless: the real scene file, the real session, scripted taps.

#include "app/session/game_session.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include <SDL.h>

#include "engine/backend/headless/headless_platform.hpp"
#include "engine/backend/sdl/sdl_platform.hpp"
#include "engine/core/runtime.hpp"
#include "game/gameplay/character_controller.hpp"
#include "game/gameplay/obstacle.hpp"
#include "game/gameplay/obstacle_generator.hpp"
#include "game/gameplay/obstacle_interaction.hpp"
#include "support/test_folder.hpp"

namespace {

// The tests play the assets of the source tree itself, so a change to the shipped game scene can
// move the frame numbers, positions and counts expected below.
const std::filesystem::path kAssets = std::filesystem::path(REEF_SOURCE_DIR) / "assets";

class GameSessionTest : public ::testing::Test {
protected:
    // Fixed seed and a settings folder of the test's own. Sessions made one after another in one
    // test share that folder unless the test changes settingsDir, which is what lets a later
    // launch see what an earlier one stored.
    reefrun::Options headless(long frames) const {
        reefrun::Options o;
        o.headless = true;
        o.frames = frames;
        o.seed = 3;
        o.settingsDir = settings_.string();
        return o;
    }
    // Counts the recorded events that carry the thrust clip, whatever their kind. The recorder
    // keeps only a bounded number of the newest events, so after a long run this covers the end of
    // the play, not necessarily all of it.
    static int thrusts(engine::HeadlessPlatform& platform) {
        int n = 0;
        for (const auto& e : platform.audio().events()) {
            if (e.clip == "thrust") ++n;
        }
        return n;
    }

    reeftest::TestFolder folder_{"reefrun-session"};
    const std::filesystem::path& settings_ = folder_.path();
};

struct RunBegins {
    int count = 0;
    void onInPlace() { ++count; }
};

TEST_F(GameSessionTest, TheStartTapGlidesTheFishInAndOnlyLaterTapsThrust) {
    reefrun::Options options = headless(600);
    // The test steps the runtime itself: 29 frames end just before the tap at 30, 70 more reach
    // frame 99, before the tap at 110, and the last 20 reach 119, after it. Moving a tap means
    // moving these steps too.
    options.tapFrames = {30, 110};
    reefrun::GameSession session(options, kAssets);
    session.runtime().log().setEcho(false);
    RunBegins begins;
    engine::Runtime& runtime = session.runtime();
    const auto listening = CharacterController::OnCharacterInPlace(runtime).connect<&RunBegins::onInPlace>(&begins);

    auto* fish = runtime.findObjectOfType<CharacterController>();
    ASSERT_NE(fish, nullptr);
    const engine::Vec3 waiting = fish->transform().position();
    runtime.runFrames(29);
    EXPECT_LT(engine::distance(fish->transform().position(), waiting), 1e-5f) << "the fish hangs until the start tap";
    runtime.runFrames(70);
    EXPECT_EQ(begins.count, 1) << "the glide ends in place";
    EXPECT_NEAR(fish->transform().position().x, CharacterController::kStartPosition.x, 0.06);
    EXPECT_EQ(thrusts(*session.headless()), 0) << "the start tap is not a thrust";

    std::vector<Obstacle*> obstacles;
    runtime.findObjectsOfType(obstacles);
    ASSERT_FALSE(obstacles.empty());
    const float firstX = obstacles.front()->transform().position().x;
    runtime.runFrames(20);  // before the untapped fish reaches the sand
    EXPECT_LT(obstacles.front()->transform().position().x, firstX) << "the obstacles scroll left";
    EXPECT_EQ(thrusts(*session.headless()), 1);
}

// Ten minutes of play as the pilot plays it: runs that die and start again (revived or restarted),
// an ad break after the fifth death, one of them long enough for the top speed, and the same three
// obstacles throughout.
TEST_F(GameSessionTest, TenMinutesOfAutoplayDieRestartTakeAnAdBreakAndRampTheSpeedToItsMaximum) {
    // 36000 frames are ten minutes at 60 a second. The 600 run first and the 590 turns of 60 in
    // the loop below make up exactly that: 600 + 35400.
    reefrun::Options options = headless(36000);
    options.autoplay = true;
    options.trace = (settings_ / "trace.jsonl").string();
    {
        reefrun::GameSession session(options, kAssets);
        session.runtime().log().setEcho(false);
        engine::Runtime& runtime = session.runtime();
        struct Counts {
            int deaths = 0, runs = 0;
            void death() { ++deaths; }
            void run() { ++runs; }
        } counts;
        const auto deaths = ObstacleInteraction::OnCollision(runtime).connect<&Counts::death>(&counts);
        const auto runs = CharacterController::OnCharacterInPlace(runtime).connect<&Counts::run>(&counts);
        runtime.runFrames(600);
        std::vector<Obstacle*> obstacles;
        runtime.findObjectsOfType(obstacles);
        ASSERT_FALSE(obstacles.empty());
        float fastest = 0;
        for (int second = 10; second < 600; ++second) {
            runtime.runFrames(60);
            // Sampled once a second and the largest kept, because the run under way at the end may
            // be too young to be at the top speed.
            fastest = std::max(fastest, obstacles.front()->Speed);
        }
        std::vector<Obstacle*> later;
        runtime.findObjectsOfType(later);
        EXPECT_EQ(later, obstacles) << "recycled, never made anew";
        EXPECT_FLOAT_EQ(fastest, 3);
        EXPECT_GE(counts.deaths, 5);
        // The first run has no death before it. With five deaths there are six runs if the last
        // was followed by a restart, and five if the time ran out before that, so equality is
        // allowed.
        EXPECT_GE(counts.runs, counts.deaths) << "every death but perhaps the last is followed by a new run";
        EXPECT_GT(counts.runs, 5) << "the pilot closed the ad break after the fifth death and flew on";
        EXPECT_GT(thrusts(*session.headless()), 100);
    }  // the trace is complete once the session is gone
    std::ifstream in(options.trace);
    const std::string trace(std::istreambuf_iterator<char>(in), {});
    EXPECT_NE(trace.find("ad card interstitial"), std::string::npos) << "an ad break";
}

// Five launches with one death each: the count carries over between launches, and the fifth
// death brings the ad break and starts the count again.
TEST_F(GameSessionTest, EveryFifthDeathAcrossLaunchesBringsAnAdBreak) {
    // Every launch uses the same settings folder, where the count is kept, but a trace file of its
    // own, so that the ad card can be tied to one launch.
    for (int launch = 1; launch <= 5; ++launch) {
        reefrun::Options options = headless(420);
        // The single tap starts the run and nothing steers the fish after it, which gives each
        // launch its one death within the 420 frames, seven seconds at 60 a second.
        options.tapFrames = {30};
        options.trace = (settings_ / ("launch" + std::to_string(launch) + ".jsonl")).string();
        {
            reefrun::GameSession session(options, kAssets);
            session.runtime().log().setEcho(false);
            EXPECT_EQ(session.run(), 0);
            // Expected after launches one to five: 1, 2, 3, 4 and 0, as 5 % 5 is 0.
            EXPECT_EQ(session.runtime().settings().getInt("DeathCount"), launch % 5) << "launch " << launch;
        }
        std::ifstream in(options.trace);
        const std::string trace(std::istreambuf_iterator<char>(in), {});
        EXPECT_EQ(trace.find("ad card interstitial") != std::string::npos, launch == 5) << "launch " << launch;
    }
}

struct Deaths {
    int count = 0;
    void onCollision() { ++count; }
};

// Two minutes: the speed reaches its top after one. The demo pilot shows the whole game, deaths
// included; the planning one does not die.
TEST_F(GameSessionTest, TheDemoPilotDiesNowAndThenAndThePlanningPilotFliesOnAtTheTopSpeed) {
    for (const bool plans : {false, true}) {
        reefrun::Options options = headless(7200);
        options.autoplay = true;
        options.perfectPilot = plans;
        // Each pilot has its own folder, or the second session would start from the death count
        // the first one stored.
        options.settingsDir = (settings_ / (plans ? "perfect" : "demo")).string();
        reefrun::GameSession session(options, kAssets);
        session.runtime().log().setEcho(false);
        Deaths deaths;
        engine::ScopedHandle listening = ObstacleInteraction::OnCollision(session.runtime()).connect<&Deaths::onCollision>(&deaths);
        EXPECT_EQ(session.run(), 0);
        listening.reset();
        const auto* generator = session.runtime().findObjectOfType<ObstacleGenerator>();
        ASSERT_NE(generator, nullptr);
        if (plans) {
            EXPECT_EQ(deaths.count, 0);
            // Compared exactly, not within a tolerance: the speed has to end on the maximum
            // itself. Only the planning pilot is held to this, since a death of the demo pilot can
            // leave it in a young run at the end.
            EXPECT_EQ(generator->currentSpeed(), generator->maxSpeed());
        } else {
            EXPECT_GT(deaths.count, 0);
        }
    }
}

TEST_F(GameSessionTest, AHeadlessRunRepeatsExactlyForTheSameSeedFrameRateAndTaps) {
    // Runs one complete session and returns its trace as text. The session's scope closes before
    // the file is opened, since the trace is finished only when the session is destroyed.
    auto traceOf = [this](std::uint64_t seed, const std::string& name) {
        reefrun::Options options = headless(900);
        options.seed = seed;
        options.fps = 144;
        options.autoplay = true;
        options.trace = (settings_ / name).string();
        options.settingsDir = (settings_ / (name + ".settings")).string();  // each run from the same stored state
        options.traceObjects = {"Fish", "Coral"};
        {
            reefrun::GameSession session(options, kAssets);
            session.runtime().log().setEcho(false);
            EXPECT_EQ(session.run(), 0);
        }
        std::ifstream in(options.trace);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    std::filesystem::create_directories(settings_);
    const std::string first = traceOf(11, "a.jsonl");
    // A trace that could not be opened would read as an empty string, and two empty strings are
    // equal. The size check keeps the comparison below from passing that way.
    EXPECT_GT(first.size(), 10000u);
    EXPECT_EQ(traceOf(11, "b.jsonl"), first);
    EXPECT_NE(traceOf(12, "c.jsonl"), first) << "the seed places the gaps";
}

// What happens after the last frame, and the quit, are in the trace however the run ends.
TEST_F(GameSessionTest, TheTraceMarksTheQuitAndClosesWithWhatCameAfterTheLastFrame) {
    std::filesystem::create_directories(settings_);
    const auto trace = settings_ / "trace.jsonl";
    reefrun::Options options = headless(100);
    options.trace = trace.string();
    {
        reefrun::GameSession session(options, kAssets);
        engine::Runtime& runtime = session.runtime();
        runtime.log().setEcho(false);
        // The hook asks to quit during frame 40 of 100. The checks below show what that means:
        // frame 40 is still recorded, with the quit marked on it, and no frame follows.
        const auto probe = runtime.addHook(engine::Phase::Physics, engine::hook_order::kPhysics, "quit probe", [&runtime] {
            if (runtime.time().frameCount() == 40) runtime.requestQuit();
        });
        EXPECT_EQ(session.run(), 0);
        // Logged when run() has returned but the session still exists, so it belongs to no frame;
        // it goes to the closing line of the trace.
        runtime.log().info("after the last frame");
    }
    std::ifstream in(trace);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_GE(lines.size(), 2u);
    const nlohmann::json& quit = lines[lines.size() - 2];
    EXPECT_EQ(quit["frame"], 40);
    EXPECT_EQ(quit["quit"], true);
    const nlohmann::json& last = lines.back();
    EXPECT_EQ(last["end"], true);
    EXPECT_EQ(last["frame"], 40);
    EXPECT_EQ(last["log"], nlohmann::json::array({"after the last frame"}));
}

TEST_F(GameSessionTest, EverySceneWeShipLoadsAndRuns) {
    int scenes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kAssets / "scenes")) {
        if (entry.path().extension() != ".json") continue;
        reefrun::Options options = headless(30);
        options.scene = entry.path().stem().string();
        reefrun::GameSession session(options, kAssets);
        session.runtime().log().setEcho(false);
        EXPECT_EQ(session.run(), 0) << options.scene;
        // Any line in the log counts as a failure, so a shipped scene has to load and run without
        // a single message. Turning the echo off does not keep lines out of the log.
        for (const auto& line : session.runtime().log().lines()) ADD_FAILURE() << options.scene << ": " << line;
        ++scenes;
    }
    // Without this a folder with no scenes in it would pass, as the loop would check nothing.
    EXPECT_GE(scenes, 2);
}

TEST_F(GameSessionTest, TheWindowRemembersItsSizeAndFullscreenBetweenLaunches) {
    reefrun::Options options = headless(3);
    options.headless = false;  // a window on SDL's dummy video driver
    {
        reefrun::GameSession session(options, kAssets);
        session.runtime().log().setEcho(false);
        engine::SdlPlatform& window = *session.window();
        EXPECT_EQ(window.screen().windowSize(), (engine::Vec2{432, 768})) << "the first launch fits the screen";
        // The size is changed through SDL, not through the platform, and one frame then runs so
        // that the platform can take it in before the switch to fullscreen.
        SDL_SetWindowSize(window.window(), 360, 640);
        session.runtime().runFrames(1);
        window.setFullscreen(true);
        EXPECT_EQ(session.run(), 0);
    }
    {
        reefrun::GameSession session(options, kAssets);
        session.runtime().log().setEcho(false);
        engine::SdlPlatform& window = *session.window();
        EXPECT_TRUE(window.fullscreen());
        EXPECT_EQ(window.windowedWidth(), 360);
        EXPECT_EQ(window.windowedHeight(), 640);
        window.setFullscreen(false);
        EXPECT_EQ(session.run(), 0);
    }
    // The third launch is only constructed, not run: what matters is the state it starts in,
    // windowed again at the size set two launches earlier.
    reefrun::GameSession session(options, kAssets);
    session.runtime().log().setEcho(false);
    EXPECT_FALSE(session.window()->fullscreen());
    EXPECT_EQ(session.window()->screen().windowSize(), (engine::Vec2{360, 640}));
}

// In a window the first frame is prepared on a thread of its own while the renderer is made: a
// bad scene fails as it does headless.
TEST_F(GameSessionTest, ABadSceneStopsTheStartWithOneClearMessage) {
    const std::filesystem::path root = settings_ / "assets";
    std::filesystem::create_directories(root / "scenes");
    std::ofstream(root / "scenes" / "broken.json") << R"({ "objects": [ { "name": "A", "components": [ { "type": "NoSuchThing" } ] } ] })";
    std::string headlessMessage;
    // Headless goes first, because its message is the one the windowed start is compared with.
    for (const bool inAWindow : {false, true}) {
        reefrun::Options options = headless(10);
        options.headless = !inAWindow;
        options.scene = "broken";
        try {
            reefrun::GameSession session(options, root);
            ADD_FAILURE() << "a bad scene must not start";
        } catch (const std::runtime_error& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("broken.json"), std::string::npos) << message;
            EXPECT_NE(message.find("/objects/0/components/0"), std::string::npos) << message;
            EXPECT_NE(message.find("NoSuchThing"), std::string::npos) << message;
            if (inAWindow) EXPECT_EQ(message, headlessMessage);
            else headlessMessage = message;
        }
        options.scene = "missing";
        EXPECT_THROW(reefrun::GameSession(options, root), std::runtime_error);
    }
}

}  // namespace
