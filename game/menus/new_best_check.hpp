#pragma once
// Tells the player when the run on screen has beaten the best so far: the mark shows ("New best!"
// on the game-over card) and the scene hears it (a shake of the score, say). The best itself is
// only raised when the run is reset, so until then a score above it is a new best.

#include "engine/core/bound_event.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "game/gameplay/score_manager.hpp"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace UI {

class NewBestCheck : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<NewBestCheck>& t);

    // Shows the mark when the score is above the best, and invokes OnNewBest; hides it otherwise.
    void Check();

    engine::BoundEvent OnNewBest;

protected:
    void Awake() override;

private:
    engine::Ref<ScoreManager> _scoreManager;
    engine::Ref<engine::SceneObject> _mark;
};

}  // namespace UI
