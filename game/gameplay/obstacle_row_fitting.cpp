/*
 * Awake copies the scene's spawn x, reset mark and row length, and every fit starts from those
 * copies, not from what an earlier fit moved, so a view that narrows again brings the row back in.
 * Start does the first fit and Update asks again each frame; FitToView returns early while the
 * width is unchanged.
 */
#include "game/gameplay/obstacle_row_fitting.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.hpp"
#include "engine/core/type_builder.hpp"
#include "game/gameplay/obstacle_generator.hpp"

void ObstacleRowFitting::Reflect(engine::TypeBuilder<ObstacleRowFitting>& t) {
    t.field<&ObstacleRowFitting::_generator>("_generator")
        .field<&ObstacleRowFitting::_spawnPoint>("_spawnPoint")
        .field<&ObstacleRowFitting::_camera>("_camera")
        .field<&ObstacleRowFitting::_enterBeyond>("_enterBeyond", {0, 100})
        .field<&ObstacleRowFitting::_leaveBeyond>("_leaveBeyond", {0, 100});
}

void ObstacleRowFitting::Awake() {
    if (!checkReference(_generator, "_generator") || !checkReference(_spawnPoint, "_spawnPoint")) return;
    _sceneSpawnX = _spawnPoint->transform().position().x;
    _sceneResetMark = _generator->resetMark();
    _sceneRowLength = _generator->rowLength();
}

void ObstacleRowFitting::Start() { FitToView(); }

// A window can be resized or made fullscreen at any time.
void ObstacleRowFitting::Update() { FitToView(); }

void ObstacleRowFitting::FitToView() {
    if (!_generator || !_spawnPoint) return;
    const engine::Camera* camera = _camera ? _camera.get() : engine::Camera::main(runtime());
    if (!camera || camera->halfWidth() <= 0) return;
    const float halfWidth = camera->halfWidth();
    // The initial -1 never equals a positive half width, so the first call always fits. Only the
    // width is compared: a camera that merely moves causes no refit.
    if (halfWidth == _fittedHalfWidth) return;
    _fittedHalfWidth = halfWidth;

    const float middle = camera->transform().position().x;
    const float right = middle + halfWidth, left = middle - halfWidth;
    const engine::Vec3 spawn = _spawnPoint->transform().position();
    _spawnPoint->transform().setPosition({std::max(_sceneSpawnX, right + _enterBeyond), spawn.y, spawn.z});
    const float resetMark = std::min(_sceneResetMark, left - _leaveBeyond);
    // When the first of the row reaches the mark, the last of it stands a row's length further on,
    // which is where the first lands again.
    const float spacing = _generator->spacing();
    int length = _sceneRowLength;
    // With the right edge at 5, _leaveBeyond 0.5, a mark of -5.5 and spacing 2, 11 / 2 = 5.5 gives
    // 6 obstacles. The cap of 1000 comes before the cast, so a tiny spacing cannot overflow the
    // int.
    if (spacing > 0) length = std::max(length, int(std::ceil(std::min((right + _leaveBeyond - resetMark) / spacing, 1000.0f))));
    _generator->FitRow(resetMark, length);
}
