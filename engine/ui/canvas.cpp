/*
 * Keeps a canvas listed with the interface system while it is enabled, and finds its size in
 * interface units by dividing the viewport's size by a scale taken from the layout size.
 */
#include "engine/ui/canvas.hpp"

#include <cmath>

#include "engine/core/runtime.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"
#include "engine/ui/ui_viewport.hpp"

namespace engine {

void Canvas::Reflect(TypeBuilder<Canvas>& t) {
    t.field<&Canvas::sortingOrder_>("sortingOrder")
        .field<&Canvas::referenceResolution_>("referenceResolution")
        .field<&Canvas::matchWidthOrHeight_>("matchWidthOrHeight", {0, 1})
        .field<&Canvas::framesPerPicture_>("framesPerPicture", {1, 4})
        .requires_<RectTransform>();
}

void Canvas::Awake() { RectTransform::of(gameObject()); }

void Canvas::OnEnable() {
    if (UiSystem* ui = runtime().service<UiSystem>()) ui->addCanvas(*this);
}

void Canvas::OnDisable() {
    if (UiSystem* ui = runtime().service<UiSystem>()) ui->removeCanvas(*this);
}

Vec2 Canvas::screenSize() const { return UiViewport::of(runtime()).size(); }

float Canvas::scaleFactor() const {
    const Vec2 screen = UiViewport::of(runtime()).layoutSize;
    // A zero or negative size gives no usable ratio or logarithm, so the scale falls back to 1.
    if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    const float byWidth = std::log2(screen.x / referenceResolution_.x);
    const float byHeight = std::log2(screen.y / referenceResolution_.y);
    // With match 0.5, a width ratio of 2 and a height ratio of 0.5 give logarithms 1 and -1, which
    // blend to 0, so the scale is 1.
    return std::exp2(lerp(byWidth, byHeight, clamp01(matchWidthOrHeight_)));
}

Vec2 Canvas::size() const { return screenSize() / scaleFactor(); }

}  // namespace engine
