// The run's interface in motion in the shipped scene: the score pops on every point, the game-over
// card slides in and its restart button pops after it, at every death, and a new best shakes.

#include <algorithm>

#include "engine/core/math.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/canvas.hpp"
#include "game/gameplay/obstacle.hpp"
#include "game/gameplay/score_manager.hpp"
#include "game_scene.hpp"

namespace reeftest {
namespace {

// Plays the shipped scene frame by frame and reads the scale, position and rotation of interface
// elements to check their animations. The helpers bring the run to a known moment, a counted point
// or the first frame of the game-over card, and the tests measure from there. No frame may slip in
// between a helper and the first check after it, since the motion is already under way.
class RunAnimation : public GameSceneTest {
protected:
    engine::RectTransform& rect(const char* path) { return *game_->find(path)->getComponent<engine::RectTransform>(); }
    bool panelShown() { return game_->find("GameOver")->getComponent<engine::Canvas>()->enabled(); }
    // Stops on the first frame that shows the panel, which is what lets a test catch the card
    // before it has risen. Gives up after 120 frames.
    bool waitForPanel() {
        for (int i = 0; i < 120 && !panelShown(); ++i) frames(1);
        return panelShown();
    }
    // Flies the fish through the next gap; true once the point is counted.
    bool scoreAPoint() {
        auto& body = *fish().getComponent<engine::Rigidbody2D>();
        ScoreManager& score = *game_->find("Score")->getComponent<ScoreManager>();
        const int before = score.Score();
        Obstacle* next = nullptr;
        for (const auto& o : generator().obstacles()) {
            const float x = o->transform().position().x;
            // Picks the nearest obstacle right of the fish's x of -1: with obstacles at -1.5, 0.5
            // and 3 it takes the one at 0.5. Needs a run with an obstacle still ahead.
            if (x > -1 && (!next || x < next->transform().position().x)) next = o.get();
        }
        // Without gravity and with its place and speed set again each frame, the fish stays at the
        // gap's height until the score changes.
        body.setGravityScale(0);
        for (int i = 0; i < 600 && score.Score() == before; ++i) {
            fish().transform().setPosition({-1, next->transform().position().y, 0});
            body.setVelocity({0, 0});
            frames(1);
        }
        // Gravity has to return, because waitForDeath relies on the fish falling.
        body.setGravityScale(1);
        return score.Score() == before + 1;
    }
    // The largest turn of the card's score, in degrees, over the next `seconds`.
    float largestTurnOfTheCardsScore(float seconds) {
        float largest = 0;
        // Frames are counted at 60 a second, so 1 second takes 60 samples.
        for (int i = 0; i < int(seconds * 60); ++i) {
            frames(1);
            const engine::Quat turn = rect("GameOver/Card/Score").localRotation();
            largest = std::max(largest, engine::angleBetween(turn, engine::Quat::identity()));
        }
        return largest;
    }
};

TEST_F(RunAnimation, TheScorePopsOnEveryPoint) {
    startRun();
    for (int point = 1; point <= 2; ++point) {
        ASSERT_TRUE(scoreAPoint()) << point;
        // Checked in the very frame the point counts, while the pop is still large; 30 frames
        // later the scale must be exactly 1 again.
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
        // Ten frames in, the card is between its start below -1000 and its resting height of 40,
        // and the restart button has not begun to grow.
        frames(10);
        EXPECT_GT(rect("GameOver/Card").anchoredPosition().y, -1000);
        EXPECT_LT(rect("GameOver/Card").anchoredPosition().y, 40);
        EXPECT_EQ(scale("GameOver/Card/Restart"), 0) << "waits for the card";
        frames(30);
        EXPECT_EQ(rect("GameOver/Card").anchoredPosition().y, 40);
        EXPECT_EQ(scale("GameOver/Card/Restart"), 1);
        // Still one in the second pass, so a second death adds no further sequence.
        EXPECT_EQ(tweens.manager().sequenceCount(), 1u) << "one timeline, replayed";
        press("GameOver/Card/Restart");
        ASSERT_TRUE(waitForRunStart());
    }
}

TEST_F(RunAnimation, ANewBestShakesTheScoreOnTheCardAndAnyOtherRunDoesNot) {
    startRun();
    ASSERT_TRUE(scoreAPoint());
    ASSERT_TRUE(waitForDeath());
    ASSERT_TRUE(waitForPanel());
    // This call also uses up the time of the slide, so the next one samples the second that
    // follows it.
    EXPECT_LT(largestTurnOfTheCardsScore(0.9f), 0.1f) << "still while the card comes in";
    EXPECT_GT(largestTurnOfTheCardsScore(1), 3) << "1 beats the best of 0";
    EXPECT_EQ(rect("GameOver/Card/Score").localRotation(), engine::Quat::identity()) << "upright again";

    press("GameOver/Card/Restart");
    ASSERT_TRUE(waitForRunStart());
    ASSERT_TRUE(waitForDeath());
    ASSERT_TRUE(waitForPanel());
    // Two seconds cover both the slide and the time in which the first run's score shook.
    EXPECT_LT(largestTurnOfTheCardsScore(2), 0.1f) << "0 does not beat the best of 1";
}

}  // namespace
}  // namespace reeftest
