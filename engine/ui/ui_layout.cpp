/*
 * Walks each root canvas's tree from parent to child, placing rectangles and adding enabled
 * graphics to one flat list. visit records a rectangle's transform and applies its group, then
 * placeChildren sizes the children and visits them in turn. Children read the parent's
 * laidOutRect_ and laidOutToCanvas_, so both must be set before descending.
 */
#include "engine/ui/ui_layout.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

void UiLayout::run(std::span<Canvas* const> canvases) {
    elements_.clear();
    canvases_.clear();
    for (Canvas* canvas : canvases) {
        RectTransform* root = canvas->getComponent<RectTransform>();
        if (!root || root->parentRect()) continue;  // a nested canvas belongs to its parent's tree
        // Holds indices rather than pointers, since the list may reallocate as it grows; end is
        // filled in after the visit.
        LaidOutCanvas laid{canvas, elements_.size(), 0};
        const Vec2 screen = canvas->screenSize();
        const float scale = canvas->scaleFactor();
        // A pivot of (0.5, 0.5) on a 1080 × 1920 screen gives (540, 960).
        const Vec2 pivotPixel{root->pivot().x * screen.x, root->pivot().y * screen.y};
        Transform& t = root->transform();
        t.setPosition(Vec3(pivotPixel, t.position().z));
        t.setRotation(Quat::identity());
        t.setLocalScale({scale, scale, 1});
        root->laidOutRect_ = root->rectOfSize(canvas->size());
        visit(*root, {{scale, 0}, {0, scale}, pivotPixel}, 1, true);
        laid.end = elements_.size();
        canvases_.push_back(laid);
    }
}

void UiLayout::visit(RectTransform& rect, const Affine2& toCanvas, float alpha, bool blocks) {
    rect.transform().watch();
    rect.laidOutToCanvas_ = toCanvas;
    if (const auto* group = rect.getComponent<CanvasGroup>(); group && group->enabled()) {
        // alpha is a by-value parameter, so siblings are unaffected; 0.5 inside 0.5 gives 0.25.
        alpha *= group->alpha();
        blocks = blocks && group->blocksRaycasts();
    }
    if (Graphic* g = rect.getComponent<Graphic>(); g && g->enabled()) elements_.push_back({&rect, g, alpha, blocks});
    placeChildren(rect, alpha, blocks);
}

void UiLayout::placeChildren(const RectTransform& parent, float alpha, bool blocks) {
    const Transform& pt = parent.transform();
    for (std::size_t i = 0; i < pt.childCount(); ++i) {
        SceneObject& child = pt.child(i)->gameObject();
        // Skips the whole subtree, not just this object.
        if (!child.activeSelf() || !child.isAlive()) continue;
        RectTransform* rect = child.getComponent<RectTransform>();
        if (!rect) continue;
        if (const auto* nested = child.getComponent<Canvas>(); nested && !nested->enabled()) continue;
        const Vec2 size = rect->sizeIn(parent.laidOutRect_.size());
        const Vec2 pivotPosition = rect->pivotPositionIn(parent.laidOutRect_);
        rect->laidOutRect_ = rect->rectOfSize(size);
        Transform& t = rect->transform();
        t.setLocalPosition(Vec3(pivotPosition, t.localPosition().z));
        // Applies the child's own step first, then the parent's path to the canvas.
        visit(*rect, parent.laidOutToCanvas_ * rect->localToParent(pivotPosition), alpha, blocks);
    }
}

}  // namespace engine
