/*
 * Turns a pointer click into the bound event, ignoring other buttons than the left and clicks
 * while not interactable.
 */
#include "engine/ui/button.hpp"

namespace engine {

void Button::Reflect(TypeBuilder<Button>& t) {
    reflectSelectable(t);
    t.field<&Button::onClick_>("onClick").requires_<RectTransform>();
}

void Button::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Left || !isInteractable()) return;
    onClick_.invoke(*this);
}

}  // namespace engine
