#pragma once
// Storage for records reached by PoolId. Slots live in a deque, so a record keeps its address
// while others are added (a callback running inside one record may create tweens). Retiring a
// slot kills every id at once but keeps its storage until release(), so code still running in
// it stays valid; the owner releases it when nothing can be inside.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

#include "engine/tween/pool_id.hpp"

namespace engine {

template <class T>
class SlotPool {
public:
    PoolId add(T&& value) {
        std::uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
            slots_[index].value = std::move(value);
        } else {
            index = std::uint32_t(slots_.size());
            slots_.push_back(Slot{std::move(value)});
            // Release must not allocate, so the free list always has room for every slot.
            free_.reserve(slots_.size());
        }
        Slot& slot = slots_[index];
        slot.live = true;
        ++liveCount_;
        return {index, slot.generation};
    }

    T* find(PoolId id) {
        if (id.index >= slots_.size()) return nullptr;
        Slot& slot = slots_[id.index];
        return slot.live && slot.generation == id.generation ? &slot.value : nullptr;
    }

    void retire(PoolId id) {
        if (!find(id)) return;
        Slot& slot = slots_[id.index];
        slot.live = false;
        slot.retired = true;
        if (++slot.generation == 0) slot.generation = 1;
        --liveCount_;
    }

    // Frees a retired slot's storage for reuse; does nothing to any other slot.
    void release(std::uint32_t index) {
        Slot& slot = slots_[index];
        if (!slot.retired) return;
        slot.value = T{};
        slot.retired = false;
        free_.push_back(index);
    }

    std::uint32_t slotCount() const { return std::uint32_t(slots_.size()); }
    bool isRetired(std::uint32_t index) const { return slots_[index].retired; }
    // The id of a live slot, or an empty id.
    PoolId idAt(std::uint32_t index) const {
        const Slot& slot = slots_[index];
        return slot.live ? PoolId{index, slot.generation} : PoolId{};
    }
    std::size_t liveCount() const { return liveCount_; }

private:
    struct Slot {
        T value;
        std::uint32_t generation = 1;
        bool live = false;
        bool retired = false;
    };
    std::deque<Slot> slots_;
    std::vector<std::uint32_t> free_;
    std::size_t liveCount_ = 0;
};

}  // namespace engine
