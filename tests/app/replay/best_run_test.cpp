// The best run kept beside the settings: written at the death that makes it the best, through the
// settings' writer; a damaged or foreign one is set aside at launch with one warning; one that
// cannot be written is a warning and the sitting ends well; a kept run that scored more than the
// stored best (the game was stopped before its reset stored it) brings the stored best up.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/command_line.hpp"
#include "app/session/game_session.hpp"
#include "app/replay/replay.hpp"
#include "app/replay/replay_session.hpp"
#include "engine/core/runtime.hpp"
#include "game/gameplay/obstacle_interaction.hpp"
#include "game/gameplay/score_manager.hpp"
#include "support/stuck_disk.hpp"
#include "support/test_folder.hpp"

namespace {

const std::filesystem::path kAssets = std::filesystem::path(REEF_SOURCE_DIR) / "assets";

std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

long countLines(const engine::Log& log, const std::string& part) {
    return std::count_if(log.lines().begin(), log.lines().end(),
                         [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

class BestRunTest : public ::testing::Test {
protected:
    reefrun::Options options(long frames = 3000) const {
        reefrun::Options o;
        o.headless = true;
        o.autoplay = true;
        o.seed = 5;
        o.frames = frames;
        o.settingsDir = folder().string();
        return o;
    }
    std::filesystem::path folder() const { return folder_.path() / "player"; }
    std::filesystem::path kept() const { return folder() / reefrun::kBestRunFile; }
    // Plays the kept run back alone, on settings of its own: 0 when it reaches its score.
    int replayKept(double fps = 60) const {
        reefrun::Options replaying;
        replaying.headless = true;
        replaying.fps = fps;
        replaying.replay = kept().string();
        replaying.settingsDir = (folder_.path() / "elsewhere").string();
        reefrun::GameSession replay(replaying, kAssets);
        replay.runtime().log().setEcho(false);
        return replay.run();
    }

    // Runs frames up to the end of the first death that scored: its score (0 when none came).
    static int playToTheFirstBest(engine::Runtime& runtime) {
        int deathScore = -1;
        const auto died = ObstacleInteraction::OnCollision(runtime).connect(engine::Delegate<>::lambda([&] {
            if (deathScore < 0) deathScore = runtime.findObjectOfType<ScoreManager>()->Score();
        }));
        while (deathScore <= 0 && runtime.time().frameCount() < 30000) {
            deathScore = deathScore == 0 ? -1 : deathScore;  // a death at 0 is no best
            runtime.runFrames(1);
        }
        return std::max(deathScore, 0);
    }

    reeftest::TestFolder folder_{"reefrun-best-run"};
};

// The frame of the death never waits for the disk: with the disk stuck the frames go on, and the
// text the writer was holding is that run; with the disk well the run reaches it, nobody waiting.
TEST_F(BestRunTest, TheBestRunGoesToTheDiskBehindTheFramesOfItsDeath) {
    for (const bool stuck : {true, false}) {
        SCOPED_TRACE(stuck ? "a stuck disk" : "a working disk");
        std::filesystem::remove_all(folder());
        std::filesystem::create_directories(folder());
        std::filesystem::path temporary = kept();
        temporary += ".tmp";
        if (stuck) {
            ASSERT_EQ(::mkfifo(temporary.c_str(), 0600), 0);  // the writer hangs opening it
        }
        reefrun::GameSession session(options(), kAssets);
        engine::Runtime& runtime = session.runtime();
        runtime.log().setEcho(false);
        int deathScore = 0;
        {
            reeftest::Watchdog unstick([&] { reeftest::drainFifo(temporary); });
            deathScore = playToTheFirstBest(runtime);
            runtime.runFrames(2);
            EXPECT_FALSE(stuck && unstick.cancel()) << "a frame waited for the disk";
        }
        ASSERT_GT(deathScore, 0);
        const std::filesystem::path landed = folder_.path() / "landed.replay";
        if (stuck) {
            std::ofstream(landed, std::ios::binary) << reeftest::drainFifo(temporary);
        } else {
            ASSERT_TRUE(reeftest::soon([&] { return std::filesystem::exists(kept()); })) << "the run never reached the disk";
            std::filesystem::copy_file(kept(), landed);
        }
        EXPECT_EQ(reefrun::Replay::read(landed).score, deathScore);
        std::filesystem::remove(landed);
    }
}

TEST_F(BestRunTest, TheRunIsWrittenAtTheDeathThatMakesItTheBestAndReplaysAloneToItsScore) {
    reefrun::GameSession session(options(), kAssets);
    engine::Runtime& runtime = session.runtime();
    runtime.log().setEcho(false);
    const int deathScore = playToTheFirstBest(runtime);
    ASSERT_GT(deathScore, 0);
    runtime.settings().flush();
    ASSERT_TRUE(std::filesystem::exists(kept())) << "written at the death, not at the end";
    const reefrun::Replay run = reefrun::Replay::read(kept());
    EXPECT_EQ(run.score, deathScore);
    ASSERT_TRUE(run.runStart);

    EXPECT_EQ(replayKept(), 0) << "the run alone replays to its score";
}

// Where the frame and the physics' fixed step do not line up, the step's phase at the run's start
// goes with the run.
TEST_F(BestRunTest, AtEveryFrameRateTheKeptRunReplaysAloneToItsScore) {
    for (const double fps : {50.0, 90.0, 144.0}) {
        for (const std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
            SCOPED_TRACE(std::to_string(fps) + " frames a second, seed " + std::to_string(seed));
            std::filesystem::remove_all(folder());
            reefrun::Options o = options(long(fps * 300));
            o.fps = fps;
            o.seed = seed;
            {
                reefrun::GameSession session(o, kAssets);
                session.runtime().log().setEcho(false);
                ASSERT_EQ(session.run(), 0);
            }
            ASSERT_GT(reefrun::Replay::read(kept()).score, 0);
            EXPECT_EQ(replayKept(fps), 0);
        }
    }
}

// Play no longer gives a run a point before it starts, but a best run kept by an earlier build of
// this version may begin with one (its restart scored as it took the fish out of a gap): the replay
// goes on from that point to the score it stored.
TEST_F(BestRunTest, ARunThatBeganWithAPointReplaysAloneToItsScore) {
    {
        reefrun::GameSession session(options(), kAssets);
        session.runtime().log().setEcho(false);
        ASSERT_EQ(session.run(), 0);
    }
    reefrun::Replay run = reefrun::Replay::read(kept());
    ASSERT_TRUE(run.runStart);
    ASSERT_EQ(run.runStart->score, 0);
    ASSERT_GT(run.score, 0);
    run.runStart->score = 1;
    run.score += 1;
    run.write(kept());
    EXPECT_EQ(replayKept(), 0);
}

TEST_F(BestRunTest, ADamagedOrForeignBestRunIsSetAsideAtLaunchWithOneWarning) {
    {
        reefrun::GameSession session(options(), kAssets);
        session.runtime().log().setEcho(false);
        ASSERT_EQ(session.run(), 0);
    }
    const reefrun::Replay good = reefrun::Replay::read(kept());
    reefrun::Replay older = good;
    older.version = "0.0.1";
    reefrun::Replay sitting = good;
    sitting.runStart.reset();
    std::string formerFormat = good.text();
    formerFormat.replace(0, formerFormat.find('\n'), "reefrun replay");
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"damaged", good.text().substr(0, 300)},
        {"of another version", older.text()},
        {"of the former format", formerFormat},
        {"a whole sitting", sitting.text()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder());
        std::filesystem::create_directories(folder());
        std::ofstream(kept(), std::ios::binary) << c.text;
        reefrun::GameSession session(options(1), kAssets);
        session.runtime().log().setEcho(false);
        EXPECT_EQ(countLines(session.runtime().log(), "cannot be flown"), 1);
        EXPECT_FALSE(std::filesystem::exists(kept()));
        int copies = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder())) {
            if (!entry.path().filename().string().starts_with("best-run.replay.damaged-")) continue;
            ++copies;
            EXPECT_EQ(contents(entry.path()), c.text);
        }
        EXPECT_EQ(copies, 1);
    }
}

TEST_F(BestRunTest, ABestRunThatCannotBeWrittenIsOneWarningAndTheSittingEndsWell) {
    std::filesystem::create_directories(folder() / (std::string(reefrun::kBestRunFile) + ".tmp"));
    reefrun::GameSession session(options(), kAssets);
    session.runtime().log().setEcho(false);
    EXPECT_EQ(session.run(), 0);
    EXPECT_GE(countLines(session.runtime().log(), "Cannot save " + kept().string()), 1);
    EXPECT_EQ(countLines(session.runtime().log(), "Cannot save"), countLines(session.runtime().log(), "Cannot save " + kept().string()));
    EXPECT_FALSE(std::filesystem::exists(kept()));
}

TEST_F(BestRunTest, AKeptRunThatScoredMoreThanTheStoredBestBringsTheStoredBestUp) {
    {
        reefrun::GameSession session(options(), kAssets);
        session.runtime().log().setEcho(false);
        ASSERT_EQ(session.run(), 0);
    }
    const int score = reefrun::Replay::read(kept()).score;
    ASSERT_GT(score, 1);
    std::ofstream(folder() / "settings.txt") << "reefrun-settings 1\nHighScore=1\nend\n";
    reefrun::GameSession session(options(1), kAssets);
    session.runtime().log().setEcho(false);
    EXPECT_EQ(session.runtime().settings().getInt(ScoreManager::kHighScoreKey), score);
    session.runtime().runFrames(1);
    EXPECT_EQ(session.runtime().findObjectOfType<ScoreManager>()->HighScore(), score) << "the title shows it";
}

}  // namespace
