#pragma once
// Base of everything an interface element draws (images, text): a colour, whether the pointer can
// hit it, and a tint laid over the colour by selectables (hover, pressed and disabled looks).

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/ui/layout_input.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

class UiPainter;

class Graphic : public Component {
public:
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    // Whether the pointer hits this element (and so the handlers on it and above it).
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }
    // Multiplied into the colour when drawn; white leaves it as it is.
    Color tint() const { return tint_; }
    void setTint(Color c) { tint_ = c; }
    // The colour drawn, with `alpha` (the groups' alpha) multiplied in.
    Color drawnColor(float alpha) const;

    RectTransform& rectTransform() const;

    // Draws the laid-out element. `alpha` is the product of the canvas groups above it.
    virtual void draw(UiPainter& painter, float alpha) = 0;
    // Starts making what a draw at this scale will need (UiPainter's pixelsPerUnit and
    // scaleFactor), before there is a renderer to make it with.
    virtual void prepare(float /*pixelsPerUnit*/, float /*scaleFactor*/, float /*alpha*/) {}

protected:
    void Awake() override;
    // A graphic turned on or off joins or leaves the drawn and hit-tested elements.
    void OnEnable() override { noteLayoutChange(*this); }
    void OnDisable() override { noteLayoutChange(*this); }

    // The fields every graphic shares, registered by each graphic type's Reflect.
    template <class T>
    static void reflectGraphic(TypeBuilder<T>& t) {
        t.template field<&T::color_>("color").template field<&T::raycastTarget_>("raycastTarget");
    }

    Color color_ = Color::white();
    bool raycastTarget_ = true;

private:
    Color tint_ = Color::white();
    mutable Ref<RectTransform> rect_;  // the object's own rectangle, found again if replaced
};

}  // namespace engine
