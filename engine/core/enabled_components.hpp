#pragma once
// The T of one runtime whose OnEnable ran (enabled on an active object), in the order a search of
// the scenes meets them: what a frame reads instead of searching every component. T's OnEnable
// calls add and its OnDisable remove (make them final there, so no subclass loses the pair).

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/runtime.hpp"

namespace engine {

template <class T>
class EnabledComponents {
public:
    static void add(T& component) {
        EnabledComponents& self = component.runtime().template local<EnabledComponents>();
        self.sortFor(component.runtime());
        auto& items = self.items_;
        items.insert(std::upper_bound(items.begin(), items.end(), &component, before), &component);
    }
    static void remove(T& component) {
        if (auto* self = component.runtime().template findLocal<EnabledComponents>()) std::erase(self->items_, &component);
    }
    // In search order; the pointers are good until the next add or remove.
    static std::span<T* const> of(const Runtime& runtime) {
        EnabledComponents* self = runtime.findLocal<EnabledComponents>();
        if (!self) return {};
        self->sortFor(runtime);
        return self->items_;
    }

private:
    static bool before(const T* a, const T* b) { return Runtime::foundBefore(*a, *b); }
    void sortFor(const Runtime& runtime) {
        if (sortedAt_ == runtime.searchOrderVersion()) return;
        std::sort(items_.begin(), items_.end(), before);
        sortedAt_ = runtime.searchOrderVersion();
    }

    std::vector<T*> items_;  // taken out on OnDisable, before the component can be freed
    std::uint64_t sortedAt_ = 0;
};

}  // namespace engine
