#include "game/game_types.hpp"

#include "engine/core/type_registry.hpp"
#include "game/ads/ads_types.hpp"
#include "game/animations/animation_types.hpp"
#include "game/gameplay/audio_manager.hpp"
#include "game/gameplay/character_controller.hpp"
#include "game/gameplay/character_state.hpp"
#include "game/gameplay/fit_to_camera.hpp"
#include "game/gameplay/input_manager.hpp"
#include "game/gameplay/mirrored_backdrop.hpp"
#include "game/gameplay/obstacle.hpp"
#include "game/gameplay/obstacle_generator.hpp"
#include "game/gameplay/obstacle_row_fitting.hpp"
#include "game/gameplay/random_var.hpp"
#include "game/gameplay/run_types.hpp"
#include "game/menus/canvas_toggler.hpp"
#include "game/menus/interactive_background.hpp"
#include "game/menus/interactive_text.hpp"
#include "game/menus/menu_control_types.hpp"
#include "game/notifications/notification_types.hpp"
#include "game/notifications/panel_types.hpp"
#include "game/skins/active_fish_data.hpp"
#include "game/skins/change_fish_data.hpp"
#include "game/skins/fish_data.hpp"
#include "game/skins/skin_customizer.hpp"

namespace game {

void registerGameTypes(engine::TypeRegistry& r) {
    r.interface<ICharacterController>("ICharacterController");
    r.interface<ISkinCustomizer>("ISkinCustomizer");
    r.enumeration<CharacterState>("CharacterState", {{"Alive", CharacterState::Alive}, {"Dead", CharacterState::Dead}});
    r.record<RandomVar>("RandomVar");

    r.asset<FishSkins::FishData>("FishData");
    r.asset<FishSkins::ActiveFishData>("ActiveFishData");
    r.asset<FishSkins::ChangeFishData>("ChangeFishData");

    r.component<AudioManager>("AudioManager");
    r.component<CharacterController>("CharacterController");
    r.component<SkinCustomizer>("SkinCustomizer");
    r.component<InputManager>("InputManager");
    r.component<Obstacle>("Obstacle");
    r.component<ObstacleGenerator>("ObstacleGenerator");
    r.component<FitToCamera>("FitToCamera");
    r.component<MirroredBackdrop>("MirroredBackdrop");
    r.component<ObstacleRowFitting>("ObstacleRowFitting");
    r.component<UI::InteractiveBackground>("InteractiveBackground");
    r.component<UI::InteractiveText>("InteractiveText");
    r.component<UI::CanvasToggler>("CanvasToggler");
    registerMenuControlTypes(r);
    Notifications::registerNotificationTypes(r);
    UI::AnimationsHandlers::registerAnimationTypes(r);
    registerRunTypes(r);
    registerAdsTypes(r);
    Notifications::registerNotificationPanelTypes(r);
}

}  // namespace game
