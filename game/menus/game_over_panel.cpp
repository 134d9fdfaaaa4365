/*
 * Show starts a delayed routine that opens the panel and then settles the revive button; hide
 * cancels that routine and closes the panel. _reviveUsed outlives both and decides what
 * offerRevive does, until Restarted clears it.
 */
#include "game/menus/game_over_panel.hpp"

#include "engine/core/runtime.hpp"
#include "engine/core/type_registry.hpp"

namespace UI {

void GameOverPanel::Reflect(engine::TypeBuilder<GameOverPanel>& t) {
    t.field<&GameOverPanel::_canvas>("_canvas")
        .field<&GameOverPanel::_reviveButton>("_reviveButton")
        .field<&GameOverPanel::_showAfterSeconds>("_showAfterSeconds")
        .op<&GameOverPanel::Show>("Show")
        .op<&GameOverPanel::Revived>("Revived")
        .op<&GameOverPanel::ReviveSkipped>("ReviveSkipped")
        .op<&GameOverPanel::Restarted>("Restarted");
}

void GameOverPanel::Awake() {
    checkReference(_canvas, "_canvas");
    checkReference(_reviveButton, "_reviveButton");
}

void GameOverPanel::Show() {
    // A second Show during the wait starts the full delay again, so two routines never run towards
    // the same panel.
    if (_showCo) stopRoutine(_showCo);
    startRoutine(_showCo, ShowingPanel());
}

engine::Routine GameOverPanel::ShowingPanel() {
    co_await engine::WaitForSeconds{_showAfterSeconds};
    _shown = true;
    if (_canvas) _canvas->ToggleCanvas(true);
    offerRevive();
}

void GameOverPanel::offerRevive() {
    if (!_reviveButton) return;
    if (_reviveUsed) _reviveButton->gameObject().setActive(false);
    else _reviveButton->CheckIfVideoAdIsAvailable();
}

void GameOverPanel::Revived() {
    _reviveUsed = true;
    hide();
}

void GameOverPanel::ReviveSkipped() {
    _reviveUsed = true;
    // The panel stays open here, so the button has to be refreshed at once; with the flag set,
    // that switches its object off.
    offerRevive();
}

void GameOverPanel::Restarted() {
    // The button is not touched yet: the next ShowingPanel reads the cleared flag.
    _reviveUsed = false;
    hide();
}

void GameOverPanel::hide() {
    // Without this, a restart within _showAfterSeconds would see the panel open over the new run.
    if (_showCo) stopRoutine(_showCo);
    _shown = false;
    if (_canvas) _canvas->ToggleCanvas(false);
}

}  // namespace UI
