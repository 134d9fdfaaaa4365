// The shipped scene at every supported window shape under the game's 9:16 rule: obstacles come in
// from beyond the right edge and go beyond the left before they are recycled.

#include <algorithm>
#include <vector>

#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "game/gameplay/obstacle.hpp"
#include "game_scene.hpp"

namespace reeftest {
namespace {

class ViewShapeTest : public GameSceneTest {};

TEST_F(ViewShapeTest, ObstaclesEnterAndLeaveOutOfViewAtEveryShape) {
    startRun();
    fish().setActive(false);  // no death: the stream runs on
    std::vector<float> last;
    float latestExit = -100, earliestEntry = 100;
    int recycled = 0;
    for (int frame = 0; frame < 12 * 60; ++frame) {
        frames(1);
        const auto& obstacles = generator().obstacles();
        last.resize(obstacles.size(), 100);
        for (std::size_t i = 0; i < obstacles.size(); ++i) {
            const float x = obstacles[i]->transform().position().x;
            if (x > last[i]) {
                ++recycled;
                latestExit = std::max(latestExit, last[i]);
                earliestEntry = std::min(earliestEntry, x);
            }
            last[i] = x;
        }
    }
    ASSERT_GE(recycled, 3) << "every obstacle came round at least once";
    const float halfWidth = 0.36f;  // the pillar's cap
    struct Shape {
        int width, height;
    };
    const Shape shapes[] = {{540, 960}, {1080, 2340}, {1080, 2520}, {960, 540}, {1920, 1080}};
    const engine::Camera& camera = *engine::Camera::main(runtime());
    for (const Shape& s : shapes) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        platform.screen().setViewShape({.maximumAspect = 9.0f / 16.0f});
        platform.screen().setSize(s.width, s.height, s.width, s.height);
        const engine::PixelRect v = platform.screen().viewport();
        EXPECT_EQ(v.height, float(s.height)) << "the view is always the window's full height";
        const float left = camera.screenToWorld({v.x, 0}).x;
        const float right = camera.screenToWorld({v.x + v.width, 0}).x;
        EXPECT_LT(latestExit + halfWidth, left);
        EXPECT_GT(earliestEntry - halfWidth, right);
    }
}

}  // namespace
}  // namespace reeftest
