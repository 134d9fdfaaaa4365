#pragma once
// The dead fish's fall: it stops drifting sideways (a pillar that hit it would otherwise throw it
// off screen) and turns belly-up while it sinks. It turns the fish's sprite, a child of the body,
// so the flight's own tilt of the body neither fights it nor is undone by it.

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace engine {
template <class T>
class TypeBuilder;
}

class DeathTumble : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<DeathTumble>& t);

    void Tumble();
    // Upright again, at once.
    void ResetTumble();

protected:
    void Awake() override;

private:
    engine::Routine Tumbling();

    engine::Ref<engine::Rigidbody2D> _body;
    engine::Ref<engine::SceneObject> _sprite;
    // Degrees about z, reached after _seconds.
    float _angle = 0;
    float _seconds = 0;
    engine::RoutineHandle _tumbleCo;
};
