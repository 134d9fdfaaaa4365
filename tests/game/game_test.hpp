#pragma once
// The fixture of the game's suites: the real engine running headless (scripted input, recorded
// sound, physics, the interface toolkit, tweens, the simulated ads package with scripted answers)
// with every engine and game type registered, and small scenes written as JSON in the tests
// themselves. Also a listener of events that takes its callback out again when the test ends.

#include <string>
#include <string_view>

#include "engine/backend/headless/headless_platform.hpp"
#include "engine/backend/platform_types.hpp"
#include "engine/core/event.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/tween/runtime_tweens.hpp"
#include "engine/services/simulated_services.hpp"
#include "engine/ui/ui_system.hpp"
#include "engine/ui/ui_types.hpp"
#include "game/game_types.hpp"
#include "support/headless.hpp"

namespace reeftest {

// Every kind available, videos watched, cards closing after one frame.
inline engine::AdsOptions scriptedAds() {
    engine::AdsOptions options;
    options.scripted = engine::ScriptedAds{};
    return options;
}

inline bool registerEverything(engine::TypeRegistry& registry) {
    engine::registerPlatformTypes(registry);
    engine::registerUiTypes(registry);
    game::registerGameTypes(registry);
    return true;
}

class GameTest : public HeadlessTest {
protected:
    explicit GameTest(double step = 1.0 / 60.0) : HeadlessTest(step), registered_(registerEverything(runtime().types())) {}

    // Loads and starts a scene; the test stops when the text is not a good scene.
    engine::Scene& load(std::string_view json) {
        engine::SceneLoadOptions options;
        options.sceneName = "Level" + std::to_string(++loads_);
        options.assetRoot = REEF_SOURCE_DIR "/assets";
        const engine::SceneLoadResult result = engine::loadSceneText(runtime(), "test.json", json, options);
        if (!result) ADD_FAILURE() << result.error;
        loaded_ = result.scene;
        templates_ = result.templates;
        return result.scene ? *result.scene : scene();
    }
    // An object of the last loaded scene (or its templates) by path.
    engine::SceneObject& at(std::string_view path) {
        engine::SceneObject* o = loaded_ ? loaded_->find(path) : nullptr;
        if (!o && templates_) o = templates_->find(path);
        if (!o) throw std::runtime_error("no object " + std::string(path));
        return *o;
    }
    template <class T>
    T& get(std::string_view path) {
        T* c = at(path).getComponent<T>();
        if (!c) throw std::runtime_error("no such component on " + std::string(path));
        return *c;
    }
    // Presses the primary pointer at `frame` (counted as Time::frameCount) and releases it on the next.
    void tapAt(std::uint64_t frame, engine::Vec2 where = {270, 480}) { platform.script().tap(frame, where); }
    std::uint64_t frameCount() { return runtime().time().frameCount(); }

private:
    bool registered_;

protected:
    engine::HeadlessPlatform platform{runtime()};
    engine::SimulatedServices services{runtime(), scriptedAds()};
    engine::PhysicsWorld physics{runtime()};
    engine::UiSystem ui{runtime()};
    engine::RuntimeTweens tweens{runtime()};

private:
    engine::Scene* loaded_ = nullptr;
    engine::Scene* templates_ = nullptr;
    int loads_ = 0;
};

// A callback on an event for as long as this object lives.
template <class... Args>
class Listening {
public:
    template <class F>
    Listening(engine::EventSink<Args...> event, F&& f)
        : connection_(event.connect(engine::Delegate<Args...>::lambda(std::forward<F>(f)))) {}

private:
    engine::ScopedHandle connection_;
};

}  // namespace reeftest
