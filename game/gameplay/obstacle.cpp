#include "game/gameplay/obstacle.hpp"

#include "engine/core/runtime.hpp"
#include "engine/core/type_builder.hpp"

void Obstacle::Reflect(engine::TypeBuilder<Obstacle>& t) {
    t.field<&Obstacle::_boxTrigger>("_boxTrigger")
        .op<&Obstacle::MoveObstacle>("MoveObstacle")
        .op<&Obstacle::StopObstacle>("StopObstacle");
}

void Obstacle::Awake() {
    _transform = &transform();
    checkReference(_boxTrigger, "_boxTrigger");
}

void Obstacle::OnDisable() { StopObstacle(); }

void Obstacle::SetWaytrigger(bool on) {
    _wayTrigger = on;
    if (_boxTrigger) _boxTrigger->setEnabled(on);
}

void Obstacle::MoveObstacle() {
    if (_moveCo) stopRoutine(_moveCo);
    startRoutine(_moveCo, MovingObstacle());
}

void Obstacle::StopObstacle() {
    if (_moveCo) stopRoutine(_moveCo);
}

void Obstacle::PlaceAt(engine::Vec3 position) {
    if (_moveCo) stopRoutine(_moveCo);
    _transform->setPosition(position);
    MoveObstacle();
}

engine::Routine Obstacle::MovingObstacle() {
    // Placed again from inside its own report but still at or left of the mark (a spacing of 0,
    // a mark far right): the next report waits for the next frame instead of recursing, whatever
    // the values.
    if (_reportingMark && _transform->position().x <= Target) co_await engine::NextFrame{};
    while (true) {
        const engine::Vec3 p = _transform->position();
        if (p.x <= Target) {
            _reportingMark = true;
            _onResetMarkPassed.raise(*this);
            _reportingMark = false;
            co_return;
        }
        _transform->setPosition({p.x - Speed * runtime().time().deltaTime(), p.y, p.z});
        co_await engine::NextFrame{};
    }
}
