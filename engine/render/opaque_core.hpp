#pragma once
// The largest rectangle of a surface's pixels that all have full alpha (read through the surface's
// own format): where a copy of it hides whatever lies beneath, however it blends.

#include <SDL_rect.h>

struct SDL_Surface;

namespace engine {

// Empty when no pixel is opaque or the surface cannot be read.
SDL_Rect opaqueCore(SDL_Surface* surface);

}  // namespace engine
