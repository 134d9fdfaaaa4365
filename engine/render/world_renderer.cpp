#include "engine/render/world_renderer.hpp"

#include <SDL_render.h>

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/color_byte.hpp"
#include "engine/render/renderer2d.hpp"

namespace engine {

Vec2 WorldView::toPixels(Vec3 world) const { return camera->worldToPixels(world, pixels); }

void WorldRenderer::draw(SDL_Renderer* renderer, const Screen& screen) {
    drawn_ = 0;
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    const Camera* camera = Camera::main(runtime_);
    if (!camera) return;

    const PixelRect view = screen.drawableViewport();
    const SDL_Rect clip{int(std::lround(view.x)), int(std::lround(view.y)), int(std::lround(view.width)),
                        int(std::lround(view.height))};
    SDL_RenderSetClipRect(renderer, &clip);
    const Color bg = camera->backgroundColor();
    SDL_SetRenderDrawColor(renderer, colorByte(bg.r), colorByte(bg.g), colorByte(bg.b), 255);
    SDL_RenderFillRect(renderer, &clip);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);

    found_.clear();
    runtime_.findObjectsOfType(found_);
    sorted_.clear();
    for (std::size_t i = 0; i < found_.size(); ++i) {
        if (found_[i]->enabled()) sorted_.push_back({found_[i]->sortingOrder(), int(i), found_[i]});
    }
    std::sort(sorted_.begin(), sorted_.end(),
              [](const Entry& a, const Entry& b) { return a.order != b.order ? a.order < b.order : a.index < b.index; });

    WorldView world{renderer, camera, view, view.height / (2 * camera->orthographicSize())};
    for (const Entry& e : sorted_) {
        runtime_.isolate("drawing", [&] { e.renderer->draw(world); });
        ++drawn_;
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace engine
