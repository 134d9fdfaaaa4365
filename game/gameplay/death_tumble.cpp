/*
 * Tumble stops the sideways drift and starts a routine that turns the sprite a step each frame;
 * ResetTumble ends that routine before righting the sprite, as its next step would tilt it again.
 */
#include "game/gameplay/death_tumble.hpp"

#include "engine/core/math.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/type_builder.hpp"

void DeathTumble::Reflect(engine::TypeBuilder<DeathTumble>& t) {
    t.field<&DeathTumble::_body>("_body")
        .field<&DeathTumble::_sprite>("_sprite")
        .field<&DeathTumble::_angle>("_angle")
        .field<&DeathTumble::_seconds>("_seconds")
        .op<&DeathTumble::Tumble>("Tumble")
        .op<&DeathTumble::ResetTumble>("ResetTumble");
}

void DeathTumble::Awake() {
    checkReference(_body, "_body");
    checkReference(_sprite, "_sprite");
}

void DeathTumble::Tumble() {
    if (_body) _body->setVelocity({0, _body->velocity().y});
    if (!_sprite) return;
    // A repeated call starts over from upright; two routines left running would both write the
    // rotation.
    if (_tumbleCo) stopRoutine(_tumbleCo);
    startRoutine(_tumbleCo, Tumbling());
}

void DeathTumble::ResetTumble() {
    if (_tumbleCo) stopRoutine(_tumbleCo);
    if (_sprite) _sprite->transform().setLocalRotation(engine::Quat::identity());
}

// Fast at first and settling, like a body knocked over.
engine::Routine DeathTumble::Tumbling() {
    float t = 0;
    while (_sprite) {
        // With _seconds at 0 or below, the first step sets the full angle and nothing is divided
        // by zero.
        const float f = _seconds > 0 ? engine::clamp01(t / _seconds) : 1.0f;
        // Halfway through the time, 1 - 0.5 * 0.5 puts the sprite at 0.75 of _angle.
        const float eased = 1 - (1 - f) * (1 - f);
        _sprite->transform().setLocalRotation(engine::Quat::euler(0, 0, _angle * eased));
        if (f >= 1) co_return;
        t += runtime().time().deltaTime();
        co_await engine::NextFrame{};
    }
}
