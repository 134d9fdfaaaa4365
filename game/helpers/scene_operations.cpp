/*
 * Turns a scene name into a running operation or an exception: both starters fetch the runtime's
 * loading service, pass the name on and check the handle that comes back, so a caller can use the
 * result without a null test.
 */
#include "game/helpers/scene_operations.hpp"

#include <stdexcept>
#include <string>

#include "engine/core/runtime.hpp"

namespace HelperClasses::detail {

namespace {

engine::SceneLoading& sceneLoading(engine::Runtime& runtime) {
    // Looked up on each request, so no pointer to the service is kept between calls.
    engine::SceneLoading* loading = runtime.service<engine::SceneLoading>();
    if (!loading) throw std::runtime_error("scene loading is not available on this runtime");
    return *loading;
}

std::shared_ptr<engine::SceneOperation> required(std::shared_ptr<engine::SceneOperation> operation,
                                                 std::string_view what, std::string_view sceneToLoad) {
    // A failed load of Main reads: loading of scene "Main" could not start.
    if (!operation) throw std::runtime_error(std::string(what) + " of scene \"" + std::string(sceneToLoad) + "\" could not start");
    return operation;
}

}  // namespace

std::shared_ptr<engine::SceneOperation> startLoad(engine::Runtime& runtime, std::string_view sceneToLoad,
                                                  engine::LoadSceneMode mode) {
    return required(sceneLoading(runtime).loadAsync(sceneToLoad, mode), "loading", sceneToLoad);
}

std::shared_ptr<engine::SceneOperation> startUnload(engine::Runtime& runtime, std::string_view sceneToLoad) {
    return required(sceneLoading(runtime).unloadAsync(sceneToLoad), "unloading", sceneToLoad);
}

}  // namespace HelperClasses::detail
