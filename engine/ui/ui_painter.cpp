/*
 * Turns rectangles in an element's local units into draw-list calls in drawable pixels. Each
 * corner goes through the element's transform, then the viewport, then the pixel density. Upright
 * rectangles become a plain fill or copy; other transforms and sliced textures share a path that
 * sends a 4 × 4 grid of points as triangles. Draws also report the area they cover inside the view
 * when statistics are wanted. The canvas's scale factor must be set before pixel-exact textures
 * are drawn, since their transform is compared with it.
 */
#include "engine/ui/ui_painter.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/render/color_byte.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/draw_stats.hpp"
#include "engine/render/material.hpp"

namespace engine {

UiPainter::UiPainter(DrawList& list, UiTextureStore& textures, UiViewport viewport, DrawStats* stats)
    : list_(list), textures_(textures), viewport_(viewport), stats_(stats) {}

SDL_Renderer* UiPainter::renderer() const { return list_.renderer(); }

void UiPainter::fill(const Affine2& toCanvas, const Rect& rect, Color color) { drawTexture(nullptr, toCanvas, rect, color); }

void UiPainter::drawTexture(SDL_Texture* texture, const Affine2& toCanvas, const Rect& rect, Color color) {
    // Upright rectangles take the renderers' fast paths (a blit or a fill instead of triangles).
    if (toCanvas.xAxis.y == 0 && toCanvas.yAxis.x == 0 && toCanvas.xAxis.x > 0 && toCanvas.yAxis.y > 0) {
        // Local y runs up and drawable y runs down, so the rectangle's top-left corner becomes the
        // origin of the area.
        const Vec2 a = toDrawable(toCanvas.apply({rect.x, rect.y + rect.height}));
        const Vec2 b = toDrawable(toCanvas.apply({rect.x + rect.width, rect.y}));
        const SDL_FRect area{a.x, a.y, b.x - a.x, b.y - a.y};
        const SDL_Color c = toSdlColor(color);
        if (!texture) list_.fill(area, c, SDL_BLENDMODE_BLEND);
        else list_.copy(texture, area, c, SDL_BLENDMODE_BLEND);
        count(texture, {area.x, area.y}, {area.x + area.w, area.y + area.h}, double(area.w) * area.h);
        return;
    }
    // Without a border the outer rows and columns of the grid collapse and submit() leaves them
    // out, so one quad with the whole texture remains. The size {1, 1} only keeps the divisions by
    // it valid.
    drawSliced(texture, {1, 1}, {}, 0, toCanvas, rect, color);
}

PixelRect UiPainter::bounds(const Affine2& toCanvas, const Rect& rect) const {
    Vec2 low = toDrawable(toCanvas.apply(rect.min())), high = low;
    // All four corners are needed, as a turn can make any of them the outermost.
    for (const Vec2 corner : {Vec2{rect.x, rect.y + rect.height}, rect.max(), Vec2{rect.x + rect.width, rect.y}}) {
        const Vec2 p = toDrawable(toCanvas.apply(corner));
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void UiPainter::drawMaterial(const Material& material, const Affine2& toCanvas, const Rect& rect, Color color) {
    const PixelRect area = bounds(toCanvas, rect);
    count(nullptr, {area.x, area.y}, {area.x + area.width, area.y + area.height}, double(area.width) * area.height);
    material.draw(list_, area, color);
}

void UiPainter::clipTo(const Affine2& toCanvas, const Rect& rect) {
    const PixelRect b = bounds(toCanvas, rect);
    const float d = viewport_.density;
    const PixelRect& v = viewport_.view;
    const float left = std::max(b.x, v.x * d), top = std::max(b.y, v.y * d);
    const float right = std::min(b.x + b.width, (v.x + v.width) * d), bottom = std::min(b.y + b.height, (v.y + v.height) * d);
    // When the rectangle lies outside the view, right - left or bottom - top is negative, so the
    // size is held at zero.
    const SDL_Rect clip{int(std::lround(left)), int(std::lround(top)), std::max(0, int(std::lround(right - left))),
                        std::max(0, int(std::lround(bottom - top)))};
    list_.setClip(&clip);
}

void UiPainter::clipToView() {
    const PixelRect& v = viewport_.view;
    const float d = viewport_.density;
    const SDL_Rect clip{int(std::lround(v.x * d)), int(std::lround(v.y * d)), int(std::lround(v.width * d)),
                        int(std::lround(v.height * d))};
    list_.setClip(&clip);
}

void UiPainter::drawPixelTexture(SDL_Texture* texture, int width, int height, const Affine2& toCanvas, Vec2 topLeft,
                                 Color color) {
    const float s = scaleFactor_;
    // The transform already contains the scale factor, so an unscaled element has axes of length
    // s, not 1. The tolerance grows with s: at a scale of 2 it is 0.0002.
    const bool upright = toCanvas.xAxis.y == 0 && toCanvas.yAxis.x == 0 && std::fabs(toCanvas.xAxis.x - s) < 1e-4f * s &&
                         std::fabs(toCanvas.yAxis.y - s) < 1e-4f * s;
    if (!upright) {
        // Back to local units, so that the transform can turn and scale it: 120 pixels at 3 per
        // unit are 40 units. Local y runs up, so the rectangle's origin lies one height below
        // `topLeft`.
        const float ppu = pixelsPerUnit();
        drawTexture(texture, toCanvas, {topLeft.x, topLeft.y - float(height) / ppu, float(width) / ppu, float(height) / ppu},
                    color);
        return;
    }
    // Whole drawable pixels, one texel each.
    const Vec2 corner = toDrawable(toCanvas.apply(topLeft));
    // Only the corner is rounded; the size stays the texture's own, so the copy does not stretch
    // it.
    const SDL_FRect area{std::round(corner.x), std::round(corner.y), float(width), float(height)};
    list_.copy(texture, area, toSdlColor(color), SDL_BLENDMODE_BLEND);
    count(texture, {area.x, area.y}, {area.x + area.w, area.y + area.h}, double(area.w) * area.h);
}

void UiPainter::drawSliced(SDL_Texture* texture, Vec2 textureSize, SliceBorder border, float borderScale,
                           const Affine2& toCanvas, const Rect& rect, Color color) {
    float left = border.left * borderScale, right = border.right * borderScale;
    float bottom = border.bottom * borderScale, top = border.top * borderScale;
    // Both sides shrink by the same factor: borders of 20 and 20 in a width of 30 become 15 each,
    // and the centre gets no width. The texture coordinates below still use the full border, so
    // the whole corner is squeezed in rather than cut.
    if (left + right > rect.width && left + right > 0) {
        const float k = rect.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > rect.height && bottom + top > 0) {
        const float k = rect.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[4] = {rect.x, rect.x + left, rect.x + rect.width - right, rect.x + rect.width};
    const float ys[4] = {rect.y, rect.y + bottom, rect.y + rect.height - top, rect.y + rect.height};
    // Taken from the unscaled border, in texels: 16 of a texture 64 wide ends at 0.25. The texture
    // size must not be zero.
    const float us[4] = {0, border.left / textureSize.x, 1 - border.right / textureSize.x, 1};
    // Texture rows run top down; local y runs bottom up.
    const float vs[4] = {1, 1 - border.bottom / textureSize.y, border.top / textureSize.y, 0};
    Vec2 points[16];
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) points[row * 4 + col] = toDrawable(toCanvas.apply({xs[col], ys[row]}));
    }
    submit(texture, points, us, vs, color);
}

namespace {
// The area of the quadrilateral the outer corners of a 4 × 4 grid span (shoelace formula).
double gridArea(const Vec2 (&p)[16]) {
    // This order walks round the outline, which the formula needs. The sign of the sum depends on
    // the direction of the walk, which a mirroring transform reverses, so it is dropped at the
    // end.
    const Vec2 corners[4] = {p[0], p[3], p[15], p[12]};
    double twice = 0;
    for (int i = 0; i < 4; ++i) {
        const Vec2 a = corners[i], b = corners[(i + 1) % 4];
        twice += double(a.x) * b.y - double(b.x) * a.y;
    }
    return std::fabs(twice) / 2;
}
}  // namespace

void UiPainter::submit(SDL_Texture* texture, const Vec2 (&points)[16], const float (&us)[4], const float (&vs)[4],
                       Color color) {
    const SDL_Color c = toSdlColor(color);
    SDL_Vertex vertices[16];
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            const Vec2 p = points[row * 4 + col];
            vertices[row * 4 + col] = {{p.x, p.y}, c, {us[col], vs[row]}};
        }
    }
    int indices[54];
    int n = 0;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const int a = row * 4 + col, b = a + 1, d = a + 4, e = d + 1;
            // Quads of zero size (no border) add nothing to draw.
            if (points[a].x == points[b].x && points[a].y == points[b].y) continue;
            if (points[a].x == points[d].x && points[a].y == points[d].y) continue;
            for (int i : {a, b, e, a, e, d}) indices[n++] = i;
        }
    }
    // A rectangle without width or height leaves no quad, and is neither drawn nor counted.
    if (n == 0) return;
    list_.geometry(texture, vertices, 16, indices, n);
    Vec2 low = points[0], high = points[0];
    for (const Vec2 p : points) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    count(texture, low, high, gridArea(points));
}

void UiPainter::count(SDL_Texture* texture, Vec2 low, Vec2 high, double area) const {
    if (!stats_) return;
    // Only what lands inside the view costs anything: the clip cuts the rest (elements waiting
    // beyond the edge). Shapes that are not upright count by the share of their bounds inside.
    const PixelRect& v = viewport_.view;
    const float d = viewport_.density;
    const double w = std::min(high.x, (v.x + v.width) * d) - std::max(low.x, v.x * d);
    const double h = std::min(high.y, (v.y + v.height) * d) - std::max(low.y, v.y * d);
    const double bounds = double(high.x - low.x) * double(high.y - low.y);
    // A 100 × 50 rectangle half beyond the side has w = 50 and h = 50, so 5000 * (2500 / 5000) =
    // 2500 pixels count. A draw wholly outside is still reported, with an area of 0, and the test
    // on `bounds` avoids a division by zero.
    stats_->count(texture, w > 0 && h > 0 && bounds > 0 ? area * (w * h / bounds) : 0);
}

}  // namespace engine
