#pragma once
#include <cstdint>

namespace engine {

// A set of layers (0 to 31), one bit each.
struct LayerMask {
    std::uint32_t bits = 0;
    constexpr bool contains(int layer) const { return layer >= 0 && layer < 32 && ((bits >> layer) & 1u); }
    constexpr bool operator==(const LayerMask&) const = default;
    static constexpr LayerMask of(int layer) { return {layer >= 0 && layer < 32 ? 1u << layer : 0u}; }
};

}  // namespace engine
