#pragma once
// The runtime's tween manager: advances it in the tweens phase of every frame with the frame's
// scaled and real delta times, and offers it as the runtime's TweenManager service. Lives as
// long as the runtime it was made for, or less (it unhooks itself).
//
// Shakes draw from a random stream of their own, not the runtime's: whether an interface element
// shook never changes what the game draws next (a seeded run plays the same obstacles).

#include "engine/core/runtime.hpp"
#include "engine/core/scoped_handle.hpp"
#include "engine/tween/tween_manager.hpp"

namespace engine {

class RuntimeTweens {
public:
    explicit RuntimeTweens(Runtime& runtime);
    RuntimeTweens(const RuntimeTweens&) = delete;
    RuntimeTweens& operator=(const RuntimeTweens&) = delete;

    TweenManager& manager() { return manager_; }

private:
    Runtime& runtime_;
    Random shakes_;
    TweenManager manager_;
    ScopedHandle hook_;
    ScopedHandle service_;
};

// The tween manager serving `runtime`; throws std::logic_error when none does, so a component
// that animates without one fails with a clear message.
TweenManager& tweenManagerOf(Runtime& runtime);

}  // namespace engine
