#pragma once
// Starting background scene work for the helpers: a request the platform cannot start (no scene
// loading service, no scene of that name) is an error, never a missing handle to wait on.

#include <memory>
#include <string_view>

#include "engine/services/scene_loading.hpp"

namespace HelperClasses::detail {

// Throws std::runtime_error naming the scene when there is no handle.
std::shared_ptr<engine::SceneOperation> startLoad(engine::Runtime& runtime, std::string_view sceneToLoad,
                                                  engine::LoadSceneMode mode);
std::shared_ptr<engine::SceneOperation> startUnload(engine::Runtime& runtime, std::string_view sceneToLoad);

}  // namespace HelperClasses::detail
