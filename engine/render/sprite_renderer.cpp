#include "engine/render/sprite_renderer.hpp"

#include <SDL_render.h>

#include <cmath>

#include "engine/core/type_registry.hpp"
#include "engine/render/color_byte.hpp"

namespace engine {

void SpriteRenderer::Reflect(TypeBuilder<SpriteRenderer>& t) {
    t.field<&SpriteRenderer::sprite_>("sprite")
        .field<&SpriteRenderer::color_>("color")
        .field<&SpriteRenderer::flipX_>("flipX")
        .field<&SpriteRenderer::flipY_>("flipY")
        .field<&SpriteRenderer::sortingOrder_>("sortingOrder");
}

Vec2 SpriteRenderer::boundsExtents() const {
    if (!sprite_) return {};
    const Vec3 scale = transform().lossyScale();
    const Vec2 e = sprite_->extents();
    return {e.x * std::fabs(scale.x), e.y * std::fabs(scale.y)};
}

void SpriteRenderer::draw(const WorldView& view) {
    if (!sprite_ || color_.a <= 0) return;
    const Vec3 scale = transform().lossyScale();
    const Vec2 size = sprite_->size();
    const float width = std::fabs(size.x * scale.x) * view.pixelsPerUnit;
    const float height = std::fabs(size.y * scale.y) * view.pixelsPerUnit;
    if (width < 0.5f || height < 0.5f) return;
    const Vec2 at = view.toPixels(transform().position());
    // Off the view entirely, whatever the turn: nothing to draw.
    const float reach = width + height;
    if (at.x + reach < view.pixels.x || at.x - reach > view.pixels.x + view.pixels.width ||
        at.y + reach < view.pixels.y || at.y - reach > view.pixels.y + view.pixels.height) {
        return;
    }
    SDL_Texture* texture = sprite_->texture(view.renderer, int(std::lround(width)), int(std::lround(height)));
    if (!texture) return;

    const bool mirrorX = flipX_ != (scale.x < 0);
    const bool mirrorY = flipY_ != (scale.y < 0);
    // The pivot is measured from the bottom left of the art; a mirrored art mirrors its pivot too.
    const Vec2 pivot = sprite_->pivot();
    const float px = (mirrorX ? 1 - pivot.x : pivot.x) * width;
    const float py = (mirrorY ? pivot.y : 1 - pivot.y) * height;
    const SDL_FRect rect{at.x - px, at.y - py, width, height};
    const SDL_FPoint centre{px, py};
    const int flip = (mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0);

    SDL_SetTextureColorMod(texture, colorByte(color_.r), colorByte(color_.g), colorByte(color_.b));
    SDL_SetTextureAlphaMod(texture, colorByte(color_.a));
    // World angles turn counter-clockwise; the screen's y points down, so SDL's turn is the opposite.
    const double angle = -double(transform().eulerAngles().z);
    SDL_RenderCopyExF(view.renderer, texture, nullptr, &rect, angle, &centre, SDL_RendererFlip(flip));
}

}  // namespace engine
