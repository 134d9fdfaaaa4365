#include "game/gameplay/obstacle_interaction.hpp"

#include "engine/core/runtime.hpp"

engine::EventSink<> ObstacleInteraction::OnCollision(engine::Runtime& runtime) { return runtime.local<Events>().collision; }

engine::EventSink<> ObstacleInteraction::OnTriggerExit(engine::Runtime& runtime) {
    return runtime.local<Events>().triggerExit;
}
