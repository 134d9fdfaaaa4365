// The shipped scene at every supported window shape under the game's rule (the interface laid out
// for 9:16 at most, the world filling any window): the world's height in view is the same, the
// backdrop covers the whole width, and obstacles come in from beyond the right edge and go beyond
// the left before they are recycled. Up to 9:16 the row is the scene's own.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/gameplay/obstacle.hpp"
#include "game_scene.hpp"

namespace reeftest {
namespace {

struct Shape {
    int width, height;
};

class ViewShapeTest : public GameSceneTest, public ::testing::WithParamInterface<Shape> {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        platform.screen().setViewShape({.maximumAspect = 9.0f / 16.0f, .fillWiderWindow = true});
        platform.screen().setSize(GetParam().width, GetParam().height, GetParam().width, GetParam().height);
        frames(1);
    }
    // The view's edges in world x.
    float edge(float windowX) { return engine::Camera::main(runtime())->screenToWorld({windowX, 0}).x; }
    bool wider() { return GetParam().width * 16 > GetParam().height * 9; }
};

TEST_P(ViewShapeTest, TheWorldFillsTheWindowAtTheSameHeight) {
    const engine::PixelRect v = platform.screen().viewport();
    EXPECT_EQ(v, (engine::PixelRect{0, 0, float(GetParam().width), float(GetParam().height)}));
    const engine::Camera& camera = *engine::Camera::main(runtime());
    EXPECT_NEAR(camera.screenToWorld({0, 0}).y - camera.screenToWorld({0, v.height}).y, 7.2f, 1e-4f);
    // The backdrop's art and its mirrored copies, side by side.
    const engine::SceneObject& backdrop = find("Background");
    std::vector<engine::SpriteRenderer*> renderers;
    runtime().findObjectsOfType(renderers);
    float from = 100, to = -100;
    for (const engine::SpriteRenderer* art : renderers) {
        if (&art->gameObject() != &backdrop && art->gameObject().parent() != &backdrop) continue;
        from = std::min(from, art->transform().position().x - art->boundsExtents().x);
        to = std::max(to, art->transform().position().x + art->boundsExtents().x);
    }
    EXPECT_LE(from, edge(0));
    EXPECT_GE(to, edge(v.width));
}

TEST_P(ViewShapeTest, ObstaclesEnterBeyondTheRightEdgeAndLeaveBeyondTheLeft) {
    startRun();
    fish().setActive(false);  // no death: the stream runs on
    const float left = edge(0), right = edge(float(GetParam().width));
    const float halfWidth = 0.36f;  // the pillar's cap
    const auto& obstacles = generator().obstacles();
    ASSERT_FALSE(obstacles.empty());
    for (const auto& o : obstacles) EXPECT_GT(o->transform().position().x - halfWidth, right) << "made out of view";
    if (!wider()) {
        EXPECT_EQ(obstacles.size(), 3u) << "the scene's own row";
        EXPECT_EQ(generator().resetMark(), -2.6f);
        EXPECT_EQ(find("SpawnPoint").transform().position().x, 3.0f);
    }
    std::vector<float> last;
    float latestExit = -100, earliestEntry = 100;
    int recycled = 0;
    for (int frame = 0; frame < 20 * 60; ++frame) {
        frames(1);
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
    ASSERT_GE(recycled, int(obstacles.size())) << "every obstacle came round at least once";
    EXPECT_LT(latestExit + halfWidth, left);
    EXPECT_GT(earliestEntry - halfWidth, right);
}

// A window made wider in the middle of a run (fullscreen on a landscape screen): the row grows at
// its right end and moves on with the rest, and from then on obstacles come in beyond the new edge.
class WideningTest : public GameSceneTest {};

TEST_F(WideningTest, AWindowMadeWiderInARunGrowsTheRowAtItsEnd) {
    platform.screen().setViewShape({.maximumAspect = 9.0f / 16.0f, .fillWiderWindow = true});
    startRun();
    fish().setActive(false);
    frames(120);
    const auto& obstacles = generator().obstacles();
    ASSERT_EQ(obstacles.size(), 3u);
    platform.screen().setSize(1920, 1080, 1920, 1080);
    frames(1);
    ASSERT_EQ(obstacles.size(), 5u);
    std::vector<float> xs;
    for (const auto& o : obstacles) xs.push_back(o->transform().position().x);
    EXPECT_NEAR(xs[4] - xs[3], generator().spacing(), 0.05f) << "one spacing behind the old end";
    frames(1);
    for (std::size_t i = 0; i < obstacles.size(); ++i) EXPECT_LT(obstacles[i]->transform().position().x, xs[i]) << i;
    const float right = engine::Camera::main(runtime())->screenToWorld({1920, 0}).x;
    int entries = 0;
    std::vector<float> last = xs;
    for (int frame = 0; frame < 20 * 60; ++frame) {
        frames(1);
        for (std::size_t i = 0; i < obstacles.size(); ++i) {
            const float x = obstacles[i]->transform().position().x;
            if (x > last[i]) {
                ++entries;
                EXPECT_GT(x - 0.36f, right);
            }
            last[i] = x;
        }
    }
    EXPECT_GE(entries, 5);
}

INSTANTIATE_TEST_SUITE_P(Windows, ViewShapeTest,
                         ::testing::Values(Shape{540, 960}, Shape{1080, 2340}, Shape{1080, 2520}, Shape{960, 540},
                                           Shape{1920, 1080}, Shape{1366, 768}, Shape{2560, 1080}),
                         [](const auto& shape) { return std::to_string(shape.param.width) + "x" + std::to_string(shape.param.height); });

}  // namespace
}  // namespace reeftest
