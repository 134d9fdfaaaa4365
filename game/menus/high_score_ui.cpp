/*
 * Gives the base label the high score event to follow and writes the score behind a fixed caption:
 * 12 becomes "HighScore : 12".
 */
#include "game/menus/high_score_ui.hpp"

#include <string>

#include "engine/core/type_builder.hpp"
#include "game/gameplay/score_manager.hpp"

namespace UI {

void HighScoreUI::Reflect(engine::TypeBuilder<HighScoreUI>& t) { t.field<&HighScoreUI::_text>("_text"); }

HighScoreUI::HighScoreUI() : ScoreLabel(&ScoreManager::OnHighScoreChange) {}

void HighScoreUI::UpdateScoreField(int score) {
    if (_text) _text->setText("HighScore : " + std::to_string(score));
}

}  // namespace UI
