/*
 * Ties the menu component classes to the names scene files use for them. It is one flat list of
 * calls on the registry it is handed, and it keeps no state of its own.
 */
#include "game/menus/menu_types.hpp"

#include "engine/core/type_registry.hpp"
#include "game/menus/ad_disclaimer.hpp"
#include "game/menus/canvas_toggler.hpp"
#include "game/menus/clear_of_play_placement.hpp"
#include "game/menus/daily_label.hpp"
#include "game/menus/game_over_panel.hpp"
#include "game/menus/ghost_toggle.hpp"
#include "game/menus/high_score_ui.hpp"
#include "game/menus/interactive_background.hpp"
#include "game/menus/interactive_text.hpp"
#include "game/menus/menu_wait_checker.hpp"
#include "game/menus/music_toggle.hpp"
#include "game/menus/new_best_check.hpp"
#include "game/menus/radial_loading.hpp"
#include "game/menus/return_to_title.hpp"
#include "game/menus/run_pause.hpp"
#include "game/menus/score_ui.hpp"
#include "game/menus/setting_button_option_menu.hpp"
#include "game/menus/setting_button_resource.hpp"
#include "game/menus/toggle_revive_button.hpp"

namespace game {

// A new menu component needs its header above and a line here. The string is what scenes refer to,
// so a renamed class must keep its old string or the scenes must change with it. The names leave
// out the UI namespace.
void registerMenuTypes(engine::TypeRegistry& r) {
    r.component<UI::InteractiveBackground>("InteractiveBackground");
    r.component<UI::InteractiveText>("InteractiveText");
    r.component<UI::CanvasToggler>("CanvasToggler");
    // This switch and GhostToggle build on Toggle, which has no entry in this list.
    r.component<UI::MusicToggle>("MusicToggle");
    r.component<UI::GhostToggle>("GhostToggle");
    r.component<UI::MenuWaitChecker>("MenuWaitChecker");
    r.component<UI::RadialLoading>("RadialLoading");
    r.component<UI::RunPause>("RunPause");
    r.component<UI::ReturnToTitle>("ReturnToTitle");
    r.component<UI::SettingButtonOptionMenu>("SettingButtonOptionMenu");
    r.component<UI::SettingButtonResource>("SettingButtonResource");
    r.component<UI::ToggleReviveButton>("ToggleReviveButton");
    r.component<UI::ADDisclaimer>("ADDisclaimer");
    r.component<UI::ClearOfPlayPlacement>("ClearOfPlayPlacement");
    r.component<UI::DailyLabel>("DailyLabel");
    r.component<UI::ScoreUI>("ScoreUI");
    r.component<UI::HighScoreUI>("HighScoreUI");
    // Its fields refer to a CanvasToggler and a ToggleReviveButton, so a scene using the panel
    // relies on those two entries as well.
    r.component<UI::GameOverPanel>("GameOverPanel");
    r.component<UI::NewBestCheck>("NewBestCheck");
}

}  // namespace game
