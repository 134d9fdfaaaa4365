#pragma once
// Places an interface rectangle by named presets instead of raw numbers: anchors for one of 16
// placements, the pivot for one of 9 points. The first nine values of both enumerations name the
// same points in the same order, so equal values put pivot and anchor on the same point.

#include "engine/core/math.hpp"

namespace engine {
class RectTransform;
}

namespace HelperClasses {

enum class AnchorPresets : int {
    TopLeft, TopCenter, TopRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    BottomLeft, BottomCenter, BottomRight,
    VertStretchLeft, VertStretchRight, VertStretchCenter,
    HorStretchTop, HorStretchMiddle, HorStretchBottom,
    StretchAll
};

enum class PivotPresets : int {
    TopLeft, TopCenter, TopRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    BottomLeft, BottomCenter, BottomRight
};

class UIHelper {
public:
    UIHelper() = delete;

    // Sets the anchored position to `offset`, then the anchors of `align`. A value outside the
    // enumeration throws std::out_of_range naming `align`, with the position already changed.
    static void SetAnchor(engine::RectTransform& source, AnchorPresets align, engine::Vec2 offset);
    // A value outside the enumeration leaves the pivot as it is.
    static void SetPivot(engine::RectTransform& source, PivotPresets preset);
};

}  // namespace HelperClasses
