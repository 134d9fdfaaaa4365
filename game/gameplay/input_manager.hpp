#pragma once
// Turns taps into thrusts: on every frame in which the primary pointer goes down it calls
// AddUpwardForce on every character, but only between OnCharacterInPlace (a run begins) and
// OnCollision (a fatal contact), or until a run left for the title turns it off. The press is
// taken from the whole screen. Also fixes the target frame rate at 60.

#include <array>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/scoped_handle.hpp"
#include "game/gameplay/i_character_controller.hpp"

namespace engine {
template <class T>
class TypeBuilder;
}

class InputManager : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<InputManager>& t);

    static constexpr int kTargetFrameRate = 60;

    // Taps give no thrust until the next OnCharacterInPlace.
    void DisableInput();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void EnableInput();

    // Collected once at creation: a character made later is not driven.
    std::vector<engine::Ref<ICharacterController>> _characterController;
    bool _shouldAcceptInput = false;
    std::array<engine::ScopedHandle, 2> _whileEnabled;
};
