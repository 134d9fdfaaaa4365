/*
 * Takes the panel from a death to the next run. Show starts a delayed routine that opens the
 * canvas and settles the revive offer; Revived and Restarted close it, while ReviveSkipped
 * withdraws the offer and leaves the canvas as it is. They share _reviveUsed, which lasts until
 * Restarted clears it.
 */
#include "game/menus/game_over_panel.hpp"

#include "engine/core/runtime.hpp"
#include "engine/core/type_builder.hpp"

namespace UI {

void GameOverPanel::Reflect(engine::TypeBuilder<GameOverPanel>& t) {
    t.field<&GameOverPanel::_canvas>("_canvas")
        .field<&GameOverPanel::_reviveButton>("_reviveButton")
        .field<&GameOverPanel::_card>("_card")
        .field<&GameOverPanel::_reviveRoom>("_reviveRoom")
        .field<&GameOverPanel::_showAfterSeconds>("_showAfterSeconds")
        .op<&GameOverPanel::Show>("Show")
        .op<&GameOverPanel::Revived>("Revived")
        .op<&GameOverPanel::ReviveSkipped>("ReviveSkipped")
        .op<&GameOverPanel::Restarted>("Restarted");
}

void GameOverPanel::Awake() {
    checkReference(_canvas, "_canvas");
    checkReference(_reviveButton, "_reviveButton");
    // Read once, before fitCard resizes the card, so repeated fits do not shrink it further.
    if (checkReference(_card, "_card")) _cardHeight = _card->sizeDelta().y;
}

void GameOverPanel::Show() {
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
    // Comes last because it reads whether the button was left active.
    fitCard();
}

void GameOverPanel::fitCard() {
    if (!_card || !_reviveButton) return;
    const bool offered = _reviveButton->gameObject().activeSelf();
    // With a height of 400 and a room of 100, the card is 300 without the button and 400 with it.
    _card->setSizeDelta({_card->sizeDelta().x, offered ? _cardHeight : _cardHeight - _reviveRoom});
}

void GameOverPanel::Revived() {
    _reviveUsed = true;
    hide();
}

void GameOverPanel::ReviveSkipped() {
    _reviveUsed = true;
    offerRevive();
}

void GameOverPanel::Restarted() {
    _reviveUsed = false;
    hide();
}

void GameOverPanel::hide() {
    // Also stops a wait still running, which would otherwise open the panel during the next run.
    if (_showCo) stopRoutine(_showCo);
    _shown = false;
    if (_canvas) _canvas->ToggleCanvas(false);
}

}  // namespace UI
