/*
 * Keeps the enabled cameras listed per runtime and converts between world units and window pixels.
 * Both directions use the same scale, taken from the view's height, so they undo each other in x
 * and y.
 */
#include "engine/render/camera.hpp"

#include "engine/core/enabled_components.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/type_builder.hpp"

namespace engine {

void Camera::Reflect(TypeBuilder<Camera>& t) {
    t.field<&Camera::orthographicSize_>("orthographicSize").field<&Camera::backgroundColor_>("backgroundColor");
}

Camera* Camera::main(const Runtime& runtime) {
    const auto enabled = EnabledComponents<Camera>::of(runtime);
    return enabled.empty() ? nullptr : enabled.front();
}

void Camera::OnEnable() { EnabledComponents<Camera>::add(*this); }

void Camera::OnDisable() { EnabledComponents<Camera>::remove(*this); }

const Screen& Camera::screen() const {
    // Without a platform (plain tests) the view is the default portrait window.
    static const Screen fallback;
    const Screen* s = runtime().service<Screen>();
    return s ? *s : fallback;
}

PixelRect Camera::pixelRect() const { return screen().viewport(); }

Vec2 Camera::worldToPixels(Vec3 world, const PixelRect& view) const {
    // With a 400 by 600 view at 0, 0, size 5 and the eye at the origin, the scale is 60, and world
    // (1, 2) lands on pixel (260, 180). y is subtracted because pixels count downwards.
    const float scale = view.height / (2 * orthographicSize());
    const Vec3 eye = transform().position();
    return {view.x + view.width * 0.5f + (world.x - eye.x) * scale,
            view.y + view.height * 0.5f - (world.y - eye.y) * scale};
}

Vec2 Camera::worldToScreen(Vec3 world) const { return worldToPixels(world, pixelRect()); }

// The inverse of worldToPixels over pixelRect: pixel (260, 180) of that view gives (1, 2) again.
Vec3 Camera::screenToWorld(Vec2 screen) const {
    const PixelRect view = pixelRect();
    const float scale = view.height / (2 * orthographicSize());
    const Vec3 eye = transform().position();
    return {eye.x + (screen.x - view.x - view.width * 0.5f) / scale,
            eye.y - (screen.y - view.y - view.height * 0.5f) / scale, eye.z};
}

}  // namespace engine
