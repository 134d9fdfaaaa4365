// Replays: a recorded run plays back to the same best score and the same trace, byte for byte; a
// replay of another version or frame rate, or a damaged one, is refused saying why; the best run
// is kept beside the settings, unless a daily course was dealt; a run on the day's course replays
// that day's course on any later day.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/command_line.hpp"
#include "app/replay/replay.hpp"
#include "app/replay/replay_session.hpp"
#include "app/session/game_session.hpp"
#include "engine/core/runtime.hpp"
#include "game/gameplay/daily_course.hpp"
#include "support/test_folder.hpp"

namespace {

// Plays whole headless sessions in a folder of the test's own and compares the files they leave
// behind. SetUp records one run first, so each test starts with run.replay, a trace and a settings
// folder on disk. Options go from options() through replaying() or dailyRun() into run(), which
// builds a real GameSession, and refusal() turns a ReplayError into text to compare. Some tests
// write over run.replay, so they read the recording before the first write.
const std::filesystem::path kAssets = std::filesystem::path(REEF_SOURCE_DIR) / "assets";

// "reefrun 1.2.3\n" without the name and the newline.
const std::string kVersion = reefrun::versionText().substr(8, reefrun::versionText().size() - 9);

// Binary mode keeps the bytes as they are on each platform, which the trace comparisons need. A
// file that can't be opened gives an empty string, so two missing files would compare equal.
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
    // `today`: the date the title's Daily deals when pressed.
    static int run(const reefrun::Options& o, std::chrono::year_month_day today = kChristmas) {
        reefrun::GameSession session(o, kAssets);
        session.runtime().log().setEcho(false);
        // The date goes in between building the session and running it, so the course dealt does
        // not hang on the clock of the machine. The scene has to hold a DailyCourse for this.
        session.runtime().findObjectOfType<DailyCourse>()->setDate(today);
        return session.run();
    }
    // Daily pressed at frame 10, a few taps, a death on the sand.
    reefrun::Options dailyRun(const std::string& name) const {
        const std::filesystem::path scenario = folder_.path() / "daily.jsonl";
        std::ofstream(scenario) << "{\"frame\": 10, \"click\": \"Title/Daily\"}\n";
        reefrun::Options o = options(name);
        o.frames = 900;
        o.scenario = scenario.string();
        o.tapFrames = {140, 175, 210, 300};
        o.record = (folder_.path() / (name + ".replay")).string();
        return o;
    }
    static constexpr std::chrono::year_month_day kChristmasEve = std::chrono::year{2026} / 12 / 24;
    static constexpr std::chrono::year_month_day kChristmas = std::chrono::year{2026} / 12 / 25;
    std::filesystem::path replayFile() const { return folder_.path() / "run.replay"; }
    reefrun::Options replaying(const std::string& name) const {
        reefrun::Options o = options(name);
        // The length is left to the replay. The rate stays at the 90 of options(), and has to
        // equal the recorded one or the session refuses to play.
        o.frames.reset();
        o.replay = replayFile().string();
        return o;
    }
    // Gives the message of a ReplayError, or an empty string when the run goes through. Another
    // kind of exception is not caught here and fails the test.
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
    // A trace that was never written reads as empty, and the comparisons below would then prove
    // little; the size rules that out.
    ASSERT_GT(trace.size(), 100000u);
    for (int i = 0; i < 10; ++i) {
        const std::string name = "replay" + std::to_string(i);
        EXPECT_EQ(run(replaying(name)), 0) << "the same best score";
        EXPECT_TRUE(contents(folder_.path() / (name + ".jsonl")) == trace) << "replay " << i;
        EXPECT_FALSE(std::filesystem::exists(folder_.path() / (name + ".settings"))) << "a replay stores nothing";
    }
}

TEST_F(ReplayTest, AReplayOfAnotherFrameRateOrVersionOrADamagedOneIsRefusedSayingWhy) {
    reefrun::Options atSixty = replaying("sixty");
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
    // Flipping the lowest bit turns a digit into its neighbour, '4' into '5' or '9' into '8', so
    // the line still reads as a press and only the checksum can tell.
    text[text.find("press ") + 6] ^= 1;  // one press moved to another frame
    // Written as raw text, because Replay::write would give the changed press a checksum that
    // fits.
    std::ofstream(replayFile(), std::ios::binary) << text;
    EXPECT_EQ(refusal(replaying("damaged")), "the replay " + replayFile().string() +
                                                 " is damaged (its checksum does not match)");

    std::ofstream(replayFile(), std::ios::binary) << "{\"frame\": 30, \"tap\": [270, 480]}\n";
    EXPECT_EQ(refusal(replaying("scenario")), replayFile().string() + " is not a replay of reefrun");
}

TEST_F(ReplayTest, TheBestRunIsKeptAloneBesideTheSettingsUntilABetterOne) {
    const std::filesystem::path kept = folder_.path() / "recorded.settings" / reefrun::kBestRunFile;
    ASSERT_TRUE(std::filesystem::exists(kept));
    const std::string best = contents(kept);
    const reefrun::Replay single = reefrun::Replay::read(kept);
    const reefrun::Replay sitting = reefrun::Replay::read(replayFile());
    // The sitting's score is the best of its runs, so it equals that of the single run kept, while
    // its frames and presses cover all the runs and are more.
    EXPECT_EQ(single.score, sitting.score);
    ASSERT_TRUE(single.runStart) << "one run, with where it started";
    EXPECT_FALSE(sitting.runStart);
    EXPECT_LT(single.frames, sitting.frames);
    EXPECT_LT(single.presses.size(), sitting.presses.size());
    reefrun::Options alone = options("alone");
    alone.frames.reset();
    alone.replay = kept.string();
    EXPECT_EQ(run(alone), 0) << "the run alone replays to its score";

    reefrun::Options worse = options("recorded");  // the same settings folder
    worse.tapFrames = {2, 90};
    EXPECT_EQ(run(worse), 0);
    EXPECT_EQ(contents(kept), best) << "a worse run leaves the best one";
    EXPECT_FALSE(std::filesystem::exists(kept.string() + ".tmp"));
}

// A made-up replay with a good checksum: refused at once, saying why.
TEST_F(ReplayTest, AReplayOfAPathOrOfFramesOrAScoreBeyondReasonIsRefusedSayingWhy) {
    const reefrun::Replay recorded = reefrun::Replay::read(replayFile());
    struct Case {
        const char* scene;
        long frames;
        int score;
        std::string refusal;
    };
    const std::string file = "the replay " + replayFile().string();
    // A day at 90 frames a second is 7776000 frames, far below 2147483647; the score of that row
    // equals its frames, so it does not break the rule that a score may not exceed the frames.
    // 5401 in 5400 frames is over by one, and -1 is below zero.
    const Case cases[] = {
        {"../../../../etc/passwd", recorded.frames, recorded.score, file + " names its scene by a path: ../../../../etc/passwd"},
        {"game", 2147483647, 2147483647, file + " runs 2147483647 frames, more than a day at its frame rate"},
        {"game", 5400, 5401, file + " scores 5401 in 5400 frames"},
        {"game", 5400, -1, file + " scores -1 in 5400 frames"},
    };
    for (const Case& c : cases) {
        reefrun::Replay made = recorded;
        made.scene = c.scene;
        made.frames = c.frames;
        made.score = c.score;
        made.write(replayFile());
        EXPECT_EQ(refusal(replaying("made")), c.refusal);
    }
}

TEST_F(ReplayTest, ADailyCourseReplaysOnTheDayItWasDealtOnAnyLaterDay) {
    ASSERT_EQ(run(dailyRun("eve"), kChristmasEve), 0);
    ASSERT_EQ(run(dailyRun("christmas"), kChristmas), 0);
    const std::string eve = contents(folder_.path() / "eve.jsonl");
    // Were both days dealt the same course, the replay would match even with the wrong date; this
    // makes the comparison below mean something.
    ASSERT_NE(contents(folder_.path() / "christmas.jsonl"), eve) << "another day deals another course";

    const std::filesystem::path recorded = folder_.path() / "eve.replay";
    const reefrun::Replay replay = reefrun::Replay::read(recorded);
    ASSERT_EQ(replay.dailies.size(), 1u);
    EXPECT_EQ(replay.dailies[0].date, kChristmasEve);
    reefrun::Options later = options("later");
    later.frames.reset();
    later.replay = recorded.string();
    // The session is told it is Christmas, so a matching trace shows that the recorded date wins
    // over today's.
    EXPECT_EQ(run(later, kChristmas), 0);
    EXPECT_TRUE(contents(folder_.path() / "later.jsonl") == eve) << "Christmas Eve's course, replayed at Christmas";

    EXPECT_FALSE(std::filesystem::exists(folder_.path() / "eve.settings" / reefrun::kBestRunFile))
        << "a daily run is no normal best run";
}

// Late in this run the demo pilot closes an ad break's card (the card takes the pointer from under
// the press, so no release reaches the game) and presses Revive soon after.
TEST_F(ReplayTest, APressTakenByAnAdvertisementsCardReplaysAsItWasPlayed) {
    reefrun::Options o = options("carded");
    o.fps = 60;
    o.frames = 27000;
    o.seed = 7;
    o.autoplay = true;
    o.traceObjects = {};
    o.record = replayFile().string();
    ASSERT_EQ(run(o), 0);
    reefrun::Options again = replaying("again");
    // The recording was made at 60, while replaying() sets 90, which would be refused. The traced
    // objects must agree too, or the two traces would differ.
    again.fps = 60;
    again.traceObjects = {};
    EXPECT_EQ(run(again), 0) << "the same best score";
    const std::string trace = contents(folder_.path() / "carded.jsonl");
    EXPECT_NE(trace.find("Loading Rewarded Ad"), std::string::npos) << "the revive was pressed";
    EXPECT_TRUE(contents(folder_.path() / "again.jsonl") == trace);
}

TEST_F(ReplayTest, ARunStartedWithTheGhostSwitchOnReplaysToTheSameTrace) {
    const std::filesystem::path scenario = folder_.path() / "ghost.jsonl";
    std::ofstream(scenario) << "{\"frame\": 5, \"click\": \"Title/SettingsButton\"}\n"
                            << "{\"frame\": 45, \"click\": \"Title/Fan/Options/Ghost\"}\n";
    reefrun::Options switching = options("recorded");  // the player whose best run is kept
    // The second click comes at frame 45, so 60 frames are enough to store the switch for the next
    // run in this folder.
    switching.frames = 60;
    switching.scenario = scenario.string();
    ASSERT_EQ(run(switching), 0);

    reefrun::Options o = options("recorded");
    o.autoplay = true;
    o.frames = 900;
    o.record = replayFile().string();
    ASSERT_EQ(run(o), 0);
    EXPECT_NE(contents(replayFile()).find("setting Ghost 1\n"), std::string::npos);
    // The replay has a settings folder of its own in which the switch was never touched, so the
    // value has to come from the replay file.
    EXPECT_EQ(run(replaying("replayed")), 0);
    EXPECT_TRUE(contents(folder_.path() / "replayed.jsonl") == contents(folder_.path() / "recorded.jsonl"));
}

TEST_F(ReplayTest, ADamagedDailyLineIsRefusedSayingWhich) {
    const reefrun::Replay recorded = reefrun::Replay::read(replayFile());
    struct Case {
        reefrun::ReplayDaily daily;
        std::string fault;
    };
    // 2026 has no 30 February, yet year_month_day can hold such a date, so it reaches the file.
    // The other row lies one frame past the end, 5401 for a run of 5400.
    const Case cases[] = {
        {{10, std::chrono::year{2026} / 2 / 30}, "bad daily"},
        {{recorded.frames + 1, kChristmasEve}, "a daily course after the last frame"},
    };
    for (const Case& c : cases) {
        reefrun::Replay damaged = recorded;
        damaged.dailies = {c.daily};
        // write() gives a checksum that fits, so the refusal comes from the line's content.
        damaged.write(replayFile());
        const std::string text = contents(replayFile());
        const std::string line = c.fault == "bad daily"
                                     ? std::to_string(std::count(text.begin(), text.begin() + text.find("daily "), '\n') + 1)
                                     : std::to_string(std::count(text.begin(), text.begin() + text.find("checksum "), '\n'));
        EXPECT_EQ(refusal(replaying("damaged")),
                  "the replay " + replayFile().string() + " is damaged (line " + line + ": " + c.fault + ")");
    }
}

}  // namespace
