#pragma once
// The screen edge a banner slides in from.

#include <cstdint>

#include "engine/core/enum_names.hpp"

namespace Notifications {

enum class SlidingSide : std::int32_t { Top = 0, Bottom = 1, Left = 2, Right = 3 };
inline constexpr engine::EnumName<SlidingSide> kSlidingSideNames[] = {
    {"Top", SlidingSide::Top}, {"Bottom", SlidingSide::Bottom}, {"Left", SlidingSide::Left}, {"Right", SlidingSide::Right}};

}  // namespace Notifications
