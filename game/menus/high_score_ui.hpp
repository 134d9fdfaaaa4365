#pragma once
// The best score with its caption, rewritten on every OnHighScoreChange (the stored best arrives
// before the first frame).

#include "game/menus/score_label.hpp"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace UI {

class HighScoreUI : public ScoreLabel {
public:
    static void Reflect(engine::TypeBuilder<HighScoreUI>& t);
    HighScoreUI();

private:
    void UpdateScoreField(int score) override;
};

}  // namespace UI
