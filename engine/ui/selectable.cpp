/*
 * Turns two pointer flags and the interactable check into one tint on the target graphic. The
 * pointer handlers set a flag and call applyLook(), which asks state() which colour applies.
 * Update() repeats this, so a block from elsewhere shows without a pointer event.
 */
#include "engine/ui/selectable.hpp"

#include "engine/ui/canvas_group.hpp"

namespace engine {

void Selectable::Awake() {
    RectTransform::of(gameObject());
    // A target already set is kept. If none is found either, applyLook() does nothing.
    if (!targetGraphic_) targetGraphic_ = getComponent<Graphic>();
}

void Selectable::OnEnable() { applyLook(); }

void Selectable::OnDisable() {
    // Forgetting the pointer keeps the control from coming back pressed or highlighted; white
    // removes the tint while Update() is not running.
    pointerInside_ = pointerDown_ = false;
    if (Graphic* g = targetGraphic_.get()) g->setTint(Color::white());
}

void Selectable::Update() { applyLook(); }

void Selectable::setInteractable(bool on) {
    interactable_ = on;
    applyLook();
}

bool Selectable::isInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::allowsInteraction(gameObject());
}

SelectionState Selectable::state() const {
    // The order sets the priority: a control blocked while held shows as disabled, and a press
    // hides the highlight.
    if (!isInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::applyLook() {
    Graphic* g = targetGraphic_.get();
    if (!g) return;
    switch (state()) {
        case SelectionState::Normal: g->setTint(normalColor_); break;
        case SelectionState::Highlighted: g->setTint(highlightedColor_); break;
        case SelectionState::Pressed: g->setTint(pressedColor_); break;
        case SelectionState::Disabled: g->setTint(disabledColor_); break;
    }
}

void Selectable::OnPointerDown(PointerEventData&) {
    // A press on a blocked control is not remembered, so unblocking it while the button is held
    // does not show it as pressed.
    pointerDown_ = isInteractable();
    applyLook();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
    applyLook();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    applyLook();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    applyLook();
}

}  // namespace engine
