#pragma once
// An orthographic camera looking down the Z axis from its object's position. It shows
// 2 × orthographicSize world units vertically; the width follows from the shape of the screen's view.
// Screen positions are window pixels with the origin at the top left, as Input reports them.

#include "engine/core/component.hpp"
#include "engine/render/screen.hpp"

namespace engine {

template <class T>
class TypeBuilder;

class Camera : public Component {
public:
    static void Reflect(TypeBuilder<Camera>& t);

    // The first enabled camera on an active object of the running scenes, or null.
    static Camera* main(const Runtime& runtime);

    // Half the visible world height, in units. Usually 5; a size of 0 or less from scene data
    // reads as 5, and the setter ignores one.
    static constexpr float kDefaultOrthographicSize = 5;
    float orthographicSize() const { return orthographicSize_ > 0 ? orthographicSize_ : kDefaultOrthographicSize; }
    void setOrthographicSize(float size) { orthographicSize_ = size > 0 ? size : orthographicSize_; }
    // What the view shows where nothing is drawn.
    Color backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(Color color) { backgroundColor_ = color; }

    // The view on the screen, in window pixels.
    PixelRect pixelRect() const;
    float pixelWidth() const { return pixelRect().width; }
    float pixelHeight() const { return pixelRect().height; }
    // Window pixels per world unit.
    float pixelsPerUnit() const { return pixelRect().height / (2 * orthographicSize()); }
    // Half the visible world width, in units (0 while the view has no height).
    float halfWidth() const {
        const PixelRect view = pixelRect();
        return view.height > 0 ? orthographicSize() * view.width / view.height : 0;
    }

    // z of the result is the camera's own z.
    Vec3 screenToWorld(Vec2 screen) const;
    Vec2 worldToScreen(Vec3 world) const;
    // The same against any pixel rectangle the view fills (drawable pixels when drawing).
    Vec2 worldToPixels(Vec3 world, const PixelRect& view) const;

    const Screen& screen() const;

protected:
    // Keep the list main() reads.
    void OnEnable() final;
    void OnDisable() final;

private:
    float orthographicSize_ = kDefaultOrthographicSize;
    Color backgroundColor_{0.19f, 0.30f, 0.47f, 1};
};

}  // namespace engine
