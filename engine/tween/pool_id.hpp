#pragma once
// A generation-checked id into a slot pool: it reads as dead once its slot is freed, even after
// the slot is reused.

#include <cstdint>

namespace engine {

struct PoolId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 never names a live slot: a default id is empty

    explicit operator bool() const { return generation != 0; }
    bool operator==(const PoolId&) const = default;
};

}  // namespace engine
