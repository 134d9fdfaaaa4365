/*
 * Builds the easing name list by counting through the enumeration, while the rotation modes come
 * from a ready table.
 */
#include "engine/tween/tween_types.hpp"

#include <vector>

#include "engine/core/enum_names.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/tween/ease.hpp"
#include "engine/tween/rotate_mode.hpp"

namespace engine {

void registerTweenTypes(TypeRegistry& registry) {
    std::vector<EnumName<Ease>> eases;
    // Ease values must run from 0 without gaps for this cast.
    for (int e = 0; e < kEaseCount; ++e) eases.push_back({easeName(Ease(e)), Ease(e)});
    registry.enumeration<Ease>("Ease", eases);
    registry.enumeration<RotateMode>("RotateMode", kRotateModeNames);
}

}  // namespace engine
