// The title of the shipped game scene: the logo pops in, the hint pulses until the start tap.

#include <algorithm>

#include "../game_test.hpp"
#include "engine/ui/rect_transform.hpp"

namespace reeftest {
namespace {

class TitleAnimation : public GameTest {
protected:
    void SetUp() override {
        engine::SceneLoadOptions options;
        options.sceneName = "game";
        const auto loaded = engine::loadSceneFile(runtime(), REEF_SOURCE_DIR "/assets/scenes/game.json", options);
        ASSERT_TRUE(loaded) << loaded.error;
        game_ = loaded.scene;
    }
    float scale(const char* path) { return game_->find(path)->getComponent<engine::RectTransform>()->localScale().x; }

    engine::Scene* game_ = nullptr;
};

TEST_F(TitleAnimation, TheLogoPopsInPastItsSizeAndSettles) {
    EXPECT_EQ(scale("Title/Logo"), 0);
    float largest = 0;
    // The overshoot falls somewhere between frames, so the largest scale is gathered on the way
    // and only the resting size is read at the end.
    for (int frame = 0; frame < 60; ++frame) {
        frames(1);
        largest = std::max(largest, scale("Title/Logo"));
    }
    EXPECT_GT(largest, 1.05f);
    EXPECT_EQ(scale("Title/Logo"), 1);
}

TEST_F(TitleAnimation, TheHintPulsesUntilTheStartTapAndThenRests) {
    // Both start outside the pulse's range of 1 to 1.1, so the first frame replaces them.
    float smallest = 2, largest = 0;
    int peaks = 0;
    bool growing = true;
    float last = scale("Title/Hint");
    for (int frame = 0; frame < 6 * 60; ++frame) {
        frames(1);
        const float now = scale("Title/Hint");
        smallest = std::min(smallest, now);
        largest = std::max(largest, now);
        // A peak counts on the first fall after a rise. Equal frames keep the direction, so 1.08,
        // 1.1, 1.1, 1.09 is one peak.
        if (growing && now < last) ++peaks;
        if (now != last) growing = now > last;
        last = now;
    }
    EXPECT_EQ(smallest, 1);
    EXPECT_NEAR(largest, 1.1f, 1e-4f);
    // At 60 frames a second the loop lasts 6 s, and 6 / 1.6 = 3.75 pulses, so three peaks fit
    // wherever the first begins.
    EXPECT_GE(peaks, 3);  // a pulse every 1.6 s
    tapAt(frameCount() + 1);
    frames(2);
    EXPECT_EQ(scale("Title/Hint"), 1);
    // Longer than one pulse, so a hint that merely passed through 1 at the tap would be caught
    // moving again.
    frames(120);
    EXPECT_EQ(scale("Title/Hint"), 1);
}

}  // namespace
}  // namespace reeftest
