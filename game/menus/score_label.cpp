/*
 * Ties the subclass's UpdateScoreField to the event picked at construction, adding and removing an
 * identically bound delegate.
 */
#include "game/menus/score_label.hpp"

namespace UI {

void ScoreLabel::Awake() { checkReference(_text, "_text"); }

void ScoreLabel::OnEnable() { _source(runtime()).add(engine::Delegate<int>::bind<&ScoreLabel::UpdateScoreField>(this)); }

void ScoreLabel::OnDisable() {
    _source(runtime()).remove(engine::Delegate<int>::bind<&ScoreLabel::UpdateScoreField>(this));
}

}  // namespace UI
