#pragma once
// How a rotation tween reads its target, which is Euler angles in degrees.

#include <cstdint>

#include "engine/core/enum_names.hpp"

namespace engine {

enum class RotateMode : std::uint8_t {
    Fast,           // to the target angles the shortest way per axis, never more than half a turn
    FastBeyond360,  // to the target angles as written: from 0 to 720 is two full turns
    WorldAxisAdd,   // turns by the given angles about the fixed axes the rotation is expressed in
                    // (the world's, for a world rotation), on top of the start rotation
    LocalAxisAdd,   // turns by the given angles about the object's own (turning) axes
};
inline constexpr EnumName<RotateMode> kRotateModeNames[] = {{"Fast", RotateMode::Fast},
                                                            {"FastBeyond360", RotateMode::FastBeyond360},
                                                            {"WorldAxisAdd", RotateMode::WorldAxisAdd},
                                                            {"LocalAxisAdd", RotateMode::LocalAxisAdd}};

}  // namespace engine
