#pragma once
// A run stops the moment the player can no longer see it (the window loses focus or is minimised,
// the app goes to the background) or asks it to (Escape, a phone's back button: the pause menu with
// Resume and Quit). Coming back, any app-open advertisement goes first; then "Tap to resume" and a
// short count before game time runs again. The pause holds its own freeze of game time, so an
// advertisement closing meanwhile never starts the run early. Outside a run Escape asks before
// quitting.

#include "engine/backend/app_state.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"

namespace engine {
class SceneObject;
class Text;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace UI {

class RunPause : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<RunPause>& t);

    // The pause menu's Resume and the prompt's tap: the count, then the run.
    void Resume();
    // Leaves the game through the platform's quit request, so the stored settings are flushed.
    void Quit();
    // The quit question's Cancel.
    void CancelQuit();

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
    engine::Routine AwaitingPlayer();
    engine::Routine CountingDown();

    engine::Ref<engine::SceneObject> _menu;
    engine::Ref<engine::SceneObject> _prompt;
    engine::Ref<engine::Text> _count;
    engine::Ref<engine::SceneObject> _quitQuestion;
    int _countFrom = 3;
    float _countStepSeconds = 0.6f;

    bool _inRun = false;
    bool _paused = false;
    bool _counting = false;
    engine::RoutineHandle _countCo;
    engine::RoutineHandle _returnCo;
};

}  // namespace UI
