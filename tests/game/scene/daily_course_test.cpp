// The title's Daily: the course dealt from the UTC date, the same in every game that day, with a
// best of its own beside the normal one.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include "../event_probes.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/gameplay/daily_course.hpp"
#include "game/gameplay/obstacle.hpp"
#include "game/gameplay/score_manager.hpp"
#include "game_scene.hpp"
#include "headless_game.hpp"

namespace reeftest {
namespace {

using namespace std::chrono_literals;
// Two neighbouring fixed dates: results do not depend on the day the test runs, and a single day
// must be enough to change the course.
constexpr std::chrono::year_month_day kChristmasEve = 2026y / 12 / 24;
constexpr std::chrono::year_month_day kChristmas = 2026y / 12 / 25;

// A fresh game, Daily pressed on `date`: the heights of the course's first obstacles.
std::vector<float> dailyHeights(std::chrono::year_month_day date) {
    // A new registry and game on every call, so two calls have only the date in common and equal
    // heights cannot come from state left behind.
    auto types = std::make_shared<engine::TypeRegistry>();
    registerEverything(*types);
    HeadlessGame game(types);
    game.runtime.runFrame();
    engine::SceneObject& daily = *game.scene->find("Title/Daily");
    // The date has to be in place before the tap, since the press deals the course.
    daily.getComponent<DailyCourse>()->setDate(date);
    // Two opposite corners averaged give the button's centre: (100, 50) and (300, 150) would give
    // (200, 100).
    const auto corners = daily.getComponent<engine::RectTransform>()->screenCorners();
    game.platform.script().tap(game.runtime.time().frameCount() + 1, (corners[0] + corners[2]) * 0.5f);
    game.runtime.runFrames(120);
    std::vector<float> heights;
    for (const auto& obstacle : game.scene->find("Obstacles")->getComponent<ObstacleGenerator>()->obstacles()) {
        heights.push_back(obstacle->transform().position().y);
    }
    return heights;
}

TEST(DailyCourse, OneDateDealsOneCourseInEveryGameAndAnotherDateAnother) {
    const std::vector<float> eve = dailyHeights(kChristmasEve);
    ASSERT_EQ(eve.size(), 3u) << "the press started the run";
    // Compared exactly, without a tolerance: the same date must repeat the very same floats.
    EXPECT_EQ(dailyHeights(kChristmasEve), eve);
    EXPECT_NE(dailyHeights(kChristmas), eve);
}

// Every platform deals a day the same bits: these are the heights the desktop and the page both
// deal for Christmas Eve 2026 (tests/web/page_test.py holds the page to them), so a phone's player
// and a desktop's meet the same course.
TEST(DailyCourse, ADayDealsTheSameHeightsOnEveryPlatform) {
    EXPECT_EQ(dailyHeights(kChristmasEve), (std::vector<float>{-0x1.3be2a4p-1f, 0x1.5325fap-3f, -0x1.c8fde2p-5f}));
}

class DailyBestTest : public GameSceneTest {};

TEST_F(DailyBestTest, TheDaysBestIsKeptUnderItsDateApartFromTheNormalBest) {
    // The normal best is higher than the 3 scored below. With a shared key, either the 3 would not
    // be a best or the 9 would be lost.
    runtime().settings().setInt(ScoreManager::kHighScoreKey, 9);
    game_->find("Title/Daily")->getComponent<DailyCourse>()->setDate(kChristmasEve);
    press("Title/Daily");
    ScoreManager& score = *game_->find("Score")->getComponent<ScoreManager>();
    EXPECT_EQ(score.HighScore(), 0) << "the day's course has no best yet";
    // Each exit from an obstacle scores one point, so three make 3.
    for (int i = 0; i < 3; ++i) engine::EventProbe<ObstacleInteraction>::triggerExit(runtime());
    // The stored values are read after the reset, when the finished score has been taken over as
    // the best.
    score.ResetScore();
    EXPECT_EQ(runtime().settings().getInt("DailyHighScore-2026-12-24", 0), 3);
    EXPECT_EQ(runtime().settings().getInt(ScoreManager::kHighScoreKey, 0), 9);
    EXPECT_EQ(score.HighScore(), 3);
}

}  // namespace
}  // namespace reeftest
