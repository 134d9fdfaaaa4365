/*
 * One flag gates the taps: the start of a run opens it, a fatal contact or a direct DisableInput
 * call shuts it, and Update checks it before passing a press to the characters gathered in Awake.
 */
#include "game/gameplay/input_manager.hpp"

#include "engine/core/runtime.hpp"
#include "engine/core/type_builder.hpp"
#include "game/gameplay/character_controller.hpp"
#include "game/gameplay/obstacle_interaction.hpp"

void InputManager::Reflect(engine::TypeBuilder<InputManager>& t) {
    t.op<&InputManager::DisableInput>("DisableInput");
}

void InputManager::Awake() {
    runtime().time().setTargetFrameRate(kTargetFrameRate);
    std::vector<engine::Component*> components;
    runtime().findObjectsOfType(components);
    for (engine::Component* c : components) {
        // The interface is not a component type, so every component is tried; one that does not
        // implement it gives an empty reference and is left out.
        if (auto character = engine::refAs<ICharacterController>(c)) _characterController.push_back(character);
    }
}

void InputManager::OnEnable() {
    _whileEnabled = {ObstacleInteraction::OnCollision(runtime()).connect<&InputManager::DisableInput>(this),
                     CharacterController::OnCharacterInPlace(runtime()).connect<&InputManager::EnableInput>(this)};
}

// Dropping the handles ends both subscriptions; the flag keeps its last value, and neither event
// changes it until OnEnable connects again.
void InputManager::OnDisable() { _whileEnabled = {}; }

void InputManager::Update() {
    if (!_shouldAcceptInput) return;
    if (!runtime().input().primaryDown()) return;
    // A press while game time stands still (a pause, its count) would be banked as a jump.
    if (runtime().time().timeScale() == 0) return;
    for (const auto& character : _characterController) {
        if (character) character->AddUpwardForce();
    }
}

void InputManager::EnableInput() { _shouldAcceptInput = true; }

void InputManager::DisableInput() { _shouldAcceptInput = false; }
