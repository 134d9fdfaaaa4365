#pragma once
// What a frame's Update pass visits: the components whose class has an Update of its own and whose
// OnEnable ran (enabled on an active object), in the order they were awoken. The runtime keeps it
// as components are enabled, disabled and destroyed, so a frame never walks the rest.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

class TickList {
public:
    // `order` is the component's place in awake order; each component has its own.
    void add(Component& component, std::uint64_t order);
    void remove(std::uint64_t order);
    std::size_t size() const { return entries_.size(); }

    // Calls tick on each entry whose order is below `end`, in order. A tick may add and remove
    // entries: one added after the current entry is ticked in this pass, one added before it waits
    // for the next, one removed is not ticked.
    template <class Tick>
    void run(std::uint64_t end, Tick&& tick) {
        std::size_t i = 0;
        while (i < entries_.size() && entries_[i].order < end) {
            const std::uint64_t order = entries_[i].order;
            const std::uint64_t changes = changes_;
            tick(*entries_[i].component);
            i = changes == changes_ ? i + 1 : firstAfter(order);
        }
    }

private:
    std::size_t firstAfter(std::uint64_t order) const;

    struct Entry {
        std::uint64_t order;
        Component* component;  // taken out when it is disabled or destroyed, before it is freed
    };
    std::vector<Entry> entries_;  // by order
    std::uint64_t changes_ = 0;
};

}  // namespace engine
