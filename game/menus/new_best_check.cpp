/*
 * Compares the current score with the stored best when the scene calls Check, and keeps no state
 * of its own.
 */
#include "game/menus/new_best_check.hpp"

#include "engine/core/type_registry.hpp"

namespace UI {

void NewBestCheck::Reflect(engine::TypeBuilder<NewBestCheck>& t) {
    t.field<&NewBestCheck::_scoreManager>("_scoreManager")
        .field<&NewBestCheck::OnNewBest>("OnNewBest")
        .op<&NewBestCheck::Check>("Check");
}

void NewBestCheck::Awake() { checkReference(_scoreManager, "_scoreManager"); }

void NewBestCheck::Check() {
    // Strictly above: with a best of 10, a score of 10 stays silent and 11 invokes the event.
    if (_scoreManager && _scoreManager->Score() > _scoreManager->HighScore()) OnNewBest.invoke(*this);
}

}  // namespace UI
