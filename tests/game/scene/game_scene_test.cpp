/*
 * Checks the shipped scene from the waiting title to a long run: layout, music, the start tap, the
 * obstacle stream and the title's animations. Tests of a run call startRun first, as the generator
 * has no obstacles before it. They then steer through the fish's body and transform, and read the
 * result from the generator, the recorded audio events or the collision event. The title tests
 * sample a scale after each frame, because overshoot and pulses show only in a series of values.
 */
#include <algorithm>
#include <vector>

#include "game_scene.hpp"
#include "engine/core/runtime.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/gameplay/character_controller.hpp"
#include "game/gameplay/obstacle.hpp"
#include "game/gameplay/obstacle_generator.hpp"
#include "game/gameplay/obstacle_interaction.hpp"

namespace reeftest {
namespace {

TEST_F(GameSceneTest, TheTitleWaitsWithTheFishAfloatAndTheMusicPlaying) {
    frames(120);
    EXPECT_TRUE(game_->find("Title")->getComponent<engine::Canvas>()->enabled());
    EXPECT_NEAR(fish().transform().position().x, 0, 1e-6f);
    EXPECT_NEAR(fish().transform().position().y, 0.35f, 1e-6f);
    ASSERT_FALSE(platform.audio().events().empty());
    EXPECT_EQ(platform.audio().events().front().clip, "music");
    EXPECT_TRUE(platform.audio().events().front().loop);
    EXPECT_TRUE(generator().obstacles().empty());
}

TEST_F(GameSceneTest, TheBackgroundFillsTheView) {
    const auto* camera = engine::Camera::main(runtime());
    const engine::Vec2 half = game_->find("Background")->getComponent<engine::SpriteRenderer>()->boundsExtents();
    // Both sides are half sizes: the extents reach from the centre to the edge, and the
    // orthographic size is half the view's height.
    EXPECT_FLOAT_EQ(half.y, camera->orthographicSize());
    // The 540 × 960 screen is 9:16, so a half height of 3.6 would go with a half width of 2.025.
    EXPECT_FLOAT_EQ(half.x, camera->orthographicSize() * 9 / 16);
}

TEST_F(GameSceneTest, TheStartTapHidesTheTitleGlidesAndOnlyLaterTapsThrust) {
    startRun();
    EXPECT_FALSE(game_->find("Title")->getComponent<engine::Canvas>()->enabled());
    EXPECT_EQ(thrusts(), 0) << "the start tap is no thrust";
    EXPECT_NEAR(fish().transform().position().x, -1, CharacterController::kArrivalTolerance);
    EXPECT_EQ(generator().obstacles().size(), 3u);
    // The same kind of tap that started the run now has to give exactly one thrust and an upward
    // speed.
    tapAt(frameCount() + 1);
    frames(2);
    EXPECT_EQ(thrusts(), 1);
    EXPECT_GT(fish().getComponent<engine::Rigidbody2D>()->velocity().y, 0);
}

TEST_F(GameSceneTest, TheStreamSpeedsUpToItsMaximumWithTheSameThreeObstacles) {
    startRun();
    fish().getComponent<ObstacleInteraction>()->setEnabled(false);  // a fish that cannot die
    // Remembers the obstacles by address, so the comparison after 70 s tells recycled objects from
    // equal new ones.
    std::vector<Obstacle*> first;
    for (const auto& o : generator().obstacles()) first.push_back(o.get());
    frames(70 * 60);
    EXPECT_FLOAT_EQ(generator().currentSpeed(), 3);
    ASSERT_EQ(generator().obstacles().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(generator().obstacles()[i].get(), first[i]);
    std::vector<Obstacle*> all;
    // Searches the whole runtime, which also finds obstacles that the generator's own list does
    // not hold.
    runtime().findObjectsOfType(all);
    EXPECT_EQ(all.size(), 3u) << "recycled, never made anew";
}

// However high or low the fish goes, the next pillar still reaches it, and its touch kills.
TEST_F(GameSceneTest, TheFishCannotSwimOverOrUnderThePillars) {
    startRun();
    int deaths = 0;
    Listening<> heard(ObstacleInteraction::OnCollision(runtime()), [&] { ++deaths; });
    int expected = 0;
    // Both heights lie outside the view. Gravity is switched off so that the fish stays there
    // until a pillar comes.
    for (const float y : {6.0f, -6.0f}) {
        auto& body = *fish().getComponent<engine::Rigidbody2D>();
        body.setGravityScale(0);
        body.setVelocity({0, 0});
        fish().transform().setPosition({-1, y, 0});
        frames(3 * 60);
        // Expects 1 death after the first height and 2 after the second, so a pillar that counted
        // twice would fail as well.
        EXPECT_EQ(deaths, ++expected) << "stopped by a pillar at height " << y;
        // The collision states and the obstacles are reset before the next height, so that its
        // death is counted apart from this one.
        fish().getComponent<ObstacleInteraction>()->ResetCollisionStates();
        generator().MoveAllObstacles();
    }
}

TEST_F(GameSceneTest, AFishHeldAtAGapsHeightPassesItUntouched) {
    startRun();
    Obstacle& next = *generator().obstacles().front();
    auto& body = *fish().getComponent<engine::Rigidbody2D>();
    body.setGravityScale(0);
    body.setVelocity({0, 0});
    fish().transform().setPosition({-1, next.transform().position().y, 0});
    while (next.transform().position().x > -2) frames(1);
    // A touch would have pushed the fish, so an x of exactly -1 shows that it passed freely.
    EXPECT_FLOAT_EQ(fish().transform().position().x, -1);
}

// The title: the logo pops in, the hint pulses until the start tap.
TEST_F(GameSceneTest, TheLogoPopsInPastItsSizeAndSettles) {
    // SetUp has already run one frame, and the logo must still be at zero.
    EXPECT_EQ(scale("Title/Logo"), 0);
    float largest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        frames(1);
        largest = std::max(largest, scale("Title/Logo"));
    }
    EXPECT_GT(largest, 1.05f);
    EXPECT_EQ(scale("Title/Logo"), 1);
}

TEST_F(GameSceneTest, TheHintPulsesUntilTheStartTapAndThenRests) {
    // Starting values outside the pulse's range of 1 to 1.1, so the first sample replaces both.
    float smallest = 2, largest = 0;
    int peaks = 0;
    bool growing = true;
    float last = scale("Title/Hint");
    for (int frame = 0; frame < 6 * 60; ++frame) {
        frames(1);
        const float now = scale("Title/Hint");
        smallest = std::min(smallest, now);
        largest = std::max(largest, now);
        // A peak is the first fall after growth. In 1.09, 1.1, 1.1, 1.09 the equal pair leaves the
        // direction alone, so the last step counts one peak, not two.
        if (growing && now < last) ++peaks;
        if (now != last) growing = now > last;
        last = now;
    }
    EXPECT_EQ(smallest, 1);
    EXPECT_NEAR(largest, 1.1f, 1e-4f);
    // Six seconds hold 3.75 pulses, hence at least three peaks.
    EXPECT_GE(peaks, 3);  // a pulse every 1.6 s
    tapAt(frameCount() + 1);
    frames(2);
    EXPECT_EQ(scale("Title/Hint"), 1);
    // Two seconds are no whole number of 1.6 s pulses, so a hint that was still pulsing would be
    // caught away from 1.
    frames(120);
    EXPECT_EQ(scale("Title/Hint"), 1);
}

}  // namespace
}  // namespace reeftest
