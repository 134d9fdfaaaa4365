#include "game/gameplay/character_controller.hpp"

#include "engine/core/runtime.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/audio/audio_clip.hpp"
#include "game/gameplay/audio_manager.hpp"
#include "game/helpers/growing_share.hpp"

namespace {

engine::Quat tilt(float degrees) { return engine::Quat::euler(0, 0, degrees); }

}  // namespace

engine::EventSink<> CharacterController::OnCharacterInPlace(engine::Runtime& runtime) {
    return runtime.local<Events>().characterInPlace;
}

void CharacterController::Reflect(engine::TypeBuilder<CharacterController>& t) {
    t.field<&CharacterController::_onThrustSound>("_onThrustSound")
        .field<&CharacterController::_thrustAngle>("_thrustAngle")
        .field<&CharacterController::_downThrustAngle>("_downThrustAngle")
        .field<&CharacterController::_amountOfForce>("_amountOfForce")
        .field<&CharacterController::_resetTime>("_resetTime")
        .field<&CharacterController::OnGameStarting>("OnGameStarting")
        .field<&CharacterController::OnGameStarted>("OnGameStarted")
        .op<&CharacterController::MoveCharacter>("MoveCharacter")
        .op<&CharacterController::ResetCharacter>("ResetCharacter")
        .op<&CharacterController::ReviveCharacter>("ReviveCharacter")
        .requires_<engine::Rigidbody2D>();
}

void CharacterController::Awake() {
    _transform = &transform();
    _skinCustomizer = engine::refAs<ISkinCustomizer>(dynamic_cast<engine::Component*>(getComponent<ISkinCustomizer>()));
    _rb2D = getComponent<engine::Rigidbody2D>();
    // Without a skin changer the fish flies on with the sprite it has.
    checkReference(_skinCustomizer, "_skinCustomizer");
    _inPlace = OnCharacterInPlace(runtime()).connect<&CharacterController::StartRotation>(this);
}

void CharacterController::OnDestroy() { _inPlace.reset(); }

// The fish hangs where the scene placed it until a run begins.
void CharacterController::Start() { _rb2D->setGravityScale(0); }

void CharacterController::MoveCharacter() {
    if (_skinCustomizer) _skinCustomizer->ChangeSkin(CharacterState::Alive);
    OnGameStarting.invoke(*this);
    // The velocity is left alone: the glide overrides the position every frame.
    _rb2D->setGravityScale(0);
    if (_moveCo) stopRoutine(_moveCo);
    startRoutine(_moveCo, MovingCharacterTo(kStartPosition, kGlideTimeLimit));
}

// The glide starts slowly and covers an ever larger share of the rest each frame.
engine::Routine CharacterController::MovingCharacterTo(engine::Vec3 position, float inTime) {
    co_await HelperClasses::MoveByGrowingShare(runtime().time(), inTime, HelperClasses::LastStep::BeforeTheEnd,
                                               [this, position](float f) {
                                                   const engine::Vec3 p = _transform->position();
                                                   if (engine::distance(p, position) <= kArrivalTolerance) return true;
                                                   _transform->setPosition(
                                                       {p.x + f * (position.x - p.x), p.y + f * (position.y - p.y), 0});
                                                   return false;
                                               });
    // Arrived, or out of time: the run starts wherever the fish is, without a snap.
    StartGame();
}

void CharacterController::StartGame() {
    runtime().local<Events>().characterInPlace.raise();
    OnGameStarted.invoke(*this);
    _rb2D->setGravityScale(1);
}

// Every controller hears every OnCharacterInPlace, so all of them tilt back when any run begins.
void CharacterController::StartRotation() { startTiltBack(); }

void CharacterController::AddUpwardForce() {
    if (AudioManager* audio = AudioManager::Instance(runtime())) audio->PlayEffect(_onThrustSound);
    _transform->setLocalRotation(tilt(_thrustAngle));
    // Zeroing first makes every thrust give the same upward speed, whatever the fish was doing.
    _rb2D->setVelocity({0, 0});
    _rb2D->addForce(_amountOfForce, engine::ForceMode2D::Impulse);
    startTiltBack();
}

void CharacterController::startTiltBack() {
    if (_resetCo) stopRoutine(_resetCo);
    startRoutine(_resetCo, Rotating(tilt(_downThrustAngle), _resetTime));
}

// Like the glide, so the tilt-back eases in. When the time runs out the last rotation set stays;
// there is no final snap.
engine::Routine CharacterController::Rotating(engine::Quat target, float timeToReach) {
    co_await HelperClasses::MoveByGrowingShare(runtime().time(), timeToReach, HelperClasses::LastStep::AtTheEnd,
                                               [this, target](float f) {
                                                   const engine::Quat current = _transform->localRotation();
                                                   // For a pure tilt about z, z is the sine of half the
                                                   // angle: equal z means equal tilts.
                                                   if (engine::approximately(current.z, target.z)) {
                                                       _transform->setLocalRotation(target);
                                                       return true;
                                                   }
                                                   _transform->setLocalRotation(engine::nlerp(current, target, f));
                                                   return false;
                                               });
}

void CharacterController::ResetCharacter() {
    if (_moveCo) stopRoutine(_moveCo);
    _rb2D->setGravityScale(0);
    _rb2D->setVelocity({0, 0});
    _transform->setPosition({0, 0, 0});
    if (_resetCo) stopRoutine(_resetCo);
    _transform->setLocalRotation(engine::Quat::identity());
}

void CharacterController::ReviveCharacter() {
    ResetCharacter();
    MoveCharacter();
}
