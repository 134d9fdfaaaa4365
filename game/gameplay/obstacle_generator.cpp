#include "game/gameplay/obstacle_generator.hpp"

#include <algorithm>

#include "engine/core/runtime.hpp"
#include "engine/core/type_builder.hpp"
#include "game/gameplay/character_controller.hpp"
#include "game/gameplay/obstacle.hpp"

namespace {
// Every obstacle is a few objects with shapes; far more than a screen shows is a typing slip.
constexpr int kMostObstacles = 1000;
}  // namespace

void ObstacleGenerator::Reflect(engine::TypeBuilder<ObstacleGenerator>& t) {
    t.field<&ObstacleGenerator::_spawnPoint>("_spawnPoint")
        .field<&ObstacleGenerator::_obstacleToGenerate>("_obstacleToGenerate")
        .field<&ObstacleGenerator::_randomnessAtY>("_randomnessAtY")
        .field<&ObstacleGenerator::_targetToReach>("_targetToReach")
        .field<&ObstacleGenerator::_numberOfObstaclesToSpawnAtStart>("_numberOfObstaclesToSpawnAtStart", {0, kMostObstacles})
        .field<&ObstacleGenerator::_distanceBtwObstacles>("_distanceBtwObstacles")
        .field<&ObstacleGenerator::_startSpeed>("_startSpeed")
        .field<&ObstacleGenerator::_speedMul>("_speedMul")
        .field<&ObstacleGenerator::_changeSpeedAfterSeconds>("_changeSpeedAfterSeconds")
        .field<&ObstacleGenerator::_maxSpeed>("_maxSpeed")
        .op<&ObstacleGenerator::MoveAllObstacles>("MoveAllObstacles")
        .op<&ObstacleGenerator::StopAllObstacles>("StopAllObstacles")
        .op<&ObstacleGenerator::ResetAllObstacles>("ResetAllObstacles")
        .op<&ObstacleGenerator::MoveAllObstaclesToStart>("MoveAllObstaclesToStart")
        .op<&ObstacleGenerator::SwitchOffPassZones>("SwitchOffPassZones");
}

// Without a spawn point or a template there is no row to make or line up; the rest still runs.
void ObstacleGenerator::Awake() {
    checkReference(_spawnPoint, "_spawnPoint");
    checkReference(_obstacleToGenerate, "_obstacleToGenerate");
}

// Generation is added first, so on the first run the obstacles exist before they are set moving.
void ObstacleGenerator::OnEnable() {
    _whileEnabled = {CharacterController::OnCharacterInPlace(runtime()).connect<&ObstacleGenerator::GenerateObstacles>(this),
                     CharacterController::OnCharacterInPlace(runtime()).connect<&ObstacleGenerator::MoveAllObstacles>(this)};
}

void ObstacleGenerator::OnDisable() {
    _whileEnabled = {};
    stopSpeedRamp();
}

// Obstacles may outlive the generator; they must not call back into it then.
void ObstacleGenerator::OnDestroy() { _resetMarks.clear(); }

void ObstacleGenerator::SetCurrentSpeed(float speed) {
    _currentSpeed = speed;
    for (const auto& obstacle : _obstacles) obstacle->Speed = speed;
}

void ObstacleGenerator::GenerateObstacles() {
    if (!_obstacles.empty() || !_spawnPoint || !_obstacleToGenerate) return;
    SetCurrentSpeed(_startSpeed);
    for (int i = 0; i < _numberOfObstaclesToSpawnAtStart; ++i) {
        const float r = _randomnessAtY.draw(runtime().random());
        // Only the first height is relative to the spawn point; the others are absolute.
        const engine::Vec3 position =
            i == 0 ? _spawnPoint->transform().position() + engine::Vec3{0, r, 0}
                   : engine::Vec3{_obstacles.back()->transform().position().x + _distanceBtwObstacles, r, 0};
        SetupObstacle(position);
    }
}

void ObstacleGenerator::SetupObstacle(engine::Vec3 position) {
    engine::SceneObject& copy = runtime().instantiate(_obstacleToGenerate->gameObject(), position, engine::Quat::identity());
    Obstacle& obstacle = *copy.getComponent<Obstacle>();
    obstacle.Target = _targetToReach;
    obstacle.Speed = _currentSpeed;
    obstacle.StartPosition = position.xy();
    _resetMarks.push_back(obstacle.OnResetMarkPassed().connect<&ObstacleGenerator::AssignNewPositionTo>(this));
    _lastObstacle = &copy;
    _obstacles.emplace_back(&obstacle);
}

void ObstacleGenerator::FitRow(float target, int count) {
    _targetToReach = target;
    for (const auto& obstacle : _obstacles) obstacle->Target = target;
    _numberOfObstaclesToSpawnAtStart = std::clamp(count, _numberOfObstaclesToSpawnAtStart, kMostObstacles);
    if (_obstacles.empty() || !_obstacleToGenerate || !_lastObstacle) return;
    while (int(_obstacles.size()) < _numberOfObstaclesToSpawnAtStart) {
        const bool moving = _lastObstacle->getComponent<Obstacle>()->Moving();
        const float r = _randomnessAtY.draw(runtime().random());
        SetupObstacle({_lastObstacle->transform().position().x + _distanceBtwObstacles, r, 0});
        if (moving) _obstacles.back()->MoveObstacle();
    }
}

// The obstacle leaving at the left becomes the right end of the row, one spacing behind where the
// previous right end stands now.
void ObstacleGenerator::AssignNewPositionTo(Obstacle& obstacle) {
    obstacle.Speed = _currentSpeed;
    const float r = _randomnessAtY.draw(runtime().random());
    obstacle.PlaceAt({_lastObstacle->transform().position().x + _distanceBtwObstacles, r, 0});
    _lastObstacle = &obstacle.gameObject();
}

void ObstacleGenerator::ToggleObstaclesTrigger(bool toggle) {
    for (const auto& obstacle : _obstacles) obstacle->SetWaytrigger(toggle);
}

void ObstacleGenerator::MoveAllObstacles() {
    ToggleObstaclesTrigger(false);
    for (const auto& obstacle : _obstacles) {
        obstacle->StopObstacle();
        obstacle->Speed = _currentSpeed;
        obstacle->MoveObstacle();
    }
    ToggleObstaclesTrigger(true);
    stopSpeedRamp();
    // The time gathered toward the next step is kept, so a stopped ramp goes on where it was.
    startRoutine(_speedChangeCo, UpdatingSpeed());
}

void ObstacleGenerator::StopAllObstacles() {
    stopSpeedRamp();
    for (const auto& obstacle : _obstacles) obstacle->StopObstacle();
}

void ObstacleGenerator::ResetAllObstacles() {
    stopSpeedRamp();
    SetCurrentSpeed(_startSpeed);
    _seconds = 0;
    lineUpAtSpawnPoint(_startSpeed, _startSpeed);
}

void ObstacleGenerator::MoveAllObstaclesToStart() {
    stopSpeedRamp();
    lineUpAtSpawnPoint(_startSpeed, _currentSpeed);
}

// One evenly spaced row from the spawn point, at its height; movements are neither stopped nor
// started.
void ObstacleGenerator::lineUpAtSpawnPoint(float firstSpeed, float otherSpeed) {
    if (!_spawnPoint) return;
    for (std::size_t i = 0; i < _obstacles.size(); ++i) {
        Obstacle& obstacle = *_obstacles[i];
        const engine::Vec3 position = i == 0 ? _spawnPoint->transform().position()
                                             : _obstacles[i - 1]->transform().position() + engine::Vec3{_distanceBtwObstacles, 0, 0};
        obstacle.transform().setPosition(position);
        obstacle.Speed = i == 0 ? firstSpeed : otherSpeed;
        _lastObstacle = &obstacle.gameObject();
    }
}

void ObstacleGenerator::stopSpeedRamp() {
    if (_speedChangeCo) stopRoutine(_speedChangeCo);
}

engine::Routine ObstacleGenerator::UpdatingSpeed() {
    while (_currentSpeed < _maxSpeed) {
        _seconds += runtime().time().deltaTime();
        if (_seconds >= _changeSpeedAfterSeconds) {
            // What lies beyond the interval is dropped.
            _seconds = 0;
            CalculateObstacleSpeed();
        }
        co_await engine::NextFrame{};
    }
}

void ObstacleGenerator::CalculateObstacleSpeed() {
    const float v = _currentSpeed + _currentSpeed * _speedMul;
    SetCurrentSpeed(v >= _maxSpeed ? _maxSpeed : v);
}
