/*
 * Fills a DrawList with the world from back to front, and runs the same renderers ahead of time
 * when asked to prepare. Both passes rebuild sorted_ and hand each renderer a WorldView with the
 * camera, the pixel rectangle and the scale to use. The front entry of sorted_ has two more roles:
 * it decides whether the background fill can be dropped, and it is drawn again in the side bars.
 * So the sort has to come before the first fill.
 */
#include "engine/render/world_renderer.hpp"

#include <SDL_render.h>

#include <algorithm>
#include <cmath>

#include "engine/core/enabled_components.hpp"
#include "engine/core/runtime.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/color_byte.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/renderer2d.hpp"

namespace engine {

Vec2 WorldView::toPixels(Vec3 world) const { return camera->worldToPixels(world, pixels); }

WorldView WorldRenderer::viewOf(DrawList* list, const Camera* camera, const PixelRect& view, DrawStats* stats) {
    // The scale is the view's height over the visible world height, twice orthographicSize: 720
    // pixels at size 5 give 720 / 10 = 72 pixels per unit. Without a camera it is 0.
    return {list, camera, view, camera ? view.height / (2 * camera->orthographicSize()) : 0, stats};
}

void WorldRenderer::sortRenderers() {
    sorted_.clear();
    const auto enabled = EnabledComponents<Renderer2D>::of(runtime_);
    for (std::size_t i = 0; i < enabled.size(); ++i) sorted_.push_back({enabled[i]->sortingOrder(), int(i), enabled[i]});
    // std::sort may reorder equal elements, so the index settles ties and renderers of one order
    // keep their sequence from frame to frame.
    std::sort(sorted_.begin(), sorted_.end(),
              [](const Entry& a, const Entry& b) { return a.order != b.order ? a.order < b.order : a.index < b.index; });
}

void WorldRenderer::prepare(const Screen& screen) {
    const Camera* camera = Camera::main(runtime_);
    if (!camera) return;
    sortRenderers();
    const WorldView world = viewOf(nullptr, camera, screen.drawableViewport(), nullptr);
    for (const Entry& e : sorted_) runtime_.isolate("preparing", [&] { e.renderer->prepare(world); });
}

void WorldRenderer::draw(DrawList& list, const Screen& screen) {
    drawn_ = 0;
    skippedPasses_ = 0;
    list.setClip(nullptr);
    const Camera* camera = Camera::main(runtime_);
    const PixelRect view = screen.drawableViewport();
    const Vec2 drawable = screen.drawableSize();
    const bool viewFillsWindow = view.x <= 0 && view.y <= 0 && view.width >= drawable.x && view.height >= drawable.y;

    // Without a camera the list stays empty, which also keeps `hidden` false below, so no renderer
    // is asked about a view that has no camera.
    sorted_.clear();
    if (camera) sortRenderers();
    DrawStats& stats = screen.drawStats();
    stats.beginFrame(double(drawable.x) * drawable.y);
    const WorldView world = viewOf(&list, camera, view, &stats);
    // Full-window passes are what a frame costs on a fill-bound GPU: the black of the bars and the
    // camera's colour are only painted where something could show through.
    const bool hidden = !sorted_.empty() && sorted_.front().renderer->coversViewOpaquely(world);
    if (!viewFillsWindow || !camera) {
        list.clear({0, 0, 0, 255});
        stats.count(nullptr, stats.framePixels);
    } else {
        ++skippedPasses_;
    }
    if (!camera) return;
    if (!viewFillsWindow) drawBarBackdrop(world, drawable, screen.viewShape().barBackdropShade);

    const SDL_Rect clip{int(std::lround(view.x)), int(std::lround(view.y)), int(std::lround(view.width)),
                        int(std::lround(view.height))};
    // Replaces the clip the last bar left behind, which would otherwise cut the view away.
    list.setClip(&clip);
    if (!hidden) {
        const SDL_FRect area{float(clip.x), float(clip.y), float(clip.w), float(clip.h)};
        list.fill(area, toSdlColor(camera->backgroundColor().withAlpha(1)), SDL_BLENDMODE_NONE);
        stats.count(nullptr, double(view.width) * view.height);
    } else {
        ++skippedPasses_;
    }
    for (const Entry& e : sorted_) {
        runtime_.isolate("drawing", [&] { e.renderer->draw(world); });
        ++drawn_;
    }
    list.setClip(nullptr);
}

// Bars beside a narrow view show the backdrop blown up to cover them and darkened, so the window
// reads as the game's own water around the view rather than a hole.
void WorldRenderer::drawBarBackdrop(const WorldView& world, Vec2 drawable, float shade) {
    const PixelRect& view = world.pixels;
    // A negative shade turns the backdrop off. Bars that lie only above and below the view (view.x
    // under 1) stay black.
    if (shade < 0 || sorted_.empty() || view.x < 1) return;
    const float barWidth = view.x;
    // The copy grows only when a bar is wider than the view: an 800 pixel bar beside a 400 pixel
    // view gives 2, while a 200 pixel bar gives 1 and shows a cropped middle strip. pixelsPerUnit
    // takes the same factor below, so the art keeps its proportions.
    const float grow = std::max(1.0f, barWidth / view.width);
    for (const float left : {0.0f, view.x + view.width}) {
        const SDL_Rect clip{int(std::lround(left)), 0, int(std::lround(barWidth)), int(std::lround(drawable.y))};
        world.list->setClip(&clip);
        WorldView bar = world;
        bar.pixels = {left + (barWidth - view.width * grow) * 0.5f, view.y + view.height * (1 - grow) * 0.5f,
                      view.width * grow, view.height * grow};
        bar.pixelsPerUnit = world.pixelsPerUnit * grow;
        runtime_.isolate("drawing", [&] { sorted_.front().renderer->draw(bar); });
        const SDL_FRect area{float(clip.x), float(clip.y), float(clip.w), float(clip.h)};
        world.list->fill(area, {0, 0, 0, colorByte(std::min(shade, 1.0f))}, SDL_BLENDMODE_BLEND);
        if (world.stats) world.stats->count(nullptr, double(barWidth) * drawable.y);
    }
}

}  // namespace engine
