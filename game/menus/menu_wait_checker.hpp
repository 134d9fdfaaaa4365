#pragma once
// A restartable one-shot timer for menus: from scene start (or StartTimer) it waits
// _waitForAnimation seconds of game time and then tells the scene through _onTimeUp. StopTimer
// cancels the wait and always tells the scene through _onTimerStopped.

#include "engine/core/bound_event.hpp"
#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace UI {

class MenuWaitChecker : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<MenuWaitChecker>& t);

    // Waits the full time again from now. A negative wait is up at once, inside this call; a wait of
    // 0 is up on the next frame.
    void StartTimer();
    // Also tells the scene when the time was already up or no timer ever ran.
    void StopTimer();

protected:
    void Start() override;

private:
    engine::Routine Timer();

    float _waitForAnimation = 0;
    engine::BoundEvent _onTimeUp;
    engine::BoundEvent _onTimerStopped;
    engine::RoutineHandle _timerCo;
};

}  // namespace UI
