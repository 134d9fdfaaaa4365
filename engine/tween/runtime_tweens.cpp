/*
 * Ties one TweenManager to a runtime through a per-frame hook and a service entry, which
 * tweenManagerOf looks up anew on each call.
 */
#include "engine/tween/runtime_tweens.hpp"

#include <stdexcept>

namespace engine {

RuntimeTweens::RuntimeTweens(Runtime& runtime)
    : runtime_(runtime),
      manager_(shakes_, runtime.log()),
      hook_(runtime.addHook(Phase::Tweens, hook_order::kTweens, "tweens", [this] {
          // Both deltas are passed because setUnscaledTime picks the clock per tween.
          manager_.update(runtime_.time().deltaTime(), runtime_.time().unscaledDeltaTime());
      })),
      service_(runtime.provide<TweenManager>(&manager_)) {}

TweenManager& tweenManagerOf(Runtime& runtime) {
    TweenManager* manager = runtime.service<TweenManager>();
    if (!manager) throw std::logic_error("no tween manager runs in this runtime (make a RuntimeTweens for it)");
    return *manager;
}

}  // namespace engine
