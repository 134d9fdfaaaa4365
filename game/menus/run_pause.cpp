/*
 * Pauses and resumes a run. Signals tell when a run starts and ends; Escape or the app going to
 * the background leads to Pause, which takes a single freeze of game time and sets _paused. That
 * freeze is given back in one of three places: the end of CountingDown, endPause or OnDisable.
 * AwaitingPlayer and CountingDown lead back to play, and Pause and endPause stop both.
 */
#include "game/menus/run_pause.hpp"

#include <string>

#include "engine/core/input.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "game/gameplay/character_controller.hpp"
#include "game/gameplay/obstacle_interaction.hpp"
#include "game/menus/game_over_panel.hpp"
#include "game/menus/return_to_title.hpp"

namespace UI {

void RunPause::Reflect(engine::TypeBuilder<RunPause>& t) {
    t.field<&RunPause::_menu>("_menu")
        .field<&RunPause::_prompt>("_prompt")
        .field<&RunPause::_count>("_count")
        .field<&RunPause::_quitQuestion>("_quitQuestion")
        .field<&RunPause::_quitDefault>("_quitDefault")
        .field<&RunPause::_title>("_title")
        .field<&RunPause::_gameOver>("_gameOver")
        .field<&RunPause::_returnToTitle>("_returnToTitle")
        .field<&RunPause::_countFrom>("_countFrom")
        .field<&RunPause::_countStepSeconds>("_countStepSeconds")
        .op<&RunPause::Resume>("Resume")
        .op<&RunPause::Quit>("Quit")
        .op<&RunPause::AskToQuit>("AskToQuit")
        .op<&RunPause::CancelQuit>("CancelQuit")
        .op<&RunPause::QuitRun>("QuitRun");
}

void RunPause::Awake() {
    checkReference(_menu, "_menu");
    checkReference(_prompt, "_prompt");
    checkReference(_count, "_count");
    checkReference(_quitQuestion, "_quitQuestion");
    checkReference(_quitDefault, "_quitDefault");
    checkReference(_title, "_title");
    checkReference(_gameOver, "_gameOver");
    checkReference(_returnToTitle, "_returnToTitle");
}

void RunPause::OnEnable() {
    _whileEnabled[0] = CharacterController::OnCharacterInPlace(runtime()).connect<&RunPause::RunStarted>(this);
    _whileEnabled[1] = ObstacleInteraction::OnCollision(runtime()).connect<&RunPause::RunEnded>(this);
    // Where the platform offers no lifecycle service the third slot stays empty, and only Escape
    // can pause a run.
    if (auto* lifecycle = runtime().service<engine::AppLifecycle>()) {
        _whileEnabled[2] = lifecycle->changed().connect<&RunPause::OnAppStateChanged>(this);
    }
}

void RunPause::OnDisable() {
    _whileEnabled = {};
    // Time held by a pause that can no longer end would stay frozen for good.
    if (_paused) runtime().time().thaw();
    _paused = false;
}

void RunPause::Update() {
    const engine::Input& input = runtime().input();
    // Escape wins when both keys go down in one frame. Enter fires the highlighted button's own
    // click event, so it does whatever the scene bound to that button.
    if (input.keyPressed(engine::Key::Escape)) OnEscape();
    else if (asking() && input.keyPressed(engine::Key::Enter) && _quitDefault && _quitDefault->isInteractable()) {
        _quitDefault->onClick().invoke(*_quitDefault);
    }
    // Outside a pause only an advertisement's card holds game time.
    if (asking() && !_paused && runtime().time().freezes() > 0) CancelQuit();
}

void RunPause::RunStarted() { _inRun = true; }

void RunPause::RunEnded() { _inRun = false; }

void RunPause::OnAppStateChanged(engine::AppState state) {
    if (state == engine::AppState::Background) {
        // Without the menu, because the prompt greets the player on return. This also replaces an
        // open pause menu and cuts off a running count.
        if (_inRun) Pause(false);
        return;
    }
    if (_paused) startRoutine(_returnCo, AwaitingPlayer());
}

bool RunPause::asking() const { return _quitQuestion && _quitQuestion->activeSelf(); }

// The order decides which screen answers: the quit question first, then an open pause menu, which
// resumes. A pause without its menu (prompt or count showing) gets the menu back, as does a
// running game. The title and the game-over card are reached only when there is neither a pause
// nor a run.
void RunPause::OnEscape() {
    if (asking()) CancelQuit();
    else if (_paused && _menu && _menu->activeSelf()) Resume();
    else if (_paused || _inRun) Pause(true);
    else if (_title && _title->enabled()) AskToQuit();
    else if (_gameOver && _gameOver->shown() && _returnToTitle) _returnToTitle->Return();
}

void RunPause::Pause(bool withMenu) {
    // Freezes are counted, so a pause on top of a pause must not add one. Escape during the count
    // finds _paused still true: the count stays at the one freeze, and a single thaw later is
    // enough.
    if (!_paused) runtime().time().freeze();
    _paused = true;
    stopRoutine(_returnCo);
    stopRoutine(_countCo);
    _counting = false;
    if (_count) _count->gameObject().setActive(false);
    show(_prompt, false);
    show(_menu, withMenu);
}

void RunPause::Resume() {
    // A second tap while the count runs is ignored, so it does not start over.
    if (!_paused || _counting) return;
    show(_menu, false);
    show(_prompt, false);
    startRoutine(_countCo, CountingDown());
}

void RunPause::Quit() { runtime().requestQuit(); }

void RunPause::AskToQuit() { show(_quitQuestion, true); }

void RunPause::CancelQuit() { show(_quitQuestion, false); }

void RunPause::QuitRun() {
    // The pause ends before the return list runs, so the title does not open with game time still
    // held by it.
    endPause();
    // No collision ended this run, so the flag is cleared here; left set, Escape on the title
    // would open the pause menu instead of the quit question.
    _inRun = false;
    if (_returnToTitle) _returnToTitle->Return();
}

void RunPause::endPause() {
    stopRoutine(_returnCo);
    stopRoutine(_countCo);
    _counting = false;
    if (_count) _count->gameObject().setActive(false);
    show(_menu, false);
    show(_prompt, false);
    if (_paused) runtime().time().thaw();
    _paused = false;
}

void RunPause::show(engine::Ref<engine::SceneObject>& panel, bool on) {
    if (panel) panel->setActive(on);
}

// The advertisement shown on return opens within a frame and holds time on its own; the prompt
// waits until nothing but the pause holds it, so it never shows under a card.
engine::Routine RunPause::AwaitingPlayer() {
    // With a card up there are 2 freezes and the wait goes on; when it closes, the pause's own 1
    // is left and the prompt shows.
    do co_await engine::NextFrame{};
    while (runtime().time().freezes() > 1);
    show(_prompt, true);
}

// Real seconds: game time stands still until the count is over.
engine::Routine RunPause::CountingDown() {
    _counting = true;
    if (_count) _count->gameObject().setActive(true);
    // With the defaults of 3 and 0.6 this shows 3, 2, 1 over about 1.8 real seconds. A start of
    // zero or less skips the loop and resumes at once.
    for (int n = _countFrom; n > 0; --n) {
        if (_count) _count->setText(std::to_string(n));
        co_await engine::WaitForSecondsRealtime{_countStepSeconds};
    }
    if (_count) _count->gameObject().setActive(false);
    _counting = false;
    _paused = false;
    runtime().time().thaw();
}

}  // namespace UI
