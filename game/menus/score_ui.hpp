#pragma once
// The running score as a bare number, rewritten on every OnScoreChange; the scene hears of each
// rewrite through _onTextChanged (a little pop of the label, say).

#include "engine/core/bound_event.hpp"
#include "game/menus/score_label.hpp"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace UI {

class ScoreUI : public ScoreLabel {
public:
    static void Reflect(engine::TypeBuilder<ScoreUI>& t);
    ScoreUI();

private:
    void UpdateScoreField(int score) override;

    engine::BoundEvent _onTextChanged;
};

}  // namespace UI
