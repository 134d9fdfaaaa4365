/*
 * Holds a run still with a single freeze of game time, taken by the first Pause and given back
 * when the count ends or the component is disabled. Run events keep _inRun, which decides whether
 * going to the background or pressing Escape pauses at all. Coming back starts the wait for the
 * prompt, and Resume starts the count. Pausing again at any point of that way back stops both
 * routines, but keeps the freeze already held.
 */
#include "game/menus/run_pause.hpp"

#include <string>

#include "engine/core/input.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/ui/text.hpp"
#include "game/gameplay/character_controller.hpp"
#include "game/gameplay/obstacle_interaction.hpp"

namespace UI {

void RunPause::Reflect(engine::TypeBuilder<RunPause>& t) {
    t.field<&RunPause::_menu>("_menu")
        .field<&RunPause::_prompt>("_prompt")
        .field<&RunPause::_count>("_count")
        .field<&RunPause::_quitQuestion>("_quitQuestion")
        .field<&RunPause::_countFrom>("_countFrom")
        .field<&RunPause::_countStepSeconds>("_countStepSeconds")
        .op<&RunPause::Resume>("Resume")
        .op<&RunPause::Quit>("Quit")
        .op<&RunPause::CancelQuit>("CancelQuit");
}

void RunPause::Awake() {
    checkReference(_menu, "_menu");
    checkReference(_prompt, "_prompt");
    checkReference(_count, "_count");
    checkReference(_quitQuestion, "_quitQuestion");
}

void RunPause::OnEnable() {
    CharacterController::OnCharacterInPlace(runtime()).add(engine::Delegate<>::bind<&RunPause::RunStarted>(this));
    ObstacleInteraction::OnCollision(runtime()).add(engine::Delegate<>::bind<&RunPause::RunEnded>(this));
    if (auto* lifecycle = runtime().service<engine::AppLifecycle>()) {
        lifecycle->changed.add(engine::Delegate<engine::AppState>::bind<&RunPause::OnAppStateChanged>(this));
    }
}

void RunPause::OnDisable() {
    CharacterController::OnCharacterInPlace(runtime()).remove(engine::Delegate<>::bind<&RunPause::RunStarted>(this));
    ObstacleInteraction::OnCollision(runtime()).remove(engine::Delegate<>::bind<&RunPause::RunEnded>(this));
    if (auto* lifecycle = runtime().service<engine::AppLifecycle>()) {
        lifecycle->changed.remove(engine::Delegate<engine::AppState>::bind<&RunPause::OnAppStateChanged>(this));
    }
    // Time held by a pause that can no longer end would stay frozen for good.
    if (_paused) runtime().time().thaw();
    _paused = false;
}

void RunPause::Update() {
    if (runtime().input().keyPressed(engine::Key::Escape)) OnEscape();
}

void RunPause::RunStarted() { _inRun = true; }

void RunPause::RunEnded() { _inRun = false; }

void RunPause::OnAppStateChanged(engine::AppState state) {
    if (state == engine::AppState::Background) {
        if (_inRun) Pause(false);
        return;
    }
    // Only a held pause leads to the prompt; returning outside one shows nothing.
    if (_paused) startRoutine(_returnCo, AwaitingPlayer());
}

void RunPause::OnEscape() {
    // The order matters: an open quit question is closed first, then an open menu resumes. A pause
    // without its menu, at the prompt or during the count, gets the menu instead.
    if (_quitQuestion && _quitQuestion->activeSelf()) CancelQuit();
    else if (_paused && _menu && _menu->activeSelf()) Resume();
    else if (_paused) Pause(true);
    else if (_inRun) Pause(true);
    else show(_quitQuestion, true);
}

void RunPause::Pause(bool withMenu) {
    // Freezes add up, so a repeated Pause must not take a second one: the count's single thaw
    // would leave time standing.
    if (!_paused) runtime().time().freeze();
    _paused = true;
    stopRoutine(_returnCo);
    stopRoutine(_countCo);
    // A stopped count never reaches its own last lines, so its flag and label are reset here; with
    // the flag left set, Resume would refuse.
    _counting = false;
    if (_count) _count->gameObject().setActive(false);
    show(_prompt, false);
    show(_menu, withMenu);
}

void RunPause::Resume() {
    if (!_paused || _counting) return;
    show(_menu, false);
    show(_prompt, false);
    startRoutine(_countCo, CountingDown());
}

void RunPause::Quit() { runtime().requestQuit(); }

void RunPause::CancelQuit() { show(_quitQuestion, false); }

void RunPause::show(engine::Ref<engine::SceneObject>& panel, bool on) {
    if (panel) panel->setActive(on);
}

// The advertisement shown on return opens within a frame and holds time on its own; the prompt
// waits until nothing but the pause holds it, so it never shows under a card.
engine::Routine RunPause::AwaitingPlayer() {
    // Waits at least one frame before the first look, which gives a card time to take its freeze;
    // a count of 1 is the pause's own.
    do co_await engine::NextFrame{};
    while (runtime().time().freezes() > 1);
    show(_prompt, true);
}

// Real seconds: game time stands still until the count is over.
engine::Routine RunPause::CountingDown() {
    _counting = true;
    if (_count) _count->gameObject().setActive(true);
    // With the defaults this shows 3, 2, 1 for 0.6 s each, about 1.8 s in all; a start of 0 or
    // less resumes at once.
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
