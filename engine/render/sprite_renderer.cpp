#include "engine/render/sprite_renderer.hpp"

#include <SDL_render.h>

#include <algorithm>
#include <cmath>

#include "engine/core/type_builder.hpp"
#include "engine/render/color_byte.hpp"
#include "engine/render/draw_list.hpp"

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
    // Whole pixels, the size the art is rasterised at: a copy one texel to a pixel is the
    // renderers' fastest (a software renderer allocates for any scaled copy).
    const float width = std::round(std::fabs(size.x * scale.x) * view.pixelsPerUnit);
    const float height = std::round(std::fabs(size.y * scale.y) * view.pixelsPerUnit);
    if (width < 1 || height < 1) return std::nullopt;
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

// The raster's size in whole pixels: what draw() asks for, and prepare() ahead of it.
SDL_Point SpriteRenderer::rasterSize(const Placement& p) { return {int(p.rect.w), int(p.rect.h)}; }

void SpriteRenderer::prepare(const WorldView& view) {
    if (const std::optional<Placement> p = placement(view)) sprite_->prepare(rasterSize(*p).x, rasterSize(*p).y);
}

void SpriteRenderer::draw(const WorldView& view) {
    std::optional<Placement> p = placement(view);
    if (!p) return;
    DrawList& list = *view.list;
    // A turned sprite is two triangles, mirrored by their texture coordinates: renderers turn a
    // copy on a slower path (in software, one that allocates). An upright one is a copy, mirrored
    // by the renderer or, where that is slow, in the raster.
    const bool upright = std::fmod(p->angle, 360.0) == 0;
    const SDL_RendererFlip rasterFlip = upright && !list.mirrorsCopiesCheaply() ? p->flip : SDL_FLIP_NONE;
    SDL_Texture* texture = sprite_->texture(list, rasterSize(*p).x, rasterSize(*p).y, rasterFlip);
    if (!texture) return;
    // Vector art keeps its shape as it is rasterised, so a side may come out a pixel short of the
    // size asked: drawn at its own size around the pivot, it stays sharp instead of stretched by a
    // pixel and smoothed.
    if (int w = 0, h = 0; sprite_->isVector() && SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) == 0 &&
                          std::abs(float(w) - p->rect.w) <= 1 && std::abs(float(h) - p->rect.h) <= 1) {
        const SDL_FPoint pivot{p->rect.x + p->centre.x, p->rect.y + p->centre.y};
        p->centre = {p->centre.x * float(w) / p->rect.w, p->centre.y * float(h) / p->rect.h};
        p->rect = {pivot.x - p->centre.x, pivot.y - p->centre.y, float(w), float(h)};
    }
    // Opaque art drawn as it is: blending would only cost time.
    const SDL_BlendMode blend = !sprite_->isOpaque() || color_.a < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
    // Its opaque middle (a pillar's shaft) hides what lies beneath: the backdrop is not drawn there.
    const SDL_Rect core = sprite_->opaqueCore(texture);
    if (upright) {
        list.copy(texture, p->rect, toSdlColor(color_), blend, SDL_RendererFlip(p->flip & ~rasterFlip),
                  SDL_RectEmpty(&core) ? nullptr : &core);
    } else {
        drawTurned(list, texture, *p, blend);
    }
    if (view.stats) {
        // Only what lands inside the view costs anything: the rest is clipped away.
        const double w = std::min(p->rect.x + p->rect.w, view.pixels.x + view.pixels.width) - std::max(p->rect.x, view.pixels.x);
        const double h = std::min(p->rect.y + p->rect.h, view.pixels.y + view.pixels.height) - std::max(p->rect.y, view.pixels.y);
        view.stats->count(texture, w > 0 && h > 0 ? w * h : 0);
    }
}

void SpriteRenderer::drawTurned(DrawList& list, SDL_Texture* texture, const Placement& p, SDL_BlendMode blend) const {
    const double radians = p.angle * 3.14159265358979323846 / 180;
    const float c = float(std::cos(radians)), s = float(std::sin(radians));
    const SDL_FPoint pivot{p.rect.x + p.centre.x, p.rect.y + p.centre.y};
    // Geometry takes its tint from the vertices, not from the texture.
    const SDL_Color tint = toSdlColor(color_);
    const float xs[4] = {0, p.rect.w, p.rect.w, 0}, ys[4] = {0, 0, p.rect.h, p.rect.h};
    const bool mirrorX = (p.flip & SDL_FLIP_HORIZONTAL) != 0, mirrorY = (p.flip & SDL_FLIP_VERTICAL) != 0;
    const float left = mirrorX ? 1 : 0, top = mirrorY ? 1 : 0;
    const float us[4] = {left, 1 - left, 1 - left, left}, vs[4] = {top, top, 1 - top, 1 - top};
    SDL_Vertex corners[4];
    for (int i = 0; i < 4; ++i) {
        const float x = xs[i] - p.centre.x, y = ys[i] - p.centre.y;
        // Clockwise on a screen whose y points down.
        corners[i] = {{pivot.x + x * c - y * s, pivot.y + x * s + y * c}, tint, {us[i], vs[i]}};
    }
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    list.geometry(texture, corners, 4, kQuad, 6, blend);
}

}  // namespace engine
