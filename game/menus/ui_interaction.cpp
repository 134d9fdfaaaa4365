/*
 * Turns a pointer press or release, whichever the flag selects, into one action told to code
 * listeners first and the scene second.
 */
#include "game/menus/ui_interaction.hpp"

namespace UI {

void UIInteraction::Reflect(engine::TypeBuilder<UIInteraction>& t) {
    t.field<&UIInteraction::_interactionOnPointerUp>("_interactionOnPointerUp")
        .field<&UIInteraction::OnSceneInteracted>("OnSceneInteracted")
        .op<&UIInteraction::DoAction>("DoAction");
}

// Also callable by the scene directly, in which case the flag plays no part.
void UIInteraction::DoAction() {
    OnInteracted.raise();
    OnSceneInteracted.invoke(*this);
}

void UIInteraction::OnPointerUp(engine::PointerEventData&) {
    if (_interactionOnPointerUp) DoAction();
}

void UIInteraction::OnPointerDown(engine::PointerEventData&) {
    if (!_interactionOnPointerUp) DoAction();
}

}  // namespace UI
