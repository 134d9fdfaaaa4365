#pragma once
// The rectangle of an interface element, placed in its parent's rectangle by anchors and a pivot.
//
// anchorMin and anchorMax are fractions of the parent's rectangle (0 = left or bottom, 1 = right or
// top); when they differ on an axis the rectangle stretches with the parent on that axis. The pivot
// is a fraction of the element's own size. anchoredPosition is the pivot's offset, in interface
// units, from the anchor reference point (the point between the anchors that the pivot names).
// sizeDelta is the size beyond the anchors' span: the full size on a point-anchored axis.
//
// Local scale and rotation are the scene object's transform; the layout pass writes the
// transform's local position (the pivot in the parent's pivot space), so world rotations and
// positions read from the transform agree with what is drawn. Canvas space is described in
// ui_viewport.hpp; the screen* functions speak window pixels (origin top left).

#include <array>
#include <cstddef>

#include "engine/core/component.hpp"
#include "engine/ui/affine2.hpp"
#include "engine/ui/layout_input.hpp"
#include "engine/ui/rect.hpp"

namespace engine {

template <class T>
class TypeBuilder;
class Canvas;

class RectTransform final : public Component {
public:
    // The object's rectangle, added when it has none (interface components call this in Awake).
    static RectTransform& of(SceneObject& object);

    Vec2 anchorMin() const { return anchorMin_; }
    void setAnchorMin(Vec2 v) { setLayoutInput(*this, anchorMin_, v); }
    Vec2 anchorMax() const { return anchorMax_; }
    void setAnchorMax(Vec2 v) { setLayoutInput(*this, anchorMax_, v); }
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 v) { setLayoutInput(*this, pivot_, v); }
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    void setAnchoredPosition(Vec2 v) { setLayoutInput(*this, anchoredPosition_, v); }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vec2 v) { setLayoutInput(*this, sizeDelta_, v); }

    // The rectangle around the pivot in local units, from the parent's size as it is now.
    Rect rect() const;
    float width() const { return rect().width; }
    float height() const { return rect().height; }
    // Sets the size along one axis keeping the anchors (the sizeDelta absorbs the anchors' span).
    void setWidth(float width);
    void setHeight(float height);

    Vec3 localScale() const;
    void setLocalScale(Vec3 scale);
    Quat localRotation() const;
    void setLocalRotation(Quat rotation);
    Quat rotation() const;
    void setRotation(Quat rotation);

    // The parent's rectangle, or null at the top of an interface tree.
    RectTransform* parentRect() const;
    // Direct children of the scene object (all of them, as the hierarchy lists them).
    std::size_t childCount() const;
    // The i-th direct child's rectangle, or null when it has none or i is past the end.
    RectTransform* child(std::size_t i) const;
    // The canvas at the top of this element's tree, or null.
    Canvas* rootCanvas() const;

    // Local units to canvas space, computed now from the whole parent chain.
    Affine2 localToCanvas() const;
    // The rectangle's corners in window pixels: local bottom-left, top-left, top-right,
    // bottom-right, computed now.
    std::array<Vec2, 4> screenCorners() const;
    // The window pixel in this rectangle's local units; false when the element is squashed flat.
    bool screenPointToLocal(Vec2 windowPixel, Vec2& local) const;
    bool containsScreenPoint(Vec2 windowPixel) const;

    // What the last layout pass placed; drawing and hit tests read these within that frame.
    const Affine2& laidOutToCanvas() const { return laidOutToCanvas_; }
    const Rect& laidOutRect() const { return laidOutRect_; }

    static void Reflect(TypeBuilder<RectTransform>& t);

protected:
    // An element appearing or going away changes the layout of its tree.
    void OnEnable() override { noteLayoutChange(*this); }
    void OnDisable() override { noteLayoutChange(*this); }

private:
    friend class UiLayout;

    // The size and pivot position in a parent rectangle given in the parent's pivot space.
    Vec2 sizeIn(Vec2 parentSize) const;
    Vec2 pivotPositionIn(const Rect& parentRect) const;
    Rect rectOfSize(Vec2 size) const { return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y}; }
    Affine2 localToParent(Vec2 pivotPosition) const;
    // The canvas this rectangle is the root of, or null.
    Canvas* canvasAtRoot() const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{};
    Vec2 sizeDelta_{100, 100};

    Affine2 laidOutToCanvas_{};
    Rect laidOutRect_{};
};

}  // namespace engine
