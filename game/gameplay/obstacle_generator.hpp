#pragma once
// The endless stream of obstacles: made once from a template when the first run begins, moved left
// at a common speed that grows step by step up to a maximum, and recycled to the right end of the
// row when they reach the reset mark, so no obstacle is ever made or destroyed after the first run.

#include <array>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/scoped_handle.hpp"
#include "game/gameplay/random_var.hpp"

namespace engine {
template <class T>
class TypeBuilder;
class SceneObject;
}  // namespace engine

class Obstacle;

class ObstacleGenerator : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ObstacleGenerator>& t);

    // Sets every obstacle moving at the current speed and (re)starts the speed ramp.
    void MoveAllObstacles();
    // Stops the ramp and every obstacle; the speed and the time gathered toward the next step stay.
    void StopAllObstacles();
    // Lines the obstacles up at the spawn point's height and resets the speed and the ramp.
    void ResetAllObstacles();
    // A run left mid-flight moves the fish and the stream at once: a pass zone still on around the
    // fish would count a point for nothing. MoveAllObstacles switches them on again.
    void SwitchOffPassZones() { ToggleObstaclesTrigger(false); }
    // Lines the obstacles up at the spawn point, keeping the speed reached.
    void MoveAllObstaclesToStart();
    // For a view wider than the scene's: the reset mark moves to `target`, for every obstacle too,
    // and the row holds at least `count` obstacles (at most 1000). Before the first run they are all
    // made then; after it the missing ones join the right end of the row as recycled ones do, at
    // fresh heights, moving if the row moves. The row never shrinks.
    void FitRow(float target, int count);

    // For tests and tools: the common speed, and the obstacles in creation order.
    float currentSpeed() const { return _currentSpeed; }
    const std::vector<engine::Ref<Obstacle>>& obstacles() const { return _obstacles; }
    // The course as the scene deals it: the range of gap heights, the spacing, the speeds.
    RandomVar heightRange() const { return _randomnessAtY; }
    float spacing() const { return _distanceBtwObstacles; }
    float resetMark() const { return _targetToReach; }
    int rowLength() const { return _numberOfObstaclesToSpawnAtStart; }
    float startSpeed() const { return _startSpeed; }
    float maxSpeed() const { return _maxSpeed; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void GenerateObstacles();
    void SetupObstacle(engine::Vec3 position);
    void AssignNewPositionTo(Obstacle& obstacle);
    void ToggleObstaclesTrigger(bool toggle);
    void CalculateObstacleSpeed();
    engine::Routine UpdatingSpeed();
    void stopSpeedRamp();
    // Writes the speed to every obstacle as well.
    void SetCurrentSpeed(float speed);
    void lineUpAtSpawnPoint(float firstSpeed, float otherSpeed);

    engine::Ref<engine::SceneObject> _spawnPoint;
    engine::Ref<Obstacle> _obstacleToGenerate;
    RandomVar _randomnessAtY;
    float _targetToReach = 0;
    int _numberOfObstaclesToSpawnAtStart = 0;
    float _distanceBtwObstacles = 0;
    float _startSpeed = 0;
    float _speedMul = 0;
    float _changeSpeedAfterSeconds = 0;
    float _maxSpeed = 0;

    engine::Ref<engine::SceneObject> _lastObstacle;
    // Before the first generation it is empty, so every operation simply finds no obstacles.
    std::vector<engine::Ref<Obstacle>> _obstacles;
    std::vector<engine::ScopedHandle> _resetMarks;  // of each obstacle
    float _currentSpeed = 0;
    float _seconds = 0;
    engine::RoutineHandle _speedChangeCo;
    std::array<engine::ScopedHandle, 2> _whileEnabled;
};
