/*
 * On request, compares the run's score with the best, sets the mark to match and raises OnNewBest
 * if it was beaten.
 */
#include "game/menus/new_best_check.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/core/type_builder.hpp"

namespace UI {

void NewBestCheck::Reflect(engine::TypeBuilder<NewBestCheck>& t) {
    t.field<&NewBestCheck::_scoreManager>("_scoreManager")
        .field<&NewBestCheck::_mark>("_mark")
        .field<&NewBestCheck::OnNewBest>("OnNewBest")
        .op<&NewBestCheck::Check>("Check");
}

void NewBestCheck::Awake() {
    checkReference(_scoreManager, "_scoreManager");
    checkReference(_mark, "_mark");
}

void NewBestCheck::Check() {
    // Strictly greater: 12 against 12 is no new best. Check must therefore run before the high
    // score takes in this score.
    const bool beaten = _scoreManager && _scoreManager->Score() > _scoreManager->HighScore();
    if (_mark) _mark->setActive(beaten);
    if (beaten) OnNewBest.invoke(*this);
}

}  // namespace UI
