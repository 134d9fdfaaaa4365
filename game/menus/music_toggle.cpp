/*
 * Joins a settings switch to a sound event shared across the runtime. While enabled, MusicToggled
 * is registered with the base toggle, so a flip reaches OnMusicToggled through the base's
 * listeners; Start loads the stored state and calls MusicToggled itself.
 */
#include "game/menus/music_toggle.hpp"

#include "engine/core/runtime.hpp"
#include "engine/core/type_builder.hpp"

namespace UI {

namespace {
constexpr const char* kStoredKey = "MusicToggle";
}  // namespace

engine::EventSink<bool> MusicToggle::OnMusicToggled(engine::Runtime& runtime) { return runtime.local<Events>().musicToggled; }

void MusicToggle::Reflect(engine::TypeBuilder<MusicToggle>& t) {
    reflectToggle(t);
    t.field<&MusicToggle::_toggleIcon>("_toggleIcon")
        .field<&MusicToggle::_onToggleOnSprite>("_onToggleOnSprite")
        .field<&MusicToggle::_onToggleOffSprite>("_onToggleOffSprite")
        .op<&MusicToggle::MusicToggled>("MusicToggled");
}

void MusicToggle::Awake() {
    checkReference(_toggleIcon, "_toggleIcon");
    checkReference(_onToggleOnSprite, "_onToggleOnSprite");
    checkReference(_onToggleOffSprite, "_onToggleOffSprite");
}

void MusicToggle::OnEnable() { RegisterEvent(engine::Delegate<bool>::bind<&MusicToggle::MusicToggled>(this)); }

// Built from the same method and object as in OnEnable, so it names the same listener.
void MusicToggle::OnDisable() { UnRegisterEvent(engine::Delegate<bool>::bind<&MusicToggle::MusicToggled>(this)); }

// The stored state replaces whatever the scene set; only 1 means on.
void MusicToggle::Start() {
    setToggled(runtime().settings().getInt(kStoredKey, 1) == 1);
    showIcon();
    // Raised even if the state did not change, so listeners connected by now learn the stored one.
    MusicToggled(Toggled());
}

void MusicToggle::OnToggle() {
    Toggle::OnToggle();
    showIcon();
    // Stored after the listeners have run: one that reads the setting during the event still finds
    // the previous value.
    runtime().settings().setInt(kStoredKey, Toggled() ? 1 : 0);
}

void MusicToggle::MusicToggled(bool value) { runtime().local<Events>().musicToggled.raise(value); }

void MusicToggle::showIcon() {
    if (_toggleIcon) _toggleIcon->setSprite(Toggled() ? _onToggleOnSprite : _onToggleOffSprite);
}

}  // namespace UI
