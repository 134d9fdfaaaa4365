/*
 * Pairs each gameplay type with the text name it is registered under: interfaces first, then the
 * enumeration, the record and the components. The strings are separate from the C++ names, so
 * renaming a class leaves scenes working as long as its string stays the same.
 */
#include "game/gameplay/gameplay_types.hpp"

#include "engine/core/type_registry.hpp"
#include "game/gameplay/audio_manager.hpp"
#include "game/gameplay/character_controller.hpp"
#include "game/gameplay/character_state.hpp"
#include "game/gameplay/daily_course.hpp"
#include "game/gameplay/death_tumble.hpp"
#include "game/gameplay/fit_to_camera.hpp"
#include "game/gameplay/ghost_fish.hpp"
#include "game/gameplay/i_character_controller.hpp"
#include "game/gameplay/i_skin_customizer.hpp"
#include "game/gameplay/input_manager.hpp"
#include "game/gameplay/mirrored_backdrop.hpp"
#include "game/gameplay/obstacle.hpp"
#include "game/gameplay/obstacle_generator.hpp"
#include "game/gameplay/obstacle_interaction.hpp"
#include "game/gameplay/obstacle_row_fitting.hpp"
#include "game/gameplay/random_var.hpp"
#include "game/gameplay/score_manager.hpp"

namespace game {

void registerGameplayTypes(engine::TypeRegistry& r) {
    r.interface<ICharacterController>("ICharacterController");
    r.interface<ISkinCustomizer>("ISkinCustomizer");
    // The value names come from the table beside the enumeration, so a new state needs a row there
    // too.
    r.enumeration<CharacterState>("CharacterState", kCharacterStateNames);
    r.record<RandomVar>("RandomVar");

    // Just the name is given here; fields and operations are listed in a component's own Reflect,
    // as in DeathTumble, and a new field goes there.
    r.component<AudioManager>("AudioManager");
    r.component<CharacterController>("CharacterController");
    r.component<InputManager>("InputManager");
    r.component<Obstacle>("Obstacle");
    r.component<ObstacleGenerator>("ObstacleGenerator");
    r.component<FitToCamera>("FitToCamera");
    r.component<MirroredBackdrop>("MirroredBackdrop");
    r.component<ObstacleRowFitting>("ObstacleRowFitting");
    r.component<ObstacleInteraction>("ObstacleInteraction");
    r.component<ScoreManager>("ScoreManager");
    r.component<DeathTumble>("DeathTumble");
    r.component<DailyCourse>("DailyCourse");
    r.component<GhostFish>("GhostFish");
}

}  // namespace game
