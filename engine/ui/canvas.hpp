#pragma once
// The top of an interface tree: its rectangle covers the screen, and it is drawn over the world
// in sort order (higher on top) while enabled. Interface units scale from a reference resolution
// to the screen: with matchWidthOrHeight 0 the screen's width decides, with 1 its height, and in
// between the two are blended on a logarithmic scale (so 0.5 is the geometric mean).
//
// A canvas placed inside another interface rectangle is laid out and drawn as part of that tree;
// only its enabled flag (drawn or not) applies there.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/layout_input.hpp"

namespace engine {

template <class T>
class TypeBuilder;

class Canvas final : public Component {
public:
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { setLayoutInput(*this, sortingOrder_, order); }
    // Interface units the layout is made for. Usually 1080 × 1920 (portrait).
    Vec2 referenceResolution() const { return referenceResolution_; }
    void setReferenceResolution(Vec2 size) { setLayoutInput(*this, referenceResolution_, size); }
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    void setMatchWidthOrHeight(float match) { setLayoutInput(*this, matchWidthOrHeight_, clamp01(match)); }

    // Window pixels per interface unit at the current screen size.
    float scaleFactor() const;
    // The screen in interface units.
    Vec2 size() const;
    // The area it covers, in window pixels (see UiViewport).
    Vec2 screenSize() const;

    static void Reflect(TypeBuilder<Canvas>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int sortingOrder_ = 0;
    Vec2 referenceResolution_{1080, 1920};
    float matchWidthOrHeight_ = 0;
};

}  // namespace engine
