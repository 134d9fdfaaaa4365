#pragma once
// The shipped game scene in a runtime of its own, for tests that play several games side by side.

#include <memory>

#include "../game_test.hpp"
#include "engine/core/type_registry.hpp"
#include "game/gameplay/obstacle_generator.hpp"

namespace reeftest {

// One whole headless game; members go in reverse order, the runtime last.
struct HeadlessGame {
    explicit HeadlessGame(std::shared_ptr<engine::TypeRegistry> types) : runtime(options(std::move(types))) {
        engine::SceneLoadOptions options;
        options.sceneName = "game";
        const auto loaded = engine::loadSceneFile(runtime, REEF_SOURCE_DIR "/assets/scenes/game.json", options);
        if (!loaded) ADD_FAILURE() << loaded.error;
        scene = loaded.scene;
    }
    static engine::RuntimeOptions options(std::shared_ptr<engine::TypeRegistry> types) {
        engine::RuntimeOptions options;
        options.echoLog = false;
        options.types = std::move(types);
        return options;
    }
    engine::SceneObject& fish() const { return *scene->find("Fish"); }
    std::size_t obstacles() const { return scene->find("Obstacles")->getComponent<ObstacleGenerator>()->obstacles().size(); }

    engine::Runtime runtime;
    engine::HeadlessPlatform platform{runtime};
    engine::PhysicsWorld physics{runtime};
    engine::UiSystem ui{runtime};
    engine::RuntimeTweens tweens{runtime};
    engine::Scene* scene = nullptr;
};

}  // namespace reeftest
