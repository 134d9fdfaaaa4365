#include "game/gameplay/fit_to_camera.hpp"

#include "engine/core/transform.hpp"
#include "engine/core/type_builder.hpp"

void FitToCamera::Reflect(engine::TypeBuilder<FitToCamera>& t) {
    t.field<&FitToCamera::_camera>("_camera")
        .field<&FitToCamera::_fitWidth>("_fitWidth")
        .field<&FitToCamera::_fitHeight>("_fitHeight");
}

void FitToCamera::Awake() { _transform = &transform(); }

void FitToCamera::Start() {
    _sr = getComponent<engine::SpriteRenderer>();
    ResizeSpriteToScreen();
}

void FitToCamera::ResizeSpriteToScreen() {
    if (!_sr || !_sr->sprite()) return;
    if (!_camera) _camera = engine::Camera::main(runtime());
    if (!_camera) return;
    const engine::Vec2 extents = _sr->sprite()->extents();
    const float visibleHeight = 2 * _camera->orthographicSize();
    // The camera's own pixels, not the window's: the world is letterboxed to its view, so the view
    // is the area the background has to fill.
    const float visibleWidth = visibleHeight / _camera->pixelHeight() * _camera->pixelWidth();
    const engine::Vec3 scale = _transform->localScale();
    const float sx = _fitWidth ? visibleWidth / (2 * extents.x) : scale.x;
    const float sy = _fitHeight ? visibleHeight / (2 * extents.y) : scale.y;
    _transform->setLocalScale({sx, sy, 1});
}
