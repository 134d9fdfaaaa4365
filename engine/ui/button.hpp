#pragma once
// A control that reports a click: a press and a release on it while it is interactable. The
// click list holds the scene's bound calls and the listeners code added; removeAllListeners on it
// takes out only the latter.

#include "engine/core/bound_event.hpp"
#include "engine/ui/selectable.hpp"

namespace engine {

class Button final : public Selectable, public IPointerClickHandler {
public:
    BoundEvent& onClick() { return onClick_; }

    void OnPointerClick(PointerEventData& data) override;

    static void Reflect(TypeBuilder<Button>& t);

private:
    BoundEvent onClick_;
};

}  // namespace engine
