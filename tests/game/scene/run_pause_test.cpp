// Pausing a run in the shipped scene: leaving the app, Escape and its menu, the count back in, and
// the quit question outside a run.

#include "engine/core/input.hpp"
#include "engine/services/simulated_overlay.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "game/gameplay/obstacle.hpp"
#include "game/menus/run_pause.hpp"
#include "game/notifications/test_notification.hpp"
#include "game_scene.hpp"

namespace reeftest {
namespace {

class RunPauseTest : public GameSceneTest {
protected:
    UI::RunPause& pause() { return *game_->find("Pause")->getComponent<UI::RunPause>(); }
    bool shown(const char* path) { return game_->find(path)->activeInHierarchy(); }
    float obstacleX() { return generator().obstacles().front()->transform().position().x; }
    void setShowFrames(int frames) {
        engine::AdsOptions options = services.ads().options();
        options.scripted->showFrames = frames;
        services.ads().setOptions(options);
    }
    // The count from its first number to the run going again; the numbers it showed, in order.
    std::string countDown() {
        std::string seen;
        for (int i = 0; i < 600 && pause().paused(); ++i) {
            const std::string n = game_->find("Pause/Count")->getComponent<engine::Text>()->text();
            if (shown("Pause/Count") && (seen.empty() || seen.back() != n.back())) seen += n;
            frames(1);
        }
        return seen;
    }
};

// Leaving stops the run at once; the app-open card comes first, the prompt only once it is gone;
// nothing moves and no tap thrusts until the count is over.
TEST_F(RunPauseTest, LeavingPausesTheRunUntilTheAdvertisementThePromptAndTheCountAreDone) {
    startRun();
    frames(30);
    setShowFrames(90);
    appState(engine::AppState::Background);
    EXPECT_TRUE(pause().paused());
    const float x = obstacleX();
    const engine::Vec3 at = fish().transform().position();
    frames(30);
    appState(engine::AppState::Foreground);
    int cardFrames = 0;
    for (int i = 0; i < 200 && !shown("Pause/Prompt"); ++i) {
        cardFrames += services.overlay().showing();
        frames(1);
    }
    EXPECT_GE(cardFrames, 80) << "the app-open card came first";
    ASSERT_TRUE(shown("Pause/Prompt"));
    EXPECT_FALSE(services.overlay().showing());
    EXPECT_EQ(runtime().time().timeScale(), 0.0f) << "the card's close did not resume the run";
    frames(60);
    const int thrustsBefore = thrusts();
    press("Pause/Prompt");
    EXPECT_FALSE(shown("Pause/Prompt"));
    EXPECT_TRUE(pause().counting());
    tapAt(frameCount() + 10);
    EXPECT_EQ(countDown(), "321");
    EXPECT_EQ(thrusts(), thrustsBefore) << "a tap during the pause gives no thrust";
    EXPECT_EQ(obstacleX(), x);
    EXPECT_EQ(fish().transform().position().y, at.y);
    frames(5);
    EXPECT_LT(obstacleX(), x) << "the run goes on";
    EXPECT_EQ(runtime().time().timeScale(), 1.0f);
}

TEST_F(RunPauseTest, EscapeInARunOpensThePauseMenuWhoseResumeCountsTheRunBackIn) {
    startRun();
    key(engine::Key::Escape);
    EXPECT_TRUE(shown("Pause/Menu"));
    const float x = obstacleX();
    frames(60);
    EXPECT_EQ(obstacleX(), x);
    press("Pause/Menu/Card/Resume");
    EXPECT_FALSE(shown("Pause/Menu"));
    EXPECT_EQ(countDown(), "321");
    frames(2);
    EXPECT_LT(obstacleX(), x);
}

// The pause menu's Quit ends the run and brings the title back, as a pause menu does: the game goes
// on running, the best is kept, taps on the title give no thrust and a tap starts a fresh run.
TEST_F(RunPauseTest, ThePauseMenusQuitEndsTheRunOnTheTitle) {
    runtime().settings().setInt("HighScore", 0);
    startRun();
    tapAt(frameCount() + 20, {10, 10});
    frames(40);
    key(engine::Key::Escape);
    ASSERT_TRUE(shown("Pause/Menu"));
    press("Pause/Menu/Card/Quit");
    EXPECT_FALSE(runtime().quitRequested());
    EXPECT_FALSE(pause().paused());
    EXPECT_EQ(runtime().time().timeScale(), 1.0f);
    EXPECT_FALSE(shown("Pause/Menu"));
    EXPECT_TRUE(find("Title").getComponent<engine::Canvas>()->enabled());
    EXPECT_FALSE(find("Hud").getComponent<engine::Canvas>()->enabled());
    const float x = obstacleX();
    const int thrustsBefore = thrusts();
    frames(60);
    EXPECT_EQ(obstacleX(), x) << "the stream stands at its start";
    EXPECT_EQ(fish().transform().position(), engine::Vec3(0, 0, 0)) << "the fish waits under the title";
    key(engine::Key::Escape);
    EXPECT_TRUE(shown("Pause/QuitQuestion")) << "on the title Escape asks before quitting";
    key(engine::Key::Escape);
    startRun();
    EXPECT_EQ(thrusts(), thrustsBefore) << "the start tap is no thrust";
}

// The pause is over everything the game shows, notices included: a banner that was sliding in
// waits under it and cannot be answered through it.
TEST_F(RunPauseTest, ThePauseScreenLiesOverTheNotifications) {
    startRun();
    game_->find("Developer")->getComponent<Notifications::TestNotification>()->ResponseSlideNotification();
    // Clear of the banner, and often enough to keep the fish from the sand.
    for (int tap = 1; tap <= 3; ++tap) tapAt(frameCount() + 20 * tap, {10, 10});
    frames(60);
    const auto corners = find("Notifications/SlidingResponse/Card/Accept").getComponent<engine::RectTransform>()->screenCorners();
    const engine::Vec2 accept = (corners[0] + corners[2]) * 0.5f;
    std::vector<engine::RaycastHit> hits;
    ui.raycast(accept, hits);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().canvas->gameObject().name(), "Notifications") << "the banner is up in the run";
    key(engine::Key::Escape);
    ASSERT_TRUE(shown("Pause/Menu")) << "the run was on";
    hits.clear();
    ui.raycast(accept, hits);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().canvas->gameObject().name(), "Pause");
}

// A second Escape is the back button's second press: it answers the question it raised.
TEST_F(RunPauseTest, EscapeOnTheTitleAsksBeforeQuitting) {
    key(engine::Key::Escape);
    EXPECT_TRUE(shown("Pause/QuitQuestion"));
    EXPECT_FALSE(pause().paused());
    press("Pause/QuitQuestion/Card/Cancel");
    EXPECT_FALSE(shown("Pause/QuitQuestion"));
    key(engine::Key::Escape);
    key(engine::Key::Escape);
    EXPECT_FALSE(shown("Pause/QuitQuestion"));
    EXPECT_FALSE(runtime().quitRequested());
    key(engine::Key::Escape);
    press("Pause/QuitQuestion/Card/Quit");
    EXPECT_TRUE(runtime().quitRequested());
}

}  // namespace
}  // namespace reeftest
