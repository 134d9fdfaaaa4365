/*
 * Feeds the shared label from the score manager's OnScoreChange and writes the number as plain
 * digits.
 */
#include "game/menus/score_ui.hpp"

#include <string>

#include "engine/core/type_builder.hpp"
#include "game/gameplay/score_manager.hpp"

namespace UI {

void ScoreUI::Reflect(engine::TypeBuilder<ScoreUI>& t) {
    t.field<&ScoreUI::_text>("_text").field<&ScoreUI::_onTextChanged>("_onTextChanged");
}

ScoreUI::ScoreUI() : ScoreLabel(&ScoreManager::OnScoreChange) {}

void ScoreUI::UpdateScoreField(int score) {
    if (_text) _text->setText(std::to_string(score));
    // Invoked even without a label, since only the text write is guarded.
    _onTextChanged.invoke(*this);
}

}  // namespace UI
