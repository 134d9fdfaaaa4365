/*
 * Ties the label's updates to the event its derived class chose, between enable and disable.
 */
#include "game/menus/score_label.hpp"

namespace UI {

void ScoreLabel::Awake() { checkReference(_text, "_text"); }

void ScoreLabel::OnEnable() { _whileEnabled = _source(runtime()).connect<&ScoreLabel::UpdateScoreField>(this); }

void ScoreLabel::OnDisable() { _whileEnabled.reset(); }

}  // namespace UI
