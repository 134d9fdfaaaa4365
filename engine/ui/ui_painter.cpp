#include "engine/ui/ui_painter.hpp"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

SDL_Color toSdl(Color c) {
    auto channel = [](float v) { return static_cast<Uint8>(std::lround(clamp01(v) * 255.0f)); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

}  // namespace

UiPainter::UiPainter(SDL_Renderer* renderer, UiTextureStore& textures, float screenHeight)
    : renderer_(renderer), textures_(textures), screenHeight_(screenHeight) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void UiPainter::fill(const Affine2& toCanvas, const Rect& rect, Color color) { drawTexture(nullptr, toCanvas, rect, color); }

void UiPainter::drawTexture(SDL_Texture* texture, const Affine2& toCanvas, const Rect& rect, Color color) {
    drawSliced(texture, {1, 1}, {}, 0, toCanvas, rect, color);
}

void UiPainter::drawPixelTexture(SDL_Texture* texture, int width, int height, const Affine2& toCanvas, Vec2 topLeft,
                                 Color color) {
    const float s = scaleFactor_;
    const Rect rect{topLeft.x, topLeft.y - height / s, width / s, height / s};
    const bool upright = toCanvas.xAxis.y == 0 && toCanvas.yAxis.x == 0 &&
                         std::fabs(toCanvas.xAxis.x - s) < 1e-4f * s && std::fabs(toCanvas.yAxis.y - s) < 1e-4f * s;
    if (!upright) {
        drawTexture(texture, toCanvas, rect, color);
        return;
    }
    const Vec2 corner = toCanvas.apply(topLeft);
    const Vec2 snapped{std::round(corner.x), std::round(corner.y)};
    const Affine2 pixels{{1, 0}, {0, 1}, snapped};
    drawTexture(texture, pixels, {0, -float(height), float(width), float(height)}, color);
}

void UiPainter::drawSliced(SDL_Texture* texture, Vec2 textureSize, SliceBorder border, float borderScale,
                           const Affine2& toCanvas, const Rect& rect, Color color) {
    // Column and row edges in local units and in texture coordinates.
    float left = border.left * borderScale, right = border.right * borderScale;
    float bottom = border.bottom * borderScale, top = border.top * borderScale;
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
    const std::array<float, 4> xs{rect.x, rect.x + left, rect.x + rect.width - right, rect.x + rect.width};
    const std::array<float, 4> ys{rect.y, rect.y + bottom, rect.y + rect.height - top, rect.y + rect.height};
    const std::array<float, 4> us{0, border.left / textureSize.x, 1 - border.right / textureSize.x, 1};
    // Texture rows run top down; local y runs bottom up.
    const std::array<float, 4> vs{1, 1 - border.bottom / textureSize.y, border.top / textureSize.y, 0};
    const SDL_Color c = toSdl(color);
    std::array<SDL_Vertex, 16> vertices{};
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            const Vec2 p = toCanvas.apply({xs[col], ys[row]});
            vertices[row * 4 + col] = {{p.x, screenHeight_ - p.y}, c, {us[col], vs[row]}};
        }
    }
    std::array<int, 54> indices{};
    int n = 0;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const int a = row * 4 + col, b = a + 1, d = a + 4, e = d + 1;
            for (int i : {a, b, e, a, e, d}) indices[n++] = i;
        }
    }
    SDL_RenderGeometry(renderer_, texture, vertices.data(), int(vertices.size()), indices.data(), n);
}

}  // namespace engine
