// The run's interface in motion in the shipped scene: the score pops on every point, the game-over
// card slides in and its restart button pops after it, at every death.

#include "engine/physics/rigidbody2d.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/canvas.hpp"
#include "game/gameplay/obstacle.hpp"
#include "game/gameplay/score_manager.hpp"
#include "game_scene.hpp"

namespace reeftest {
namespace {

class RunAnimation : public GameSceneTest {
protected:
    engine::RectTransform& rect(const char* path) { return *game_->find(path)->getComponent<engine::RectTransform>(); }
    bool panelShown() { return game_->find("GameOver")->getComponent<engine::Canvas>()->enabled(); }
    bool waitForPanel() {
        for (int i = 0; i < 120 && !panelShown(); ++i) frames(1);
        return panelShown();
    }
};

TEST_F(RunAnimation, TheScorePopsOnEveryPoint) {
    startRun();
    auto& body = *fish().getComponent<engine::Rigidbody2D>();
    body.setGravityScale(0);
    ScoreManager& score = *game_->find("Score")->getComponent<ScoreManager>();
    for (int point = 1; point <= 2; ++point) {
        Obstacle& next = *generator().obstacles()[std::size_t(point - 1)];
        fish().transform().setPosition({-1, next.transform().position().y, 0});
        body.setVelocity({0, 0});
        while (score.Score() < point) frames(1);
        EXPECT_GT(scale("Hud/Score"), 1.2f) << point;
        EXPECT_EQ(scale("Hud/ScoreShadow"), scale("Hud/Score")) << point;
        frames(30);
        EXPECT_EQ(scale("Hud/Score"), 1) << point;
    }
}

TEST_F(RunAnimation, TheGameOverCardSlidesInAndRestartPopsAfterItAtEveryDeath) {
    startRun();
    for (int death = 1; death <= 2; ++death) {
        SCOPED_TRACE(death);
        ASSERT_TRUE(waitForDeath());
        ASSERT_TRUE(waitForPanel());
        EXPECT_LT(rect("GameOver/Card").anchoredPosition().y, -1000) << "on its way up from below the screen";
        frames(10);
        EXPECT_GT(rect("GameOver/Card").anchoredPosition().y, -1000);
        EXPECT_LT(rect("GameOver/Card").anchoredPosition().y, 40);
        EXPECT_EQ(scale("GameOver/Card/Restart"), 0) << "waits for the card";
        frames(30);
        EXPECT_EQ(rect("GameOver/Card").anchoredPosition().y, 40);
        EXPECT_EQ(scale("GameOver/Card/Restart"), 1);
        EXPECT_EQ(tweens.manager().sequenceCount(), 1u) << "one timeline, replayed";
        press("GameOver/Card/Restart");
        ASSERT_TRUE(waitForRunStart());
    }
}

}  // namespace
}  // namespace reeftest
