/*
 * Linear searches of the value table: among duplicates the first listed wins, and the pointer
 * returned points into `values` itself.
 */
#include "engine/core/enum_info.hpp"

namespace engine {

const std::pair<std::string, int>* EnumInfo::byName(std::string_view n) const {
    for (const auto& v : values) {
        if (v.first == n) return &v;
    }
    return nullptr;
}

const std::pair<std::string, int>* EnumInfo::byValue(int value) const {
    for (const auto& v : values) {
        if (v.second == value) return &v;
    }
    return nullptr;
}

}  // namespace engine
