#pragma once
// Scales a background sprite once, before its first frame, so that its width, height or both match
// what the camera shows. It does not move the sprite and does not refit later.

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace engine {
template <class T>
class TypeBuilder;
class Transform;
}  // namespace engine

class FitToCamera : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<FitToCamera>& t);

protected:
    void Awake() override;
    void Start() override;

private:
    void ResizeSpriteToScreen();

    // Optional: the main camera is taken (and kept here) when empty.
    engine::Ref<engine::Camera> _camera;
    bool _fitWidth = false;
    bool _fitHeight = false;
    engine::Ref<engine::SpriteRenderer> _sr;
    engine::Transform* _transform = nullptr;
};
