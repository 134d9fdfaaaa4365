#pragma once
// Base of the controls (button, input field, slider): whether it reacts, and the colour looks it
// lays over its target graphic: normal, highlighted (pointer over it), pressed and disabled. It
// reacts only while interactable and every canvas group above it is interactable too.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/pointer_events.hpp"

namespace engine {

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    bool interactable() const { return interactable_; }
    void setInteractable(bool on);
    // Interactable, enabled on an active object, and allowed by the canvas groups above.
    bool isInteractable() const;
    SelectionState state() const;

    // The graphic tinted with the looks; the object's own graphic unless the scene names another.
    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void setTargetGraphic(Graphic* g) { targetGraphic_ = g; }

    Color normalColor() const { return normalColor_; }
    void setNormalColor(Color c) { normalColor_ = c; }
    Color highlightedColor() const { return highlightedColor_; }
    void setHighlightedColor(Color c) { highlightedColor_ = c; }
    Color pressedColor() const { return pressedColor_; }
    void setPressedColor(Color c) { pressedColor_ = c; }
    Color disabledColor() const { return disabledColor_; }
    void setDisabledColor(Color c) { disabledColor_ = c; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Canvas groups can change at any time: the look follows every frame.
    void Update() override;
    void applyLook();

    template <class T>
    static void reflectSelectable(TypeBuilder<T>& t) {
        t.template field<&T::interactable_>("interactable")
            .template field<&T::targetGraphic_>("targetGraphic")
            .template field<&T::normalColor_>("normalColor")
            .template field<&T::highlightedColor_>("highlightedColor")
            .template field<&T::pressedColor_>("pressedColor")
            .template field<&T::disabledColor_>("disabledColor");
    }

    bool interactable_ = true;
    Ref<Graphic> targetGraphic_;
    Color normalColor_ = Color::white();
    Color highlightedColor_{0.94f, 0.94f, 0.94f, 1};
    Color pressedColor_{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor_{0.78f, 0.78f, 0.78f, 0.5f};

private:
    bool pointerInside_ = false;
    bool pointerDown_ = false;
};

}  // namespace engine
