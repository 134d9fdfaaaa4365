#include <string>
#include <vector>

#include "../event_probes.hpp"
#include "../game_test.hpp"
#include "engine/core/runtime.hpp"
#include "game/gameplay/score_manager.hpp"

namespace reeftest {
namespace {

constexpr const char* kScoreScene = R"({"objects": [{"name": "Score", "components": [{"type": "ScoreManager"}]}]})";

// Everything the score manager does, in one list: its two events and its writes to the store.
class ScoreManagerTest : public GameTest {
protected:
    ScoreManagerTest() {
        runtime().settings().setWriteObserver([this](std::string_view key, int value) {
            notes.push_back(std::string(key) + "=" + std::to_string(value));
        });
    }
    ~ScoreManagerTest() override { runtime().settings().setWriteObserver(nullptr); }

    ScoreManager& start() {
        load(kScoreScene);
        frames(1);
        return get<ScoreManager>("Score");
    }
    void pass(int obstacles) {
        for (int i = 0; i < obstacles; ++i) engine::EventProbe<ObstacleInteraction>::triggerExit(runtime());
    }

    std::vector<std::string> notes;
    Listening<int> score{ScoreManager::OnScoreChange(runtime()), [this](int v) { notes.push_back("score " + std::to_string(v)); }};
    Listening<int> best{ScoreManager::OnHighScoreChange(runtime()), [this](int v) { notes.push_back("best " + std::to_string(v)); }};
};

TEST_F(ScoreManagerTest, TheStoredBestIsAnnouncedBeforeTheFirstFrameAndTheScoreIsNot) {
    for (const int stored : {-1, 7}) {
        if (stored >= 0) runtime().settings().setInt("HighScore", stored);
        notes.clear();
        engine::Scene& level = load(kScoreScene);
        EXPECT_TRUE(notes.empty()) << "nothing before the first frame's starts";
        frames(1);
        EXPECT_EQ(notes, std::vector<std::string>{"best " + std::to_string(stored < 0 ? 0 : stored)});
        runtime().unloadScene(level);
    }
}

TEST_F(ScoreManagerTest, EachPassedObstacleAddsAPointAndTheBestStaysDuringTheRun) {
    runtime().settings().setInt("HighScore", 1);
    ScoreManager& manager = start();
    notes.clear();
    pass(3);
    EXPECT_EQ(notes, (std::vector<std::string>{"score 1", "score 2", "score 3"}));
    EXPECT_EQ(manager.Score(), 3);
    EXPECT_EQ(manager.HighScore(), 1);
}

// A new best is announced, then stored, then the score goes to 0; an equal score or none stores
// nothing and still announces the 0.
TEST_F(ScoreManagerTest, ResetScoreTakesOverOnlyABeatenBest) {
    struct Case {
        int points;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {5, {"best 5", "HighScore=5", "score 0"}},
        {5, {"score 0"}},
        {0, {"score 0"}},
        {6, {"best 6", "HighScore=6", "score 0"}},
    };
    ScoreManager& manager = start();
    for (const Case& c : cases) {
        pass(c.points);
        notes.clear();
        manager.ResetScore();
        EXPECT_EQ(notes, c.expected) << c.points << " points";
        EXPECT_EQ(manager.Score(), 0);
    }
    EXPECT_EQ(runtime().settings().getInt("HighScore"), 6);
}

// A best below 0 (a file edited by hand) reads as 0, with one warning: a run without a point is no
// new best.
TEST_F(ScoreManagerTest, AStoredBestBelowZeroReadsAsZero) {
    runtime().settings().setInt("HighScore", -5);
    notes.clear();
    ScoreManager& manager = start();
    EXPECT_EQ(notes, std::vector<std::string>{"best 0"});
    notes.clear();
    manager.ResetScore();
    EXPECT_EQ(notes, std::vector<std::string>{"score 0"});
    pass(1);
    notes.clear();
    manager.ResetScore();
    EXPECT_EQ(notes, (std::vector<std::string>{"best 1", "HighScore=1", "score 0"}));
    std::size_t warnings = 0;
    for (const std::string& line : runtime().log().lines()) warnings += line.find("HighScore is -5") != std::string::npos;
    EXPECT_EQ(warnings, 1u);
}

TEST_F(ScoreManagerTest, WhileDisabledPassedObstaclesAreNotCounted) {
    ScoreManager& manager = start();
    manager.setEnabled(false);
    pass(2);
    manager.setEnabled(true);
    pass(1);
    EXPECT_EQ(manager.Score(), 1);
}

// Leaving the game on the game-over screen must not lose a new best: it is stored (not shown or
// announced, which waits for ResetScore) when the game goes to the background and when it quits.
TEST_F(ScoreManagerTest, ABeatenBestIsStoredWhenTheGameGoesToTheBackgroundOrQuits) {
    runtime().settings().setInt("HighScore", 4);
    ScoreManager& manager = start();
    pass(3);
    notes.clear();
    platform.lifecycle().set(engine::AppState::Background);
    EXPECT_TRUE(notes.empty()) << "3 does not beat 4";
    platform.lifecycle().set(engine::AppState::Foreground);
    pass(4);
    notes.clear();
    platform.lifecycle().set(engine::AppState::Background);
    EXPECT_EQ(notes, std::vector<std::string>{"HighScore=7"});
    EXPECT_EQ(manager.HighScore(), 4);
    platform.lifecycle().set(engine::AppState::Foreground);
    pass(1);
    notes.clear();
    runtime().destroyAllObjects();
    EXPECT_EQ(notes, std::vector<std::string>{"HighScore=8"});
}

}  // namespace
}  // namespace reeftest
