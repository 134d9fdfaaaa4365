#include "game/menus/interactive_background.hpp"

namespace UI {

namespace {
void doNothing() {}
}  // namespace

engine::Event<> InteractiveBackground::OnBackgroundInteracted;

namespace {
// Defined after the event in this file, so it runs after the event is constructed.
const bool kBackgroundEventHoldsNoOp =
    (InteractiveBackground::OnBackgroundInteracted.add(engine::Delegate<>::function<&doNothing>()), true);
}  // namespace

void InteractiveBackground::Reflect(engine::TypeBuilder<InteractiveBackground>& t) { reflectInteraction(t); }

// The class-wide listeners join as one run, so the same run can be taken out again on disable.
void InteractiveBackground::OnEnable() { OnInteracted.add(OnBackgroundInteracted); }

void InteractiveBackground::OnDisable() { OnInteracted.remove(OnBackgroundInteracted); }

}  // namespace UI
