#include "game/helpers/ui_helper.hpp"

#include <iterator>
#include <stdexcept>
#include <string>

#include "engine/ui/rect_transform.hpp"

namespace HelperClasses {

namespace {

// Column 0, 0.5, 1 by value modulo 3; row 1, 0.5, 0 by value divided by 3.
engine::Vec2 pointOf(int value) { return {0.5f * float(value % 3), 1.0f - 0.5f * float(value / 3)}; }

struct AnchorSpan {
    engine::Vec2 min, max;
};

// The presets past the nine single points stretch along one axis or both.
constexpr AnchorSpan kStretches[] = {
    {{0, 0}, {0, 1}},      // VertStretchLeft
    {{1, 0}, {1, 1}},      // VertStretchRight
    {{0.5f, 0}, {0.5f, 1}},  // VertStretchCenter
    {{0, 1}, {1, 1}},      // HorStretchTop
    {{0, 0.5f}, {1, 0.5f}},  // HorStretchMiddle
    {{0, 0}, {1, 0}},      // HorStretchBottom
    {{0, 0}, {1, 1}},      // StretchAll
};

constexpr int kPoints = 9;
constexpr int kAnchorPresets = kPoints + int(std::size(kStretches));

}  // namespace

void UIHelper::SetAnchor(engine::RectTransform& source, AnchorPresets align, engine::Vec2 offset) {
    source.setAnchoredPosition(offset);
    const int value = int(align);
    if (value < 0 || value >= kAnchorPresets) throw std::out_of_range("align: no anchor preset " + std::to_string(value));
    const AnchorSpan span = value < kPoints ? AnchorSpan{pointOf(value), pointOf(value)} : kStretches[value - kPoints];
    source.setAnchorMin(span.min);
    source.setAnchorMax(span.max);
}

void UIHelper::SetPivot(engine::RectTransform& source, PivotPresets preset) {
    const int value = int(preset);
    if (value < 0 || value >= kPoints) return;
    source.setPivot(pointOf(value));
}

}  // namespace HelperClasses
