#pragma once
// Turns a pointer press or release on an interface element into one action, heard by code
// listeners (OnInteracted) and then by the scene's bound list (OnSceneInteracted). The base of the
// game's pointer components; not placed on objects by itself.

#include "engine/core/bound_event.hpp"
#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/ui/pointer_events.hpp"

namespace UI {

class UIInteraction : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    // Performs the action now, exactly as a pointer event would.
    void DoAction();
    // The same as adding to or removing from OnInteracted.
    void RegisterEvents(const engine::Delegate<>& action) { OnInteracted.add(action); }
    void UnregisterEvents(const engine::Delegate<>& action) { OnInteracted.remove(action); }

    // The pointer's data is not read.
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerDown(engine::PointerEventData& data) override;

    engine::BoundEvent OnSceneInteracted;

    // The fields and operations every pointer component shares; each one's Reflect inherits them.
    static void Reflect(engine::TypeBuilder<UIInteraction>& t);

protected:
    // What the action calls besides the bound list; the family adds to it.
    engine::Event<> OnInteracted;

    UIInteraction() = default;

    // True: act on release; false: act on press.
    bool _interactionOnPointerUp = false;
};

}  // namespace UI
