#include "game/gameplay/obstacle_interaction.hpp"

engine::Event<> ObstacleInteraction::OnCollision;
engine::Event<> ObstacleInteraction::OnTriggerExit;
