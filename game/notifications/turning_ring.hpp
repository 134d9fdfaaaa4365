#pragma once
// Turns its element steadily about its centre while shown: the loading screen's ring. It keeps
// turning while the game is paused, since loading goes on then too.

#include "engine/core/component.hpp"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Notifications {

class TurningRing final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<TurningRing>& t);

protected:
    void Update() override;

private:
    // Clockwise when positive.
    float _degreesPerSecond = 270;
    float _angle = 0;
};

}  // namespace Notifications
