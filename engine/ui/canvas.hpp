#pragma once
// The top of an interface tree: its rectangle covers the screen, and it is drawn over the world
// in sort order (higher on top) while enabled. Interface units scale from a reference resolution
// to the screen: with matchWidthOrHeight 0 the screen's width decides, with 1 its height, and in
// between the two are blended on a logarithmic scale (so 0.5 is the geometric mean).
//
// A canvas placed inside another interface rectangle is laid out and drawn as part of that tree;
// only its enabled flag (drawn or not) applies there.

#include <algorithm>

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
    // While the canvas is drawn, a changed picture is shown at most every this many frames (1 to
    // 4; usually 1). A screen whose only motion is a slow idle animation looks the same at 2 and
    // repaints half as often; a change after a still spell still shows at once.
    int framesPerPicture() const { return framesPerPicture_; }
    void setFramesPerPicture(int frames) { framesPerPicture_ = std::clamp(frames, 1, 4); }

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
    int framesPerPicture_ = 1;
};

}  // namespace engine
