#pragma once
// Mirrors a surface's pixels in place, so a mirrored sprite is drawn as a plain copy: renderers
// take a slower path (and, in software, allocate) for every mirrored or turned draw.

#include <SDL_render.h>

namespace engine {

// False when the surface cannot be locked.
bool flipSurface(SDL_Surface* surface, SDL_RendererFlip flip);

}  // namespace engine
