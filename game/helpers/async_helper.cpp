/*
 * The public calls share one coroutine, which starts the scene operation, yields until it is done
 * and then finishes with an error or the callback's answer. Names and callbacks travel by value
 * because the coroutine outlives the call that made it; the runtime is held by reference and must
 * outlive the task.
 */
#include "game/helpers/async_helper.hpp"

#include <memory>
#include <optional>
#include <stdexcept>

#include "game/helpers/scene_operations.hpp"

namespace HelperClasses {

namespace {

// Absent mode: an unload.
engine::Task runSceneOperation(engine::Runtime& runtime, std::string sceneToLoad,
                               std::optional<engine::LoadSceneMode> mode, std::function<bool()> onComplete) {
    const std::shared_ptr<engine::SceneOperation> operation =
        mode ? detail::startLoad(runtime, sceneToLoad, *mode) : detail::startUnload(runtime, sceneToLoad);
    while (!operation->isDone()) co_await engine::YieldOnce{runtime};
    // Being done does not mean success, so the error is checked before the callback runs. The
    // exception leaves the coroutine and becomes the task's failure.
    if (!operation->error().empty()) throw std::runtime_error(operation->error());
    co_return onComplete ? onComplete() : false;
}

}  // namespace

engine::Task AsyncHelper::LoadSceneAsync(engine::Runtime& runtime, std::string sceneToLoad,
                                         std::function<bool()> onComplete) {
    return runSceneOperation(runtime, std::move(sceneToLoad), engine::LoadSceneMode::Single, std::move(onComplete));
}

engine::Task AsyncHelper::LoadAdditiveSceneAsync(engine::Runtime& runtime, std::string sceneToLoad,
                                                 std::function<bool()> onComplete) {
    return runSceneOperation(runtime, std::move(sceneToLoad), engine::LoadSceneMode::Additive, std::move(onComplete));
}

engine::Task AsyncHelper::UnLoadSceneAsync(engine::Runtime& runtime, std::string sceneToLoad,
                                           std::function<bool()> onComplete) {
    // The empty mode is what selects the unload branch.
    return runSceneOperation(runtime, std::move(sceneToLoad), std::nullopt, std::move(onComplete));
}

}  // namespace HelperClasses
