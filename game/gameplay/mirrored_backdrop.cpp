#include "game/gameplay/mirrored_backdrop.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/scene.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/type_builder.hpp"

void MirroredBackdrop::Reflect(engine::TypeBuilder<MirroredBackdrop>& t) {
    t.field<&MirroredBackdrop::_camera>("_camera");
}

void MirroredBackdrop::Start() {
    _renderer = getComponent<engine::SpriteRenderer>();
    CoverView();
}

// A window can be resized or made fullscreen at any time.
void MirroredBackdrop::Update() { CoverView(); }

void MirroredBackdrop::CoverView() {
    if (!_renderer || !_renderer->sprite()) return;
    const engine::Camera* camera = _camera ? _camera.get() : engine::Camera::main(runtime());
    if (!camera || camera->halfWidth() <= 0) return;
    const float width = 2 * _renderer->boundsExtents().x;
    const float step = width * Step() / _renderer->sprite()->size().x;
    if (!(step > 0)) return;
    const float halfView = camera->halfWidth();
    const float offCentre = std::fabs(transform().position().x - camera->transform().position().x);
    // The original covers half a width each way, every copy a step more.
    const float needed = std::ceil((halfView + offCentre - width / 2) / step);
    while (float(_copiesEachSide) < std::min(needed, 100.0f)) {
        ++_copiesEachSide;
        AddCopy(-_copiesEachSide);
        AddCopy(_copiesEachSide);
    }
}

// Neighbours overlap by a few pixels of the art, so that rounding where they are drawn never opens
// a gap between them.
float MirroredBackdrop::Step() const {
    const engine::Sprite& art = *_renderer->sprite();
    return art.size().x * (1 - 4 / std::max(art.pixelSize().x, 8.0f));
}

// `place` counts steps from the original, negative to its left; odd places are mirrored.
void MirroredBackdrop::AddCopy(int place) {
    engine::SceneObject& copy = gameObject().scene().createObject(gameObject().name() + " mirror " + std::to_string(place), &gameObject());
    copy.transform().setLocalPosition({float(place) * Step(), 0, 0});
    auto& renderer = copy.addComponent<engine::SpriteRenderer>();
    renderer.setSprite(_renderer->sprite());
    renderer.setColor(_renderer->color());
    renderer.setFlipX(_renderer->flipX() != (place % 2 != 0));
    renderer.setFlipY(_renderer->flipY());
    renderer.setSortingOrder(_renderer->sortingOrder());
}
