#pragma once
// Scene loading and unloading as tasks. The work is requested inside the call; the task completes,
// on a later frame, with what `onComplete` answers (false without one). A request that cannot
// start, a scene that fails to load and an error of `onComplete` complete the task as failed;
// `onComplete` then does not run unless it failed itself. Needs the runtime's SceneLoading and
// TaskScheduler services.

#include <functional>
#include <string>

#include "engine/services/task.hpp"

namespace engine {
class Runtime;
}

namespace HelperClasses {

class AsyncHelper {
public:
    AsyncHelper() = delete;

    // In place of the loaded scenes.
    static engine::Task LoadSceneAsync(engine::Runtime& runtime, std::string sceneToLoad,
                                       std::function<bool()> onComplete);
    // Beside the loaded scenes.
    static engine::Task LoadAdditiveSceneAsync(engine::Runtime& runtime, std::string sceneToLoad,
                                               std::function<bool()> onComplete);
    static engine::Task UnLoadSceneAsync(engine::Runtime& runtime, std::string sceneToLoad,
                                         std::function<bool()> onComplete);
};

}  // namespace HelperClasses
