#pragma once
// A translucent fish that flies the best run's path beside the player's: from each run's start it
// takes the height and tilt the best run had at the same time into its run, and leaves when that
// run first died or the player's fish dies; a revived run goes on without it. It never flies a
// daily course (the best run is a normal one), until the course is left.

#include <array>
#include <chrono>
#include <functional>
#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/scoped_handle.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/gameplay/ghost_path.hpp"

namespace engine {
template <class T>
class TypeBuilder;
}

class CharacterController;
class ScoreManager;

class GhostFish : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<GhostFish>& t);

    // Where the best run's path comes from: asked the first time the ghost is shown, at most once.
    // An empty complete path, or none (no best run yet, or none that can be flown), shows no ghost.
    // A path not yet complete is flown as far as it goes; where it has not got to yet the ghost
    // waits out of sight.
    static void SetPathSource(engine::Runtime& runtime, std::function<std::shared_ptr<const GhostPath>()> source);

    void SetShown(bool shown);
    bool Shown() const { return _shown; }
    // True while the ghost is in view.
    bool Flying() const { return _renderer && _renderer->enabled(); }
    // A run left for the title takes its ghost along.
    void StopFlying();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Source {
        std::function<std::shared_ptr<const GhostPath>()> path;
    };

    void StartFlying();
    void DailyDealt(std::chrono::year_month_day date);
    void DailyLeft();
    engine::Routine Following();

    engine::Ref<CharacterController> _fish;
    engine::Ref<engine::SpriteRenderer> _renderer;
    // A run starts at score 0; a revive keeps the score.
    engine::Ref<ScoreManager> _score;
    // Ahead of the fish, in world units, so a ghost on the same line still shows.
    float _offsetX = 0;
    bool _shown = false;
    bool _asked = false;
    bool _daily = false;
    std::shared_ptr<const GhostPath> _path;
    engine::RoutineHandle _flyCo;
    std::array<engine::ScopedHandle, 4> _whileEnabled;
};
