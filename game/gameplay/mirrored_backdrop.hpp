#pragma once
// Lays mirrored copies of its object's sprite beside it, as many as the camera's view needs, so a
// backdrop painted for a portrait view fills a wider one too: each copy mirrors its neighbour, so
// the art runs on across every seam. The copies are children of the object (its scale and place)
// with its sprite, colour and sorting order; they are made when the view grows wider and kept.

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

class MirroredBackdrop : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<MirroredBackdrop>& t);

    // Copies on each side so far.
    int copiesEachSide() const { return _copiesEachSide; }

protected:
    void Start() override;
    void Update() override;

private:
    void CoverView();
    void AddCopy(int place);
    // From one copy to the next, in the art's own units.
    float Step() const;

    // Optional: the main camera is taken when empty.
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::SpriteRenderer> _renderer;
    int _copiesEachSide = 0;
};
