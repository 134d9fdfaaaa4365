#include "engine/render/sprite_renderer.hpp"

#include <SDL_render.h>

#include <algorithm>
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

std::optional<SpriteRenderer::Placement> SpriteRenderer::placement(const WorldView& view) const {
    if (!sprite_ || color_.a <= 0) return std::nullopt;
    const Vec3 scale = transform().lossyScale();
    const Vec2 size = sprite_->size();
    const float width = std::fabs(size.x * scale.x) * view.pixelsPerUnit;
    const float height = std::fabs(size.y * scale.y) * view.pixelsPerUnit;
    if (width < 0.5f || height < 0.5f) return std::nullopt;
    const Vec2 at = view.toPixels(transform().position());
    // Off the view entirely, whatever the turn: nothing to draw.
    const float reach = width + height;
    if (at.x + reach < view.pixels.x || at.x - reach > view.pixels.x + view.pixels.width ||
        at.y + reach < view.pixels.y || at.y - reach > view.pixels.y + view.pixels.height) {
        return std::nullopt;
    }
    const bool mirrorX = flipX_ != (scale.x < 0);
    const bool mirrorY = flipY_ != (scale.y < 0);
    // The pivot is measured from the bottom left of the art; a mirrored art mirrors its pivot too.
    const Vec2 pivot = sprite_->pivot();
    const float px = (mirrorX ? 1 - pivot.x : pivot.x) * width;
    const float py = (mirrorY ? pivot.y : 1 - pivot.y) * height;
    const int flip = (mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0);
    // World angles turn counter-clockwise; the screen's y points down, so SDL's turn is the opposite.
    const double angle = -double(transform().eulerAngles().z);
    return Placement{{at.x - px, at.y - py, width, height}, {px, py}, SDL_RendererFlip(flip), angle};
}

bool SpriteRenderer::coversViewOpaquely(const WorldView& view) const {
    if (!sprite_ || !sprite_->isOpaque() || color_.a < 1) return false;
    const std::optional<Placement> p = placement(view);
    if (!p || std::fmod(p->angle, 360.0) != 0) return false;
    return p->rect.x <= view.pixels.x && p->rect.y <= view.pixels.y &&
           p->rect.x + p->rect.w >= view.pixels.x + view.pixels.width &&
           p->rect.y + p->rect.h >= view.pixels.y + view.pixels.height;
}

void SpriteRenderer::draw(const WorldView& view) {
    const std::optional<Placement> p = placement(view);
    if (!p) return;
    SDL_Texture* texture = sprite_->texture(view.renderer, int(std::lround(p->rect.w)), int(std::lround(p->rect.h)));
    if (!texture) return;
    SDL_SetTextureColorMod(texture, colorByte(color_.r), colorByte(color_.g), colorByte(color_.b));
    SDL_SetTextureAlphaMod(texture, colorByte(color_.a));
    // Opaque art drawn as it is: blending would only cost time.
    const bool blend = !sprite_->isOpaque() || color_.a < 1;
    SDL_SetTextureBlendMode(texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_RenderCopyExF(view.renderer, texture, nullptr, &p->rect, p->angle, &p->centre, p->flip);
    if (view.stats) {
        // Only what lands inside the view costs anything: the rest is clipped away.
        const double w = std::min(p->rect.x + p->rect.w, view.pixels.x + view.pixels.width) - std::max(p->rect.x, view.pixels.x);
        const double h = std::min(p->rect.y + p->rect.h, view.pixels.y + view.pixels.height) - std::max(p->rect.y, view.pixels.y);
        view.stats->count(texture, w > 0 && h > 0 ? w * h : 0);
    }
}

}  // namespace engine
