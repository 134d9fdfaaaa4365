/*
 * Keeps the enabled canvases, lays them out, finds the graphic under the pointer and draws the
 * result. One hook handles the pointer and another the drawing, and each first brings the layout
 * up to date, so both work on current positions. Adding or removing a canvas notes a change, which
 * makes the next check lay out again. A pass is skipped while the change counter and the viewport
 * are as the last pass left them.
 */
#include "engine/ui/ui_system.hpp"

#include <SDL_render.h>

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/ui_painter.hpp"

namespace engine {

UiSystem::UiSystem(Runtime& runtime) : runtime_(runtime), events_(runtime) {
    canvases_.reserve(16);
    ordered_.reserve(16);
    hits_.reserve(64);
    service_ = runtime_.provide<UiSystem>(this);
    // Canvases enabled before the system existed.
    std::vector<Canvas*> existing;
    runtime_.findObjectsOfType(existing);
    for (Canvas* c : existing) {
        if (c->enabled()) addCanvas(*c);
    }
    pointerHook_ = runtime_.addHook(Phase::PlatformEvents, hook_order::kInterfacePointer, "interface pointer", [this] { processPointer(); });
    drawHook_ = runtime_.addHook(Phase::Draw, hook_order::kDrawInterface, "interface drawing", [this] {
        layoutIfChanged();
        draw();
    });
}

void UiSystem::addCanvas(Canvas& canvas) {
    const Ref<Canvas> ref(canvas);
    // A canvas added twice is kept once; a second entry would be laid out and drawn again.
    if (std::find(canvases_.begin(), canvases_.end(), ref) == canvases_.end()) canvases_.push_back(ref);
    runtime_.noteWatchedChange();
}

void UiSystem::removeCanvas(Canvas& canvas) {
    std::erase(canvases_, Ref<Canvas>(canvas));
    runtime_.noteWatchedChange();
}

void UiSystem::layoutIfChanged() {
    if (laidOut_ && runtime_.watchedChanges() == laidOutAtChange_ && UiViewport::of(runtime_) == laidOutViewport_) return;
    layout();
}

void UiSystem::layout() {
    // Dead references go first, because the loop below dereferences each one.
    std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
    ordered_.clear();
    for (const Ref<Canvas>& c : canvases_) {
        if (c->isActiveAndEnabled()) ordered_.push_back(c.get());
    }
    // Stable by hand (std::stable_sort may allocate): equal orders keep the order of enabling.
    for (std::size_t i = 1; i < ordered_.size(); ++i) {
        // The strict comparison never swaps equals: orders 1, 0, 1 become 0, 1, 1 with the two 1s
        // still in their first order.
        for (std::size_t j = i; j > 0 && ordered_[j - 1]->sortingOrder() > ordered_[j]->sortingOrder(); --j) {
            std::swap(ordered_[j - 1], ordered_[j]);
        }
    }
    layout_.run(ordered_);
    // After the pass: it writes the transforms it places, and those writes are no news to it.
    laidOut_ = true;
    laidOutAtChange_ = runtime_.watchedChanges();
    laidOutViewport_ = UiViewport::of(runtime_);
    ++layoutPasses_;
}

void UiSystem::raycast(Vec2 windowPixel, std::vector<RaycastHit>& hits) const {
    const Vec2 canvasPoint = UiViewport::of(runtime_).toCanvas(windowPixel);
    const auto& laid = layout_.canvases();
    // Backwards, since the canvas drawn last lies on top and processPointer() takes the front hit
    // as its target.
    for (auto it = laid.rbegin(); it != laid.rend(); ++it) {
        const auto* raycaster = it->canvas->getComponent<GraphicRaycaster>();
        if (!raycaster || !raycaster->enabled() || !it->canvas->isActiveAndEnabled()) continue;
        raycaster->raycast(*it, layout_.elementsOf(*it), canvasPoint, hits);
    }
}

void UiSystem::processPointer() {
    layoutIfChanged();
    const Input& input = runtime_.input();
    hits_.clear();
    if (input.pointerPresent()) raycast(input.pointerPosition(), hits_);
    events_.process(input, hits_.empty() ? nullptr : &hits_.front().graphic->gameObject());
}

void UiSystem::draw() {
    const Screen* screen = runtime_.service<Screen>();
    SDL_Renderer* renderer = screen ? screen->renderer() : nullptr;
    if (renderer != renderer_) {
        // Textures belong to the renderer that made them, so none can be carried over to another.
        textures_.clear();
        renderer_ = renderer;
    }
    DrawList* list = screen ? screen->drawList() : nullptr;
    if (!renderer_ || !list) return;
    UiPainter painter(*list, textures_, UiViewport::of(runtime_), &screen->drawStats());
    painter.clipToView();
    for (const LaidOutCanvas& c : layout_.canvases()) {
        // Must come before the canvas's elements draw, as the painter's pixels per unit follow
        // from it.
        painter.setScaleFactor(c.canvas->scaleFactor());
        list->spacePictures(c.canvas->framesPerPicture());
        for (const UiElement& e : layout_.elementsOf(c)) e.graphic->draw(painter, e.alpha);
    }
    // Lifts the clip, or whatever is added to the list afterwards would be cut to the view.
    list->setClip(nullptr);
}

void UiSystem::prepare() {
    layout();
    const float density = UiViewport::of(runtime_).density;
    for (const LaidOutCanvas& c : layout_.canvases()) {
        const float scale = c.canvas->scaleFactor();
        for (const UiElement& e : layout_.elementsOf(c)) {
            // The same pixels per unit as the painter has when drawing, for example 1.5 * 2 = 3,
            // so that a raster made here fits the later draw.
            runtime_.isolate("preparing", [&] { e.graphic->prepare(scale * density, scale, e.alpha); });
        }
    }
}

}  // namespace engine
