#pragma once
// The game scene as the game ships it, on a 540 × 960 headless screen, for the scene suites.

#include "../game_test.hpp"
#include "engine/core/input.hpp"
#include "engine/core/runtime.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/gameplay/character_controller.hpp"
#include "game/gameplay/obstacle_generator.hpp"
#include "game/gameplay/obstacle_interaction.hpp"

namespace reeftest {

class GameSceneTest : public GameTest {
protected:
    void SetUp() override {
        engine::SceneLoadOptions options;
        options.sceneName = "game";
        const auto loaded = engine::loadSceneFile(runtime(), REEF_SOURCE_DIR "/assets/scenes/game.json", options);
        ASSERT_TRUE(loaded) << loaded.error;
        game_ = loaded.scene;
        frames(1);
    }
    engine::SceneObject& fish() { return *game_->find("Fish"); }
    float scale(const char* path) { return game_->find(path)->getComponent<engine::RectTransform>()->localScale().x; }
    ObstacleGenerator& generator() { return *game_->find("Obstacles")->getComponent<ObstacleGenerator>(); }
    int thrusts() {
        int n = 0;
        for (const auto& e : platform.audio().events()) n += e.clip == "thrust";
        return n;
    }
    // Taps the title and waits for the glide to end.
    void startRun() {
        int inPlace = 0;
        Listening<> heard(CharacterController::OnCharacterInPlace(runtime()), [&] { ++inPlace; });
        tapAt(frameCount() + 1);
        for (int i = 0; i < 300 && inPlace == 0; ++i) frames(1);
        ASSERT_EQ(inPlace, 1);
    }

    // An object of the game scene, or of what it keeps across scene changes (the notifications).
    engine::SceneObject& find(const std::string& path) {
        engine::SceneObject* o = game_->find(path);
        if (!o) o = runtime().keptScene().find(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    // Presses the interface element at `path` in its middle, then lets the press through.
    void press(const std::string& path) {
        const auto corners = find(path).getComponent<engine::RectTransform>()->screenCorners();
        tapAt(frameCount() + 1, (corners[0] + corners[2]) * 0.5f);
        frames(2);
    }

    // A key pressed, or the app sent away or back, in the next frame.
    void key(engine::Key k) {
        platform.script().key(frameCount() + 1, k);
        frames(1);
    }
    void appState(engine::AppState state) {
        platform.script().appState(frameCount() + 1, state);
        frames(1);
    }

    // Lets the fish fall until a fatal contact (the sand at the latest); false when none came.
    bool waitForDeath(int maxFrames = 600) {
        int deaths = 0;
        Listening<> heard(ObstacleInteraction::OnCollision(runtime()), [&] { ++deaths; });
        for (int i = 0; i < maxFrames && deaths == 0; ++i) frames(1);
        return deaths == 1;
    }
    bool waitForRunStart(int maxFrames = 600) {
        int inPlace = 0;
        Listening<> heard(CharacterController::OnCharacterInPlace(runtime()), [&] { ++inPlace; });
        for (int i = 0; i < maxFrames && inPlace == 0; ++i) frames(1);
        return inPlace == 1;
    }

    engine::Scene* game_ = nullptr;
};

}  // namespace reeftest
