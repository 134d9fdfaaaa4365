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
    skippedPasses_ = 0;
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    const Camera* camera = Camera::main(runtime_);
    const PixelRect view = screen.drawableViewport();
    const Vec2 drawable = screen.drawableSize();
    const bool viewFillsWindow = view.x <= 0 && view.y <= 0 && view.width >= drawable.x && view.height >= drawable.y;

    sorted_.clear();
    if (camera) {
        found_.clear();
        runtime_.findObjectsOfType(found_);
        for (std::size_t i = 0; i < found_.size(); ++i) {
            if (found_[i]->enabled()) sorted_.push_back({found_[i]->sortingOrder(), int(i), found_[i]});
        }
        std::sort(sorted_.begin(), sorted_.end(),
                  [](const Entry& a, const Entry& b) { return a.order != b.order ? a.order < b.order : a.index < b.index; });
    }
    DrawStats& stats = screen.drawStats();
    stats.beginFrame(double(drawable.x) * drawable.y);
    WorldView world{renderer, camera, view, camera ? view.height / (2 * camera->orthographicSize()) : 0, &stats};
    // Full-window passes are what a frame costs on a fill-bound GPU: the black of the bars and the
    // camera's colour are only painted where something could show through.
    const bool hidden = !sorted_.empty() && sorted_.front().renderer->coversViewOpaquely(world);
    if (!viewFillsWindow || !camera) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        stats.count(nullptr, stats.framePixels);
    } else {
        ++skippedPasses_;
    }
    if (!camera) return;

    const SDL_Rect clip{int(std::lround(view.x)), int(std::lround(view.y)), int(std::lround(view.width)),
                        int(std::lround(view.height))};
    SDL_RenderSetClipRect(renderer, &clip);
    if (!hidden) {
        const Color bg = camera->backgroundColor();
        SDL_SetRenderDrawColor(renderer, colorByte(bg.r), colorByte(bg.g), colorByte(bg.b), 255);
        SDL_RenderFillRect(renderer, &clip);
        stats.count(nullptr, double(view.width) * view.height);
    } else {
        ++skippedPasses_;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    for (const Entry& e : sorted_) {
        runtime_.isolate("drawing", [&] { e.renderer->draw(world); });
        ++drawn_;
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace engine
