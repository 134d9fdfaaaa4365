/*
 * Links one scene object's visibility to a freeze of game time, with Start, ToggleOverlay and
 * OnDisable all going through holdTime.
 */
#include "game/notifications/developer_overlay.hpp"

#include "engine/core/input.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/type_builder.hpp"

namespace Notifications {

void DeveloperOverlay::Reflect(engine::TypeBuilder<DeveloperOverlay>& t) {
    t.field<&DeveloperOverlay::_overlay>("_overlay").op<&DeveloperOverlay::ToggleOverlay>("ToggleOverlay");
}

void DeveloperOverlay::EnableDeveloperMode(engine::Runtime& runtime) { runtime.local<Mode>().on = true; }

bool DeveloperOverlay::DeveloperMode(engine::Runtime& runtime) { return runtime.local<Mode>().on; }

void DeveloperOverlay::Awake() { checkReference(_overlay, "_overlay"); }

void DeveloperOverlay::Start() {
    // The mode is read once here, so enabling it after Start no longer opens the overlay.
    if (!_overlay || !DeveloperMode(runtime())) return;
    _overlay->setActive(true);
    holdTime(true);
}

void DeveloperOverlay::Update() {
    if (runtime().input().keyPressed(engine::Key::F2)) ToggleOverlay();
}

void DeveloperOverlay::ToggleOverlay() {
    if (!_overlay) return;
    _overlay->setActive(!_overlay->activeSelf());
    holdTime(_overlay->activeSelf());
}

// A freeze of its own, so a pause or an advertisement ending meanwhile does not start the run.
void DeveloperOverlay::holdTime(bool hold) {
    // Only a change of state reaches the clock, which keeps freezes and thaws in pairs: a second
    // holdTime(true) adds nothing, and disabling with the overlay closed does not thaw.
    if (hold == _holdingTime) return;
    _holdingTime = hold;
    if (hold) runtime().time().freeze();
    else runtime().time().thaw();
}

// Without this, time would stay frozen once Update stops listening for F2.
void DeveloperOverlay::OnDisable() { holdTime(false); }

}  // namespace Notifications
