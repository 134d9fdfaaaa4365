#pragma once
// Tells the scene when the run on screen has beaten the best so far (a shake of the score on the
// game-over card, say). The best itself is only raised when the run is reset, so until then a
// score above it is a new best.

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

    // Invokes OnNewBest when the score is above the best.
    void Check();

    engine::BoundEvent OnNewBest;

protected:
    void Awake() override;

private:
    engine::Ref<ScoreManager> _scoreManager;
};

}  // namespace UI
