// EnumeratorHelper's scene switches: loading and unloading a scene, then calling back.

#include "game/helpers/enumerator_helper.hpp"
#include "game/helpers/scene_operations.hpp"

namespace HelperClasses {

// The loader's progress is a float that stops at 0.9f while activation is held: compare with that
// very float, since 0.9f is below the double 0.9.
engine::Routine EnumeratorHelper::LoadScene(engine::Runtime& runtime, std::string sceneToLoad,
                                            std::function<void()> onComplete) {
    const auto operation = detail::startLoad(runtime, sceneToLoad, engine::LoadSceneMode::Single);
    operation->setAllowSceneActivation(false);
    while (operation->progress() < 0.9f) co_await engine::NextFrame{};
    if (onComplete) onComplete();
    operation->setAllowSceneActivation(true);
}

engine::Routine EnumeratorHelper::UnLoadScene(engine::Runtime& runtime, std::string sceneToLoad,
                                              std::function<void()> onComplete) {
    const auto operation = detail::startUnload(runtime, sceneToLoad);
    while (!operation->isDone()) co_await engine::NextFrame{};
    if (onComplete) onComplete();
}

}  // namespace HelperClasses
