#pragma once
// "The one T" of a runtime: a manager that the first live component of its type claims and that
// anyone reads. A destroyed holder counts as absent, so the next one created can claim it.

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/runtime.hpp"

namespace engine {

template <class T>
class SingleInstance {
public:
    // The instance of `runtime`, or null when none is alive.
    static T* get(Runtime& runtime) { return runtime.local<Slot>().holder.get(); }

    // Makes `candidate` the instance unless another live one holds it; true when `candidate` is it.
    static bool claim(T& candidate) {
        Slot& slot = candidate.runtime().template local<Slot>();
        if (T* holder = slot.holder.get(); holder && holder != &candidate) return false;
        slot.holder = Ref<T>(&candidate);
        return true;
    }

private:
    struct Slot {
        Ref<T> holder;
    };
};

}  // namespace engine
