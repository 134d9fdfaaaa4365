/*
 * Ties the component classes of a run to the strings they are registered under, in one call on the
 * registry passed in. Each string is written out apart from its class, so renaming a class here
 * need not change the name that scene files hold.
 */
#include "game/gameplay/run_types.hpp"

#include "engine/core/type_registry.hpp"
#include "game/gameplay/daily_course.hpp"
#include "game/gameplay/death_tumble.hpp"
#include "game/gameplay/ghost_fish.hpp"
#include "game/gameplay/obstacle_interaction.hpp"
#include "game/gameplay/score_manager.hpp"
#include "game/menus/daily_label.hpp"
#include "game/menus/game_over_panel.hpp"
#include "game/menus/high_score_ui.hpp"
#include "game/menus/new_best_check.hpp"
#include "game/menus/score_ui.hpp"

namespace game {

void registerRunTypes(engine::TypeRegistry& r) {
    r.component<ObstacleInteraction>("ObstacleInteraction");
    r.component<ScoreManager>("ScoreManager");
    r.component<DeathTumble>("DeathTumble");
    r.component<DailyCourse>("DailyCourse");
    // The registered names leave out the UI namespace, so they must stay distinct without it.
    r.component<UI::DailyLabel>("DailyLabel");
    r.component<GhostFish>("GhostFish");
    r.component<UI::ScoreUI>("ScoreUI");
    r.component<UI::HighScoreUI>("HighScoreUI");
    r.component<UI::GameOverPanel>("GameOverPanel");
    r.component<UI::NewBestCheck>("NewBestCheck");
}

}  // namespace game
