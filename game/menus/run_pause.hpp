#pragma once
// A run stops the moment the player can no longer see it (the window loses focus or is minimised,
// the app goes to the background) or asks it to (Escape, a phone's back button: the pause menu with
// Resume and Quit). Coming back, any app-open advertisement goes first; then "Tap to resume" and a
// short count before game time runs again. The pause holds its own freeze of game time, so an
// advertisement closing meanwhile never starts the run early. The pause menu's Quit ends the run
// and goes back to the title; the game quits only from the title, and only through the quit
// question (Escape there, or the settings' quit option), whose highlighted button (Cancel) Return
// presses and Escape answers. On the game-over card Escape goes back to the title. An
// advertisement coming up takes the quit question away: it would stay up through the ad break.

#include <array>

#include "engine/backend/app_state.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/scoped_handle.hpp"

namespace engine {
class Button;
class Canvas;
class SceneObject;
class Text;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace UI {

class GameOverPanel;
class ReturnToTitle;

class RunPause : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<RunPause>& t);

    // The pause menu's Resume and the prompt's tap: the count, then the run.
    void Resume();
    // Leaves the game through the platform's quit request, so the stored settings are flushed.
    void Quit();
    // Shows the quit question.
    void AskToQuit();
    // The quit question's Cancel.
    void CancelQuit();
    // The pause menu's Quit: the pause ends at once, without the count, and the title comes back.
    void QuitRun();

    // For tools: whether game time is held by the pause, and whether the count is running.
    bool paused() const { return _paused; }
    bool counting() const { return _counting; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void RunStarted();
    void RunEnded();
    void OnAppStateChanged(engine::AppState state);
    void OnEscape();
    void Pause(bool withMenu);
    void show(engine::Ref<engine::SceneObject>& panel, bool on);
    bool asking() const;
    void endPause();
    engine::Routine AwaitingPlayer();
    engine::Routine CountingDown();

    engine::Ref<engine::SceneObject> _menu;
    engine::Ref<engine::SceneObject> _prompt;
    engine::Ref<engine::Text> _count;
    engine::Ref<engine::SceneObject> _quitQuestion;
    // The quit question's highlighted button, which Return presses.
    engine::Ref<engine::Button> _quitDefault;
    engine::Ref<engine::Canvas> _title;
    engine::Ref<GameOverPanel> _gameOver;
    engine::Ref<ReturnToTitle> _returnToTitle;
    int _countFrom = 3;
    float _countStepSeconds = 0.6f;

    bool _inRun = false;
    bool _paused = false;
    bool _counting = false;
    engine::RoutineHandle _countCo;
    engine::RoutineHandle _returnCo;
    std::array<engine::ScopedHandle, 3> _whileEnabled;
};

}  // namespace UI
