// The ghost in the shipped scene, switched on through the settings: it keeps the run's time (a
// pause holds it), leaves with the fish's death, stays away from a revived run and comes back with
// the next run.

#include <cstddef>
#include <vector>

#include "../event_probes.hpp"
#include "engine/core/input.hpp"
#include "game/gameplay/ghost_fish.hpp"
#include "game/menus/run_pause.hpp"
#include "game_scene.hpp"

namespace reeftest {
namespace {

class GhostFishTest : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        // Heights that tell every frame of the path apart.
        for (int i = 0; i < 3000; ++i) path_->poses.push_back(pose(i));
        GhostFish::SetPathSource(runtime(), [this] { return path_; });
        press("Title/SettingsButton");
        frames(30);
        press("Title/Fan/Options/Ghost");
        ASSERT_TRUE(ghost().Shown());
    }
    static GhostPose pose(int frame) { return {1 + 0.001f * float(frame), -10}; }
    GhostFish& ghost() { return *game_->find("GhostFish")->getComponent<GhostFish>(); }
    // The frame of the path the ghost shows.
    long pathFrame() { return std::lround((ghost().transform().position().y - 1) / 0.001f); }
    void setRewardedVideo() {
        engine::AdsOptions options = services.ads().options();
        options.scripted->available[std::size_t(engine::AdKind::RewardedVideo)] = true;
        options.scripted->watchedToEnd = true;
        services.ads().setOptions(options);
    }

    std::shared_ptr<GhostPath> path_ = std::make_shared<GhostPath>();
};

TEST_F(GhostFishTest, APausedRunHoldsItsGhostWhichGoesOnFromWhereItWas) {
    EXPECT_FALSE(ghost().Flying()) << "not on the title";
    startRun();
    EXPECT_TRUE(ghost().Flying());
    EXPECT_EQ(pathFrame(), 0);
    frames(30);
    EXPECT_EQ(pathFrame(), 30);
    key(engine::Key::Escape);
    frames(1);  // the frame that began before the pause still runs
    const long held = pathFrame();
    const float fishHeld = fish().transform().position().y;
    frames(120);
    EXPECT_EQ(fish().transform().position().y, fishHeld) << "game time holds";
    EXPECT_EQ(pathFrame(), held);
    EXPECT_TRUE(ghost().Flying());
    press("Pause/Menu/Card/Resume");
    for (int i = 0; i < 600 && game_->find("Pause")->getComponent<UI::RunPause>()->paused(); ++i) frames(1);
    EXPECT_LT(pathFrame(), held + 5) << "the count-in is no time of the run";
    EXPECT_EQ(ghost().transform().position().x, fish().transform().position().x);
}

TEST_F(GhostFishTest, ItLeavesWithTheDeathStaysAwayFromARevivedRunAndComesBackWithTheNext) {
    setRewardedVideo();
    startRun();
    engine::EventProbe<ObstacleInteraction>::triggerExit(runtime());  // a point: a revive keeps it
    ASSERT_TRUE(waitForDeath());
    EXPECT_FALSE(ghost().Flying());
    frames(60);
    press("GameOver/Card/Revive");
    ASSERT_TRUE(waitForRunStart());
    frames(10);
    EXPECT_FALSE(ghost().Flying()) << "the ghost's run had no revive";
    ASSERT_TRUE(waitForDeath());
    frames(60);
    press("GameOver/Card/Restart");
    ASSERT_TRUE(waitForRunStart());
    EXPECT_TRUE(ghost().Flying());
    EXPECT_EQ(pathFrame(), 0);
}

// The path is still being worked out while the run flies: the ghost waits out of sight where the
// path has not got to, shows the pose of its moment of the run as soon as it is there, and leaves
// where the complete path ends.
TEST_F(GhostFishTest, APathStillWorkedOutIsFlownAsFarAsItGoes) {
    path_->poses.resize(10);
    path_->complete = false;
    startRun();
    frames(5);
    EXPECT_TRUE(ghost().Flying());
    EXPECT_EQ(pathFrame(), 5);
    frames(10);
    EXPECT_FALSE(ghost().Flying()) << "the path has not got this far";
    for (int i = 10; i < 40; ++i) path_->poses.push_back(pose(i));
    frames(1);
    EXPECT_TRUE(ghost().Flying());
    EXPECT_EQ(pathFrame(), 16) << "met at the same moment of its run";
    path_->complete = true;
    frames(30);
    EXPECT_FALSE(ghost().Flying()) << "the complete path ended";
}

}  // namespace
}  // namespace reeftest
