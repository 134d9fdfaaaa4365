#pragma once
// Fits the obstacle row to a view wider than the scene's portrait one, so that pillars still come in
// beyond the right edge and go beyond the left: the spawn point moves out to the right edge plus
// _enterBeyond, the reset mark to the left edge less _leaveBeyond, and the row grows long enough
// that a recycled obstacle lands beyond the right edge. Wherever the scene's own spawn point and
// reset mark already lie that far out (a 9:16 or taller view) they stay exactly as they are. Refits
// whenever the width of the view changes.

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/camera.hpp"

namespace engine {
template <class T>
class TypeBuilder;
class SceneObject;
}  // namespace engine

class ObstacleGenerator;

class ObstacleRowFitting : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ObstacleRowFitting>& t);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void FitToView();

    engine::Ref<ObstacleGenerator> _generator;
    engine::Ref<engine::SceneObject> _spawnPoint;
    // Optional: the main camera is taken when empty.
    engine::Ref<engine::Camera> _camera;
    // World units beyond the edges, more than an obstacle's half width.
    float _enterBeyond = 0.6f;
    float _leaveBeyond = 0.5f;

    // The scene's own values, the least the row is fitted to.
    float _sceneSpawnX = 0;
    float _sceneResetMark = 0;
    int _sceneRowLength = 0;
    float _fittedHalfWidth = -1;
};
