#pragma once
// How a tween reaches the value it animates: a getter, a setter and an optional liveness check.
// A tween whose check fails is killed quietly (no callbacks) before it would touch the value
// again, which is how a tween outlives the object it animated without dangling.

#include <functional>

namespace engine {

template <class T>
struct Accessor {
    std::function<T()> get;
    std::function<void(T)> set;
    std::function<bool()> alive;  // empty: the target lives as long as the tween

    bool isAlive() const { return !alive || alive(); }
};

}  // namespace engine
