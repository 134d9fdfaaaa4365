#pragma once
// A value between minValue and maxValue set by pressing or dragging along the slider, left to
// right. The fill rectangle's right anchor and the handle's horizontal anchors follow the value;
// the pointer is read against the handle's parent (its slide area), or the fill's parent, or the
// slider itself.

#include "engine/core/bound_event.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"

namespace engine {

class Slider final : public Selectable, public IDragHandler {
public:
    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    void setRange(float minValue, float maxValue);
    bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool on);
    float value() const { return value_; }
    // Clamped to the range (and rounded with wholeNumbers); raises onValueChanged when it changes.
    void setValue(float value);
    // The value as 0..1 of the range (0 when the range is empty).
    float normalizedValue() const;
    void setNormalizedValue(float t);

    RectTransform* fillRect() const { return fillRect_.get(); }
    void setFillRect(RectTransform* r) { fillRect_ = r; }
    RectTransform* handleRect() const { return handleRect_.get(); }
    void setHandleRect(RectTransform* r) { handleRect_ = r; }

    BoundEvent& onValueChanged() { return onValueChanged_; }

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

    static void Reflect(TypeBuilder<Slider>& t);

protected:
    void Awake() override;
    void Update() override;

private:
    float constrained(float value) const;
    void followPointer(Vec2 windowPixel);
    void place();

    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    BoundEvent onValueChanged_;
};

}  // namespace engine
