#include "game/menus/menu_wait_checker.hpp"

#include "engine/core/runtime.hpp"
#include "engine/core/type_builder.hpp"

namespace UI {

void MenuWaitChecker::Reflect(engine::TypeBuilder<MenuWaitChecker>& t) {
    t.field<&MenuWaitChecker::_waitForAnimation>("_waitForAnimation")
        .field<&MenuWaitChecker::_onTimeUp>("_onTimeUp")
        .field<&MenuWaitChecker::_onTimerStopped>("_onTimerStopped")
        .op<&MenuWaitChecker::StartTimer>("StartTimer")
        .op<&MenuWaitChecker::StopTimer>("StopTimer");
}

void MenuWaitChecker::Start() { StartTimer(); }

void MenuWaitChecker::StartTimer() {
    if (_timerCo) stopRoutine(_timerCo);
    startRoutine(_timerCo, Timer());
}

void MenuWaitChecker::StopTimer() {
    if (_timerCo) stopRoutine(_timerCo);
    _onTimerStopped.invoke(*this);
}

// The starting frame's delta counts first, so the time is up in the first frame whose summed
// deltas pass the wait.
engine::Routine MenuWaitChecker::Timer() {
    float elapsed = 0;
    while (elapsed <= _waitForAnimation) {
        elapsed += runtime().time().deltaTime();
        co_await engine::NextFrame{};
    }
    _onTimeUp.invoke(*this);
}

}  // namespace UI
