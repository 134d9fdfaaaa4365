/*
 * Fills the type registry with name and value pairs, building the easings in a loop and listing
 * the rotation modes by hand.
 */
#include "engine/tween/tween_types.hpp"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/type_registry.hpp"
#include "engine/tween/ease.hpp"
#include "engine/tween/rotate_mode.hpp"

namespace engine {

void registerTweenTypes(TypeRegistry& registry) {
    std::vector<std::pair<std::string, Ease>> eases;
    // The cast relies on the easings being numbered from 0 without gaps up to kEaseCount - 1.
    for (int e = 0; e < kEaseCount; ++e) eases.emplace_back(easeName(Ease(e)), Ease(e));
    registry.enumeration<Ease>("Ease", std::move(eases));
    registry.enumeration<RotateMode>("RotateMode", {{"Fast", RotateMode::Fast},
                                                    {"FastBeyond360", RotateMode::FastBeyond360},
                                                    {"WorldAxisAdd", RotateMode::WorldAxisAdd},
                                                    {"LocalAxisAdd", RotateMode::LocalAxisAdd}});
}

}  // namespace engine
