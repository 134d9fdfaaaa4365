// "Tap to resume" over a paused run of the shipped scene: wherever the fish hangs and wherever the
// next gap is, the prompt's plate covers neither, stays on screen and keeps below the score.

#include <algorithm>
#include <string>

#include "engine/render/camera.hpp"
#include "game/gameplay/obstacle.hpp"
#include "game_scene.hpp"

namespace reeftest {
namespace {

class ResumePromptPlacementTest : public GameSceneTest {
protected:
    // Top and bottom of an element on the window, in window pixels (y down).
    std::pair<float, float> span(const std::string& path) {
        const auto corners = find(path).getComponent<engine::RectTransform>()->screenCorners();
        return {std::min(corners[0].y, corners[2].y), std::max(corners[0].y, corners[2].y)};
    }
    float screenY(float worldY) { return engine::Camera::main(runtime())->worldToScreen({0, worldY, 0}).y; }
    static bool overlap(std::pair<float, float> a, float top, float bottom) { return a.first < bottom && top < a.second; }
};

TEST_F(ResumePromptPlacementTest, ThePromptCoversNeitherTheFishNorTheNextGap) {
    startRun();
    frames(30);
    appState(engine::AppState::Background);
    appState(engine::AppState::Foreground);
    for (int i = 0; i < 300 && !find("Pause/Prompt").activeInHierarchy(); ++i) frames(1);
    ASSERT_TRUE(find("Pause/Prompt").activeInHierarchy());

    // The next obstacle ahead of the fish.
    const auto& obstacles = generator().obstacles();
    Obstacle* next = nullptr;
    for (const auto& o : obstacles) {
        if (o->transform().position().x > -1 && (!next || o->transform().position().x < next->transform().position().x)) next = o.get();
    }
    ASSERT_NE(next, nullptr);
    struct Case {
        float fish, gap;
    };
    const Case cases[] = {{0, 0}, {0.35f, -0.2f}, {-2, 1}, {2, -1}, {0.5f, -0.8f}, {-1, -1}, {2.8f, 1}, {-3, 0.6f}};
    const float score = span("Hud/Score").second;
    for (const Case& c : cases) {
        SCOPED_TRACE("fish at " + std::to_string(c.fish) + ", gap at " + std::to_string(c.gap));
        fish().transform().setPosition({-1, c.fish, 0});
        const engine::Vec3 at = next->transform().position();
        next->transform().setPosition({at.x, c.gap, at.z});
        frames(1);
        const auto plate = span("Pause/Prompt/Plate");
        EXPECT_FALSE(overlap(plate, screenY(c.fish + 0.3f), screenY(c.fish - 0.3f))) << "over the fish";
        EXPECT_FALSE(overlap(plate, screenY(c.gap + 0.9f), screenY(c.gap - 0.9f))) << "over the gap";
        EXPECT_GT(plate.first, score) << "below the score";
        EXPECT_LT(plate.second, platform.screen().windowSize().y);
        const auto label = span("Pause/Prompt/Label");
        EXPECT_NEAR((label.first + label.second) / 2, (plate.first + plate.second) / 2, 1) << "the label on its plate";
    }
}

}  // namespace
}  // namespace reeftest
