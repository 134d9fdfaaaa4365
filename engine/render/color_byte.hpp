#pragma once
// Colours as SDL draws them: each channel (0..1, clamped) as a 0..255 byte.

#include <SDL_pixels.h>
#include <SDL_stdinc.h>

#include <cmath>

#include "engine/core/math.hpp"

namespace engine {

inline Uint8 colorByte(float channel) { return Uint8(std::lround(clamp01(channel) * 255)); }

inline SDL_Color toSdlColor(Color c) { return {colorByte(c.r), colorByte(c.g), colorByte(c.b), colorByte(c.a)}; }

}  // namespace engine
