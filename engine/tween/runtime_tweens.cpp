/*
 * Drives one TweenManager from the runtime's tween phase and publishes it as a service, which
 * tweenManagerOf looks up or throws.
 */
#include "engine/tween/runtime_tweens.hpp"

#include <stdexcept>

namespace engine {

RuntimeTweens::RuntimeTweens(Runtime& runtime)
    : runtime_(runtime),
      manager_(shakes_, runtime.log()),
      hook_(runtime.addHook(Phase::Tweens, hook_order::kTweens, "tweens", [this] {
          // Both frame times go in, since each playback chooses its own through unscaledTime.
          manager_.update(runtime_.time().deltaTime(), runtime_.time().unscaledDeltaTime());
      })) {
    runtime.setService<TweenManager>(&manager_);
}

RuntimeTweens::~RuntimeTweens() {
    // The hook captures this, so it goes before the manager is destroyed.
    runtime_.removeHook(hook_);
    if (runtime_.service<TweenManager>() == &manager_) runtime_.setService<TweenManager>(nullptr);
}

TweenManager& tweenManagerOf(Runtime& runtime) {
    TweenManager* manager = runtime.service<TweenManager>();
    if (!manager) throw std::logic_error("no tween manager runs in this runtime (make a RuntimeTweens for it)");
    return *manager;
}

}  // namespace engine
