/*
 * Works out an element's rectangle and its mapping to canvas space and window pixels on demand,
 * without reading the layout pass's stored results. rect and localToCanvas climb the parent chain
 * to the top, where a Canvas, if present, supplies the size and scale. The screen functions join
 * localToCanvas to UiViewport, forwards for corners and inverted for points.
 */
#include "engine/ui/rect_transform.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_viewport.hpp"

namespace engine {

RectTransform& RectTransform::of(SceneObject& object) {
    if (auto* r = object.getComponent<RectTransform>()) return *r;
    return object.addComponent<RectTransform>();
}

void RectTransform::Reflect(TypeBuilder<RectTransform>& t) {
    t.field<&RectTransform::anchorMin_>("anchorMin")
        .field<&RectTransform::anchorMax_>("anchorMax")
        .field<&RectTransform::pivot_>("pivot")
        .field<&RectTransform::anchoredPosition_>("anchoredPosition")
        .field<&RectTransform::sizeDelta_>("sizeDelta");
}

// A parent 400 wide with anchors at 0.25 and 0.75 and a sizeDelta of -20 gives 200 - 20 = 180;
// equal anchors leave just sizeDelta.
Vec2 RectTransform::sizeIn(Vec2 parentSize) const {
    return {parentSize.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
            parentSize.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

// parentRect starts at a negative corner when the parent's pivot is inside it: for x -200, width
// 400, both anchors at 1 and an offset of -10, the pivot lands at -200 + 400 - 10 = 190.
Vec2 RectTransform::pivotPositionIn(const Rect& parentRect) const {
    const Vec2 reference{lerp(anchorMin_.x, anchorMax_.x, pivot_.x), lerp(anchorMin_.y, anchorMax_.y, pivot_.y)};
    return {parentRect.x + parentRect.width * reference.x + anchoredPosition_.x,
            parentRect.y + parentRect.height * reference.y + anchoredPosition_.y};
}

Affine2 RectTransform::localToParent(Vec2 pivotPosition) const {
    const Transform& t = transform();
    return Affine2::fromTransform(pivotPosition, t.localRotation(), t.localScale());
}

Canvas* RectTransform::canvasAtRoot() const { return parentRect() ? nullptr : getComponent<Canvas>(); }

Rect RectTransform::rect() const {
    if (const Canvas* canvas = canvasAtRoot()) return rectOfSize(canvas->size());
    const RectTransform* parent = parentRect();
    // At the top without a canvas the parent size counts as zero, so the size is sizeDelta
    // whatever the anchors are.
    return rectOfSize(sizeIn(parent ? parent->rect().size() : Vec2{}));
}

void RectTransform::setWidth(float width) {
    const RectTransform* parent = parentRect();
    const float span = parent ? parent->rect().width * (anchorMax_.x - anchorMin_.x) : 0;
    // Stretched over a parent 400 wide, a width of 300 is stored as -100; a later change of the
    // parent's size changes the width with it.
    setSizeDelta({width - span, sizeDelta_.y});
}

void RectTransform::setHeight(float height) {
    const RectTransform* parent = parentRect();
    const float span = parent ? parent->rect().height * (anchorMax_.y - anchorMin_.y) : 0;
    setSizeDelta({sizeDelta_.x, height - span});
}

Vec3 RectTransform::localScale() const { return transform().localScale(); }
void RectTransform::setLocalScale(Vec3 scale) { transform().setLocalScale(scale); }
Quat RectTransform::localRotation() const { return transform().localRotation(); }
void RectTransform::setLocalRotation(Quat rotation) { transform().setLocalRotation(rotation); }
Quat RectTransform::rotation() const { return transform().rotation(); }
void RectTransform::setRotation(Quat rotation) { transform().setRotation(rotation); }

RectTransform* RectTransform::parentRect() const {
    const SceneObject* parent = gameObject().parent();
    // An object without a rectangle breaks the chain: elements below it are tops of their own
    // trees, even with a canvas further up.
    return parent ? parent->getComponent<RectTransform>() : nullptr;
}

std::size_t RectTransform::childCount() const { return transform().childCount(); }

RectTransform* RectTransform::child(std::size_t i) const {
    const Transform* c = transform().child(i);
    return c ? c->gameObject().getComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::rootCanvas() const {
    const RectTransform* top = this;
    while (const RectTransform* up = top->parentRect()) top = up;
    return top->getComponent<Canvas>();
}

Affine2 RectTransform::localToCanvas() const {
    if (const Canvas* canvas = canvasAtRoot()) {
        const Vec2 screen = canvas->screenSize();
        const float scale = canvas->scaleFactor();
        // The root's pivot goes to the same fraction of the screen, (400, 300) for a centred pivot
        // on 800 by 600; its anchors and own transform play no part.
        return {{scale, 0}, {0, scale}, {pivot_.x * screen.x, pivot_.y * screen.y}};
    }
    const RectTransform* parent = parentRect();
    if (!parent) return localToParent(pivotPositionIn(Rect{}));
    return parent->localToCanvas() * localToParent(pivotPositionIn(parent->rect()));
}

std::array<Vec2, 4> RectTransform::screenCorners() const {
    const Affine2 toCanvas = localToCanvas();
    const Rect r = rect();
    const UiViewport viewport = UiViewport::of(runtime());
    const std::array<Vec2, 4> local{r.min(), Vec2{r.x, r.y + r.height}, r.max(), Vec2{r.x + r.width, r.y}};
    std::array<Vec2, 4> out{};
    for (std::size_t i = 0; i < 4; ++i) out[i] = viewport.toWindow(toCanvas.apply(local[i]));
    return out;
}

bool RectTransform::screenPointToLocal(Vec2 windowPixel, Vec2& local) const {
    return localToCanvas().inverseApply(UiViewport::of(runtime()).toCanvas(windowPixel), local);
}

bool RectTransform::containsScreenPoint(Vec2 windowPixel) const {
    Vec2 local;
    // The test is made in local units, so it follows the element's rotation and scale; && keeps
    // local from being read when there is no inverse.
    return screenPointToLocal(windowPixel, local) && rect().contains(local);
}

}  // namespace engine
