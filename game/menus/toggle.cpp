/*
 * Flips the state before raising, so listeners calling Toggled() see the new one.
 */
#include "game/menus/toggle.hpp"

namespace UI {

void Toggle::OnToggle() {
    _toggled = !_toggled;
    _onToggled.raise(_toggled);
}

}  // namespace UI
