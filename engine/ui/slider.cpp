/*
 * Keeps a number inside a range and mirrors it in the horizontal anchors of two optional
 * rectangles. A press or drag becomes a 0..1 position across an area, and setValue then clamps,
 * stores, places and notifies, in that order. Changes of range or rounding take the same path.
 */
#include "engine/ui/slider.hpp"

#include <cmath>

namespace engine {

void Slider::Reflect(TypeBuilder<Slider>& t) {
    reflectSelectable(t);
    t.field<&Slider::minValue_>("minValue")
        .field<&Slider::maxValue_>("maxValue")
        .field<&Slider::wholeNumbers_>("wholeNumbers")
        .field<&Slider::value_>("value")
        .field<&Slider::fillRect_>("fillRect")
        .field<&Slider::handleRect_>("handleRect")
        .field<&Slider::onValueChanged_>("onValueChanged")
        .op<&Slider::setValue>("SetValue")
        .requires_<RectTransform>();
}

void Slider::Awake() {
    Selectable::Awake();
    // Stored directly, not through setValue, so bringing a loaded value into range raises no
    // event.
    value_ = constrained(value_);
    place();
}

void Slider::Update() {
    Selectable::Update();
    place();
}

float Slider::constrained(float value) const {
    // The ends may come in either order.
    const float lo = std::fmin(minValue_, maxValue_), hi = std::fmax(minValue_, maxValue_);
    value = std::fmin(std::fmax(value, lo), hi);
    return wholeNumbers_ ? std::round(value) : value;
}

void Slider::setRange(float minValue, float maxValue) {
    minValue_ = minValue;
    maxValue_ = maxValue;
    // In a new range of 0 to 5, a value of 8 becomes 5 and raises the event. A value that still
    // fits returns early, and the anchors catch up at the next Update.
    setValue(value_);
}

void Slider::setWholeNumbers(bool on) {
    wholeNumbers_ = on;
    setValue(value_);
}

void Slider::setValue(float value) {
    value = constrained(value);
    if (value == value_) return;
    value_ = value;
    place();
    onValueChanged_.invoke(*this);
}

float Slider::normalizedValue() const {
    const float span = maxValue_ - minValue_;
    // Both differences keep their sign, so a reversed range works: from 10 to 0, a value of 2
    // gives -8 / -10 = 0.8.
    return span == 0 ? 0 : clamp01((value_ - minValue_) / span);
}

void Slider::setNormalizedValue(float t) { setValue(lerp(minValue_, maxValue_, clamp01(t))); }

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (isInteractable()) followPointer(data.position);
}

void Slider::OnDrag(PointerEventData& data) {
    if (isInteractable()) followPointer(data.position);
}

void Slider::followPointer(Vec2 windowPixel) {
    const RectTransform* area = nullptr;
    if (const RectTransform* h = handleRect_.get()) area = h->parentRect();
    if (!area) {
        if (const RectTransform* f = fillRect_.get()) area = f->parentRect();
    }
    if (!area) area = &RectTransform::of(gameObject());
    Vec2 local;
    const Rect r = area->rect();
    if (r.width <= 0 || !area->screenPointToLocal(windowPixel, local)) return;
    // With r.x = -100 and a width of 200, a local x of 50 gives 0.75.
    setNormalizedValue((local.x - r.x) / r.width);
}

void Slider::place() {
    const float t = normalizedValue();
    if (RectTransform* f = fillRect_.get()) {
        f->setAnchorMin({0, f->anchorMin().y});
        f->setAnchorMax({t, f->anchorMax().y});
    }
    if (RectTransform* h = handleRect_.get()) {
        h->setAnchorMin({t, h->anchorMin().y});
        h->setAnchorMax({t, h->anchorMax().y});
    }
}

}  // namespace engine
