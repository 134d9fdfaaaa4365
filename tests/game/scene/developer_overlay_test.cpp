// The developer overlay over a run of the shipped scene: F2 holds the run still under it and lets it
// go on when it closes.

#include "engine/core/input.hpp"
#include "game/gameplay/obstacle.hpp"
#include "game_scene.hpp"

namespace reeftest {
namespace {

class DeveloperOverlayRunTest : public GameSceneTest {
protected:
    float obstacleX() { return generator().obstacles().front()->transform().position().x; }
    bool overlayShown() { return game_->find("Developer/TestPanel")->activeInHierarchy(); }
};

TEST_F(DeveloperOverlayRunTest, F2HoldsTheRunWhileTheOverlayShowsAndLetsItGoOnWhenItCloses) {
    startRun();
    frames(20);
    key(engine::Key::F2);
    ASSERT_TRUE(overlayShown());
    const float x = obstacleX();
    const engine::Vec3 at = fish().transform().position();
    frames(90);
    EXPECT_EQ(obstacleX(), x) << "the coral waits";
    EXPECT_EQ(fish().transform().position(), at) << "so does the fish";
    key(engine::Key::F2);
    ASSERT_FALSE(overlayShown());
    frames(10);
    EXPECT_LT(obstacleX(), x) << "the run goes on";
    EXPECT_EQ(runtime().time().freezes(), 0);
}

}  // namespace
}  // namespace reeftest
