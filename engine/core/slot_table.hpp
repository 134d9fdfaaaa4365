#pragma once
// Generation-checked slots: the one scheme behind object handles, routine handles, tweens and
// interface textures.
//
// An id names a slot and the generation the slot had when the id was handed out. Retiring the slot
// kills every id to it at once; its index becomes reusable only when it is released (a record may
// keep its storage while code still runs inside it). A slot whose generation reached the last value
// is never reused, so an id, once dead, never reads alive again, however often slots are reused.
// Main thread only.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <limits>
#include <utility>
#include <vector>

namespace engine {

struct SlotId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 never names a live slot: a default id is empty

    explicit operator bool() const { return generation != 0; }
    constexpr bool operator==(const SlotId&) const = default;
};

// The ids alone, for owners that keep the values themselves (scene objects and components).
class SlotIds {
public:
    static constexpr std::uint32_t kLastGeneration = std::numeric_limits<std::uint32_t>::max();

    // `lastGeneration` below the default is for tests of what happens when a slot is spent.
    explicit SlotIds(std::uint32_t lastGeneration = kLastGeneration) : lastGeneration_(lastGeneration) {}

    SlotId add() {
        std::uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = std::uint32_t(slots_.size());
            slots_.push_back({});
            // Release must not allocate, so the free list always has room for every slot.
            free_.reserve(slots_.size());
        }
        Slot& slot = slots_[index];
        slot.live = true;
        ++liveCount_;
        return {index, slot.generation};
    }

    bool contains(SlotId id) const {
        return id.index < slots_.size() && slots_[id.index].live && slots_[id.index].generation == id.generation;
    }

    // Kills every id to the slot; its index is not reused before release().
    void retire(SlotId id) {
        if (!contains(id)) return;
        Slot& slot = slots_[id.index];
        slot.live = false;
        slot.retired = true;
        --liveCount_;
        if (slot.generation == lastGeneration_) slot.spent = true;
        else ++slot.generation;
    }

    // Makes a retired slot's index reusable, unless the slot is spent; does nothing to any other slot.
    void release(std::uint32_t index) {
        Slot& slot = slots_[index];
        if (!slot.retired) return;
        slot.retired = false;
        if (!slot.spent) free_.push_back(index);
    }

    void remove(SlotId id) {
        if (!contains(id)) return;
        retire(id);
        release(id.index);
    }

    std::uint32_t slotCount() const { return std::uint32_t(slots_.size()); }
    bool isRetired(std::uint32_t index) const { return slots_[index].retired; }
    // The id of a live slot, or an empty id.
    SlotId idAt(std::uint32_t index) const {
        const Slot& slot = slots_[index];
        return slot.live ? SlotId{index, slot.generation} : SlotId{};
    }
    std::size_t liveCount() const { return liveCount_; }

private:
    struct Slot {
        std::uint32_t generation = 1;
        bool live = false;
        bool retired = false;
        bool spent = false;  // its last generation is used up: never handed out again
    };
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
    std::size_t liveCount_ = 0;
    std::uint32_t lastGeneration_;
};

// Ids with a value in each slot. Values live in a deque, so a record keeps its address while
// others are added (a callback running inside one may add more).
template <class T>
class SlotTable {
public:
    explicit SlotTable(std::uint32_t lastGeneration = SlotIds::kLastGeneration) : ids_(lastGeneration) {}

    SlotId add(T&& value) {
        const SlotId id = ids_.add();
        if (id.index == values_.size()) values_.push_back(std::move(value));
        else values_[id.index] = std::move(value);
        return id;
    }

    T* find(SlotId id) { return ids_.contains(id) ? &values_[id.index] : nullptr; }
    const T* find(SlotId id) const { return ids_.contains(id) ? &values_[id.index] : nullptr; }
    // The storage of a slot whatever its state, for code running inside a retired record.
    T& at(std::uint32_t index) { return values_[index]; }
    const T& at(std::uint32_t index) const { return values_[index]; }

    void retire(SlotId id) { ids_.retire(id); }
    // Resets a retired slot's value and makes the slot reusable.
    void release(std::uint32_t index) {
        if (!ids_.isRetired(index)) return;
        values_[index] = T{};
        ids_.release(index);
    }
    void remove(SlotId id) {
        if (!find(id)) return;
        retire(id);
        release(id.index);
    }

    std::uint32_t slotCount() const { return ids_.slotCount(); }
    bool isRetired(std::uint32_t index) const { return ids_.isRetired(index); }
    SlotId idAt(std::uint32_t index) const { return ids_.idAt(index); }
    std::size_t liveCount() const { return ids_.liveCount(); }

private:
    SlotIds ids_;
    std::deque<T> values_;
};

}  // namespace engine
