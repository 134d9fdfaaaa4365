#pragma once
// The tests' stand-ins for the owners of class-wide events, for suites that build a listener
// before (or without) the component that raises its event.

#include "engine/core/event.hpp"
#include "engine/core/runtime.hpp"
#include "game/gameplay/character_controller.hpp"
#include "game/gameplay/obstacle_interaction.hpp"
#include "game/menus/music_toggle.hpp"

template <>
struct engine::EventProbe<CharacterController> {
    static void characterInPlace(engine::Runtime& r) { r.local<CharacterController::Events>().characterInPlace.raise(); }
};

template <>
struct engine::EventProbe<ObstacleInteraction> {
    static void collision(engine::Runtime& r) { r.local<ObstacleInteraction::Events>().collision.raise(); }
    static void triggerExit(engine::Runtime& r) { r.local<ObstacleInteraction::Events>().triggerExit.raise(); }
};

template <>
struct engine::EventProbe<UI::MusicToggle> {
    static void musicToggled(engine::Runtime& r, bool on) { r.local<UI::MusicToggle::Events>().musicToggled.raise(on); }
};
