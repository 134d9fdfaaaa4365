// Replays: a recorded run plays back to the same best score and the same trace, byte for byte; a
// replay of another version or frame rate, or a damaged one, is refused saying why; the best run
// is kept beside the settings.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/command_line.hpp"
#include "app/game_session.hpp"
#include "app/replay.hpp"
#include "app/replay_session.hpp"
#include "engine/core/runtime.hpp"
#include "support/test_folder.hpp"

namespace {

// Records a headless run of the demo pilot before each test, then replays, damages or outplays it
// and compares scores, messages and trace bytes. The helpers build on each other: options() gives
// each name its settings folder and trace, replaying() points such options at run.replay, and
// run() hands them to a real GameSession. Tests that change run.replay read it first, since the
// helpers share that one file.
const std::filesystem::path kAssets = std::filesystem::path(REEF_SOURCE_DIR) / "assets";

// "reefrun 1.2.3\n" without the name and the newline.
const std::string kVersion = reefrun::versionText().substr(8, reefrun::versionText().size() - 9);

// An unreadable file comes back as an empty string, which a comparison alone would not notice.
std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class ReplayTest : public ::testing::Test {
protected:
    // A run of the demo pilot at 90 frames a second: deaths, restarts, an ad break.
    void SetUp() override {
        reefrun::Options o = options("recorded");
        o.autoplay = true;
        o.seed = 5;
        o.record = replayFile().string();
        run(o);
    }
    reefrun::Options options(const std::string& name) const {
        reefrun::Options o;
        o.headless = true;
        o.fps = 90;
        o.frames = 5400;
        o.settingsDir = (folder_.path() / (name + ".settings")).string();
        o.trace = (folder_.path() / (name + ".jsonl")).string();
        o.traceObjects = {"Fish", "Coral"};
        return o;
    }
    static int run(const reefrun::Options& o) {
        // The session ends with this function, so callers read the files only after it is gone.
        reefrun::GameSession session(o, kAssets);
        session.runtime().log().setEcho(false);
        return session.run();
    }
    std::filesystem::path replayFile() const { return folder_.path() / "run.replay"; }
    reefrun::Options replaying(const std::string& name) const {
        reefrun::Options o = options(name);
        // With no frame count given, the replay sets the length: 5400 frames, a minute at 90 a
        // second.
        o.frames.reset();
        o.replay = replayFile().string();
        return o;
    }
    // An empty result means the replay was accepted; only ReplayError is turned into text.
    std::string refusal(const reefrun::Options& o) const {
        try {
            run(o);
        } catch (const reefrun::ReplayError& e) {
            return e.what();
        }
        return "";
    }

    reeftest::TestFolder folder_{"reefrun-replay"};
};

TEST_F(ReplayTest, ARecordedRunReplaysToTheSameScoreAndTraceTenTimesOutOfTen) {
    const reefrun::Replay recorded = reefrun::Replay::read(replayFile());
    EXPECT_EQ(recorded.version, kVersion);
    EXPECT_EQ(recorded.seed, 5u);
    EXPECT_EQ(recorded.fps, 90);
    EXPECT_EQ(recorded.frames, 5400);
    EXPECT_GT(recorded.presses.size(), 100u);
    EXPECT_GT(recorded.score, 0);
    const std::string trace = contents(folder_.path() / "recorded.jsonl");
    ASSERT_GT(trace.size(), 100000u);
    for (int i = 0; i < 10; ++i) {
        const std::string name = "replay" + std::to_string(i);
        EXPECT_EQ(run(replaying(name)), 0) << "the same best score";
        // The comparison sits inside EXPECT_TRUE so that a mismatch prints the replay's number and
        // not two whole traces.
        EXPECT_TRUE(contents(folder_.path() / (name + ".jsonl")) == trace) << "replay " << i;
        EXPECT_FALSE(std::filesystem::exists(folder_.path() / (name + ".settings"))) << "a replay stores nothing";
    }
}

TEST_F(ReplayTest, AReplayOfAnotherFrameRateOrVersionOrADamagedOneIsRefusedSayingWhy) {
    reefrun::Options atSixty = replaying("sixty");
    // Only the rate differs from the recording, so this is the reason that must be given.
    atSixty.fps = 60;
    EXPECT_EQ(refusal(atSixty), "the replay " + replayFile().string() +
                                    " was recorded at 90 frames per second; this run is at 60 (run it with --fps 90)");

    const reefrun::Replay recorded = reefrun::Replay::read(replayFile());
    reefrun::Replay older = recorded;
    older.version = "0.0.1";
    older.write(replayFile());
    EXPECT_EQ(refusal(replaying("older")), "the replay " + replayFile().string() +
                                               " was recorded by reefrun 0.0.1; this is reefrun " + kVersion);

    std::string text = recorded.text();
    // The character after "press " is the first digit of a frame; its lowest bit flipped makes 2
    // into 3 or 7 into 6, still a digit, so the line keeps its form.
    text[text.find("press ") + 6] ^= 1;  // one press moved to another frame
    // The text goes out as it is, with the checksum of the unchanged run still in it.
    std::ofstream(replayFile(), std::ios::binary) << text;
    EXPECT_EQ(refusal(replaying("damaged")), "the replay " + replayFile().string() +
                                                 " is damaged (its checksum does not match)");

    std::ofstream(replayFile(), std::ios::binary) << "{\"frame\": 30, \"tap\": [270, 480]}\n";
    EXPECT_EQ(refusal(replaying("scenario")), replayFile().string() + " is not a replay of reefrun");
}

TEST_F(ReplayTest, TheBestRunIsKeptBesideTheSettingsUntilABetterOne) {
    const std::filesystem::path kept = folder_.path() / "recorded.settings" / reefrun::kBestRunFile;
    ASSERT_TRUE(std::filesystem::exists(kept));
    const std::string best = contents(kept);
    EXPECT_EQ(reefrun::Replay::read(kept).score, reefrun::Replay::read(replayFile()).score);
    // The kept file has the presses of the whole sitting, not just those of one run.
    EXPECT_EQ(reefrun::Replay::read(kept).presses, reefrun::Replay::read(replayFile()).presses);

    reefrun::Options worse = options("recorded");  // the same settings folder
    // In the same folder the session finds the earlier best and has to leave it when two taps
    // score less.
    worse.tapFrames = {2, 90};
    EXPECT_EQ(run(worse), 0);
    EXPECT_EQ(contents(kept), best) << "a worse run leaves the best one";
    EXPECT_FALSE(std::filesystem::exists(kept.string() + ".tmp"));
}

}  // namespace
