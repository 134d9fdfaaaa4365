#pragma once
// One scrolling hazard: moves its object left by position, one step per frame, until its x reaches
// the reset mark, then stops and reports itself so the generator can place it again further right.

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/physics/box_collider2d.hpp"

namespace engine {
template <class T>
class TypeBuilder;
class Transform;
}  // namespace engine

class Obstacle : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Obstacle>& t);

    // Where the generator created this obstacle; nothing reads it.
    engine::Vec2 StartPosition{};
    // The reset mark, world x: the movement ends once the obstacle stands at or left of it.
    float Target = 0;
    // Leftward speed in world units per second, read afresh every step.
    float Speed = 0;

    // Raised with this obstacle when the movement reaches the reset mark. A handler may call
    // PlaceAt: the finishing movement then ends and only the new one runs.
    engine::EventSink<Obstacle&> OnResetMarkPassed() { return _onResetMarkPassed; }

    bool Waytrigger() const { return _wayTrigger; }
    // Switches the pass-zone trigger on or off.
    void SetWaytrigger(bool on);

    // Stops the running movement, if any, and starts a new one from where the obstacle stands.
    void MoveObstacle();
    void StopObstacle();
    // Stops the running movement, moves the obstacle to `position` and starts a new movement.
    void PlaceAt(engine::Vec3 position);
    // Whether a movement is running.
    bool Moving() const { return isRoutineRunning(_moveCo); }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    engine::Event<Obstacle&> _onResetMarkPassed;
    engine::Routine MovingObstacle();

    engine::Ref<engine::BoxCollider2D> _boxTrigger;
    bool _wayTrigger = false;
    bool _reportingMark = false;  // while OnResetMarkPassed is being raised
    engine::RoutineHandle _moveCo;
    engine::Transform* _transform = nullptr;
};
