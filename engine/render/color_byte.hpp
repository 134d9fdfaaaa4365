#pragma once
// A colour channel (0..1, clamped) as the 0..255 byte SDL draws with.

#include <SDL_stdinc.h>

#include <cmath>

#include "engine/core/math.hpp"

namespace engine {

inline Uint8 colorByte(float channel) { return Uint8(std::lround(clamp01(channel) * 255)); }

}  // namespace engine
