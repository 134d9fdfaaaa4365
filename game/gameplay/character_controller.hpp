#pragma once
// The fish's flight. A tap (through the input manager) plays the thrust sound, tilts the fish up,
// gives it a fixed upward impulse and starts the tilt back down. Before each run the fish glides to
// the start position; when it is there, the class-wide OnCharacterInPlace starts the run for
// everyone (input, obstacles, and the tilt-back of every controller).

#include <memory>

#include "engine/core/bound_event.hpp"
#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/scoped_handle.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "game/gameplay/i_character_controller.hpp"
#include "game/gameplay/i_skin_customizer.hpp"

namespace engine {
template <class T>
class TypeBuilder;
class AudioClip;
class Transform;
}  // namespace engine

class CharacterController : public engine::Component, public ICharacterController {
public:
    static void Reflect(engine::TypeBuilder<CharacterController>& t);

    // World position every glide heads for.
    static constexpr engine::Vec3 kStartPosition{-1, 0, 0};
    // A glide that has not arrived after this many seconds starts the run where the fish is.
    static constexpr float kGlideTimeLimit = 7.5f;
    // Distance from the start position, in world units, that counts as arrived.
    static constexpr float kArrivalTolerance = 0.05f;

    // Raised when a glide ends: the run begins.
    static engine::EventSink<> OnCharacterInPlace(engine::Runtime& runtime);

    // Shows the alive skin and starts the glide to the start position (restarting a running one).
    void MoveCharacter();
    void AddUpwardForce() override;
    void ResetCharacter() override;
    void ReviveCharacter() override;

    // For tools that foresee the flight (the planning pilot): what one thrust does.
    struct Thrust {
        engine::Vec2 impulse;
        float angle;      // degrees, set at once
        float downAngle;  // degrees, eased back to
        float resetTime;  // seconds the tilt-back may take
    };
    Thrust thrust() const { return {_amountOfForce, _thrustAngle, _downThrustAngle, _resetTime}; }

    // Invoked when a glide to the start position begins.
    engine::BoundEvent OnGameStarting;
    // Invoked when a run begins, right after OnCharacterInPlace.
    engine::BoundEvent OnGameStarted;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    friend struct engine::EventProbe<CharacterController>;
    struct Events {
        engine::Event<> characterInPlace;
    };

    void StartRotation();
    void StartGame();
    void startTiltBack();
    engine::Routine MovingCharacterTo(engine::Vec3 position, float inTime);
    engine::Routine Rotating(engine::Quat target, float timeToReach);

    std::shared_ptr<engine::AudioClip> _onThrustSound;
    // Degrees about z.
    float _thrustAngle = 0;
    float _downThrustAngle = 0;
    // Newton-seconds.
    engine::Vec2 _amountOfForce{};
    // Seconds the tilt-back may take at most; expected above 0.
    float _resetTime = 0;

    engine::Ref<engine::Rigidbody2D> _rb2D;
    engine::Ref<ISkinCustomizer> _skinCustomizer;
    engine::Transform* _transform = nullptr;
    engine::RoutineHandle _moveCo;
    engine::RoutineHandle _resetCo;
    engine::ScopedHandle _inPlace;
};
