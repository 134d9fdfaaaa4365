#pragma once
// The screen edge a banner slides in from.

#include <cstdint>

namespace Notifications {

enum class SlidingSide : std::int32_t { Top = 0, Bottom = 1, Left = 2, Right = 3 };

}  // namespace Notifications
