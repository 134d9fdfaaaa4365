/*
 * Keeps entries sorted by order, so that adding, removing and resuming a pass each find their
 * place by binary search.
 */
#include "engine/core/tick_list.hpp"

#include <algorithm>

namespace engine {

void TickList::add(Component& component, std::uint64_t order) {
    entries_.insert(entries_.begin() + std::ptrdiff_t(firstAfter(order)), Entry{order, &component});
    ++changes_;
}

void TickList::remove(std::uint64_t order) {
    const auto it = std::lower_bound(entries_.begin(), entries_.end(), order,
                                     [](const Entry& e, std::uint64_t o) { return e.order < o; });
    // An absent order leaves changes_ alone, so a running pass keeps its plain step to the next
    // index.
    if (it == entries_.end() || it->order != order) return;
    entries_.erase(it);
    ++changes_;
}

std::size_t TickList::firstAfter(std::uint64_t order) const {
    // With orders 2, 5 and 9, asking for 5 or 6 gives index 2.
    const auto it = std::upper_bound(entries_.begin(), entries_.end(), order,
                                     [](std::uint64_t o, const Entry& e) { return o < e.order; });
    return std::size_t(it - entries_.begin());
}

}  // namespace engine
