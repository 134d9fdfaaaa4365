// A whole run in the shipped scene: death on the sand, the game-over panel, restart and revive.

#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "game/gameplay/obstacle.hpp"
#include "game/gameplay/score_manager.hpp"
#include "game/menus/game_over_panel.hpp"
#include "game_scene.hpp"

namespace reeftest {
namespace {

// Plays whole runs in the shipped scene with scripted taps and frame steps, then reads the outcome
// from the scene's own components. The usual path is startRun(), a fall ended by waitForDeath(),
// 60 frames for the panel to come up, and a press on restart or revive, after which
// waitForRunStart() waits until the fish is in place again. Those waits listen only while they
// run, so they must be called before the event they wait for. Tests steer the fish through its
// body and position, and setRewardedVideo() scripts how the ad turns out.
class GameRunTest : public GameSceneTest {
protected:
    engine::Rigidbody2D& body() { return *fish().getComponent<engine::Rigidbody2D>(); }
    UI::GameOverPanel& panel() { return *game_->find("GameOver")->getComponent<UI::GameOverPanel>(); }
    bool panelShown() { return game_->find("GameOver")->getComponent<engine::Canvas>()->enabled(); }
    bool reviveOffered() { return game_->find("GameOver/Card/Revive")->activeInHierarchy(); }
    ScoreManager& score() { return *game_->find("Score")->getComponent<ScoreManager>(); }
    void setRewardedVideo(bool available, bool watched) {
        engine::AdsOptions options = services.ads().options();
        options.scripted->available[std::size_t(engine::AdKind::RewardedVideo)] = available;
        options.scripted->watchedToEnd = watched;
        services.ads().setOptions(options);
    }
    // Window pixels between the best line and the first button under it on the card.
    float roomUnderTheBest() {
        const auto best = find("GameOver/Card/Best").getComponent<engine::RectTransform>()->screenCorners();
        // Restart is the next button once the revive is gone, so the measure follows whichever of
        // the two comes first.
        const char* next = reviveOffered() ? "GameOver/Card/Revive" : "GameOver/Card/Restart";
        const auto button = find(next).getComponent<engine::RectTransform>()->screenCorners();
        // Corners 0 and 2 are diagonal opposites, as press() also relies on; a button below the
        // best line gives a positive gap.
        return button[2].y - best[0].y;
    }
    // Dies, waits for the panel and presses the revive; true when the fish is back in its run.
    bool dieAndRevive() {
        if (!waitForDeath()) return false;
        // At 60 frames a second the 0.6 s beat before the panel is 36 frames, so 60 leave a
        // margin; a press during the beat would do nothing.
        frames(60);
        press("GameOver/Card/Revive");
        return waitForRunStart();
    }
};

TEST_F(GameRunTest, TheCeilingOnlyBumpsTheFishAndTheSandKillsIt) {
    startRun();
    int deaths = 0;
    Listening<> heard(ObstacleInteraction::OnCollision(runtime()), [&] { ++deaths; });
    for (int i = 0; i < 60; ++i) {
        // Set anew each frame, so neither gravity nor a bump ends the climb early. At 8 units a
        // second, 60 frames would lift the fish about 8 units if nothing held it, far past the 3.6
        // checked below.
        body().setVelocity({0, 8});
        frames(1);
    }
    EXPECT_EQ(deaths, 0) << "the ceiling is no obstacle";
    EXPECT_LT(fish().transform().position().y, 3.6f) << "kept in view";
    frames(3 * 60);
    // Exactly one: lying on the sand for the rest of the three seconds must not report a second
    // death.
    EXPECT_EQ(deaths, 1);
    const float y = fish().transform().position().y;
    EXPECT_GT(y, -3.6f) << "the fish lies on the sand, in view";
    EXPECT_LT(y, -2.5f);
    EXPECT_EQ(game_->find("Fish/Body")->getComponent<engine::SpriteRenderer>()->sprite()->name(), "fishDead");
    // The rotation is a quaternion, so a half turn about z shows as z = sin(90°) = 1.
    EXPECT_NEAR(game_->find("Fish/Body")->transform().localRotation().z, 1, 1e-3f) << "tumbled belly-up";
    const float x = generator().obstacles().front()->transform().position().x;
    frames(30);
    EXPECT_EQ(generator().obstacles().front()->transform().position().x, x) << "the stream stops with the fish";
}

// However fast the pillar that killed it, the fish sinks straight down and lies on the sand in view.
TEST_F(GameRunTest, AFishKilledByAPillarSinksToTheSandInView) {
    startRun();
    // With the interaction off no contact ends the run, which lets the stream speed up for 40 s.
    fish().getComponent<ObstacleInteraction>()->setEnabled(false);
    frames(40 * 60);  // the stream near its top speed
    fish().getComponent<ObstacleInteraction>()->setEnabled(true);
    Obstacle& next = *generator().obstacles().front();
    body().setGravityScale(0);
    // The obstacle's own height is the way through, which the restart test uses to score; 1.5
    // above it the fish meets the pillar. Without gravity or velocity it keeps that height until
    // the pillar arrives.
    fish().transform().setPosition({-1, next.transform().position().y + 1.5f, 0});
    body().setVelocity({0, 0});
    ASSERT_TRUE(waitForDeath());
    body().setGravityScale(1);
    frames(3 * 60);
    const engine::Vec3 at = fish().transform().position();
    EXPECT_GT(at.x, -2.0f) << "within the view's half width of 2.03";
    EXPECT_LT(at.y, -2.5f) << "on the sand";
}

// The panel waits out a beat after the death, so a tap meant for the fish presses nothing.
TEST_F(GameRunTest, TheGameOverPanelComesAfterABeatAndEarlierTapsPressNothing) {
    startRun();
    ASSERT_TRUE(waitForDeath());
    int runs = 0;
    Listening<> heard(CharacterController::OnCharacterInPlace(runtime()), [&] { ++runs; });
    // thrusts() counts over the whole audio log, so only the difference from here on tells whether
    // a tap after the death reached the fish.
    const int thrustsBefore = thrusts();
    // Each press takes two frames, so the last ends at frame 32, short of the 36 in 0.6 s; the six
    // frames further down make 38, just past it.
    for (int i = 0; i < 16; ++i) press("GameOver/Card/Restart");  // 32 frames
    EXPECT_EQ(thrusts(), thrustsBefore) << "the contact took the fish's input away";
    EXPECT_FALSE(panelShown());
    frames(6);
    EXPECT_TRUE(panelShown()) << "0.6 s after the death";
    EXPECT_TRUE(reviveOffered()) << "a rewarded video is ready";
    EXPECT_EQ(runs, 0);
}

TEST_F(GameRunTest, RestartStartsAFreshRunAndKeepsTheBest) {
    startRun();
    Obstacle& next = *generator().obstacles().front();
    body().setGravityScale(0);
    // Level with the obstacle and weightless, the fish passes through untouched. The loop below
    // runs until the obstacle is at x = -2, one unit behind the fish, when the point has been
    // counted.
    fish().transform().setPosition({-1, next.transform().position().y, 0});
    while (next.transform().position().x > -2) frames(1);
    ASSERT_EQ(score().Score(), 1);
    body().setGravityScale(1);
    ASSERT_TRUE(waitForDeath());
    frames(60);
    press("GameOver/Card/Restart");
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(score().Score(), 0);
    EXPECT_EQ(score().HighScore(), 1);
    EXPECT_EQ(runtime().settings().getInt("HighScore"), 1);
    EXPECT_EQ(game_->find("GameOver/Card/Best")->getComponent<engine::Text>()->text(), "HighScore : 1");
    EXPECT_EQ(game_->find("Fish/Body")->getComponent<engine::SpriteRenderer>()->sprite()->name(), "fishAlive");
    // Checked before the fish is in place: the stream has to stand at its spawn point until the
    // new run begins.
    EXPECT_FLOAT_EQ(generator().obstacles().front()->transform().position().x, 3) << "lined up at the spawn point";
    ASSERT_TRUE(waitForRunStart());
    EXPECT_FLOAT_EQ(generator().currentSpeed(), 1.7f) << "from the start speed";
    frames(30);
    EXPECT_LT(generator().obstacles().front()->transform().position().x, 3) << "moving again";
}

// A watched video brings the fish back at the speed reached; the next death offers only restart.
TEST_F(GameRunTest, AWatchedVideoRevivesAtTheSpeedReachedOncePerRun) {
    startRun();
    fish().getComponent<ObstacleInteraction>()->setEnabled(false);
    frames(12 * 60);
    fish().getComponent<ObstacleInteraction>()->setEnabled(true);
    const float reached = generator().currentSpeed();
    // Were the speed still at its start value, a revive and a fresh run would look the same below.
    ASSERT_GT(reached, 1.7f);
    fish().transform().setPosition({-1, 0, 0});
    ASSERT_TRUE(dieAndRevive());
    EXPECT_FALSE(panelShown());
    EXPECT_FLOAT_EQ(generator().currentSpeed(), reached);
    frames(5);
    // Obstacles carry a Speed of their own, which has to agree with the generator's after the
    // revive.
    for (const auto& o : generator().obstacles()) EXPECT_FLOAT_EQ(o->Speed, reached);
    ASSERT_TRUE(waitForDeath());
    frames(60);
    EXPECT_TRUE(panelShown());
    EXPECT_FALSE(reviveOffered()) << "one revive per run";
    press("GameOver/Card/Restart");
    ASSERT_TRUE(waitForRunStart());
    ASSERT_TRUE(waitForDeath());
    frames(60);
    EXPECT_TRUE(reviveOffered()) << "a new run, a new revive";
}

TEST_F(GameRunTest, TheReviveIsOfferedOnlyWhileAVideoIsReadyAndASkipSpendsIt) {
    struct Case {
        bool available;
        bool watched;
        bool offered;
        bool revived;
    };
    // The first case has no video ready although one would be watched to the end; the second has
    // one ready that is skipped.
    for (const Case c : {Case{false, true, false, false}, Case{true, false, true, false}}) {
        setRewardedVideo(c.available, c.watched);
        startRun();
        ASSERT_TRUE(waitForDeath());
        frames(60);
        EXPECT_EQ(reviveOffered(), c.offered);
        if (c.offered) {
            press("GameOver/Card/Revive");
            frames(3 * 60);
            EXPECT_TRUE(panelShown()) << "skipped: no revive";
            EXPECT_FALSE(reviveOffered()) << "and no second try";
        }
        press("GameOver/Card/Restart");
        ASSERT_TRUE(waitForRunStart());
        ASSERT_TRUE(waitForDeath());
        frames(60);
        // A restart needs no tap on the title, so startRun() in the next case hears the end of the
        // glide begun here.
        press("GameOver/Card/Restart");
    }
}

// Without a revive the card closes up: the best line keeps the same room to the next button, and
// the card is shorter by the revive's.
TEST_F(GameRunTest, TheCardClosesUpWhereNoReviveIsOffered) {
    const float cardHeight = find("GameOver/Card").getComponent<engine::RectTransform>()->sizeDelta().y;
    float withRevive = 0;
    // The pass with a video must come first, because it measures the room that both passes compare
    // against.
    for (const bool available : {true, false}) {
        setRewardedVideo(available, false);
        startRun();
        ASSERT_TRUE(waitForDeath());
        frames(90);  // the card in place and its restart popped
        ASSERT_EQ(reviveOffered(), available);
        const float height = find("GameOver/Card").getComponent<engine::RectTransform>()->sizeDelta().y;
        EXPECT_EQ(height, available ? cardHeight : cardHeight - 180) << available;
        if (available) {
            withRevive = roomUnderTheBest();
            press("GameOver/Card/Revive");
            frames(3 * 60);
            ASSERT_FALSE(reviveOffered()) << "skipped";
        }
        EXPECT_GT(withRevive, 0);
        // In the first pass the skip has just removed the revive, so this already compares the
        // closed card with the open one; the second pass checks a card that never offered it.
        EXPECT_NEAR(roomUnderTheBest(), withRevive, 1.0f) << available;
        press("GameOver/Card/Restart");
    }
}

}  // namespace
}  // namespace reeftest
