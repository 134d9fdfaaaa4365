/*
 * Keeps the icon, the ghost and the stored setting in step with the base toggle's state. Start
 * loads that state, OnToggle flips and stores it, and both finish in show.
 */
#include "game/menus/ghost_toggle.hpp"

#include "engine/core/runtime.hpp"
#include "engine/core/type_builder.hpp"
#include "game/gameplay/ghost_fish.hpp"

namespace UI {

void GhostToggle::Reflect(engine::TypeBuilder<GhostToggle>& t) {
    reflectToggle(t);
    t.field<&GhostToggle::_ghost>("_ghost")
        .field<&GhostToggle::_toggleIcon>("_toggleIcon")
        .field<&GhostToggle::_onToggleOnSprite>("_onToggleOnSprite")
        .field<&GhostToggle::_onToggleOffSprite>("_onToggleOffSprite");
}

void GhostToggle::Awake() {
    checkReference(_ghost, "_ghost");
    checkReference(_toggleIcon, "_toggleIcon");
}

void GhostToggle::Start() {
    // A stored number other than 1 also reads as off.
    setToggled(runtime().settings().getInt(kStoredKey, 0) == 1);
    show();
}

void GhostToggle::OnToggle() {
    // The flip comes first, since the store and show below read Toggled().
    Toggle::OnToggle();
    runtime().settings().setInt(kStoredKey, Toggled() ? 1 : 0);
    show();
}

void GhostToggle::show() {
    if (_toggleIcon) _toggleIcon->setSprite(Toggled() ? _onToggleOnSprite : _onToggleOffSprite);
    if (_ghost) _ghost->SetShown(Toggled());
}

}  // namespace UI
