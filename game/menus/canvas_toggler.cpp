/*
 * Brings a canvas, its raycaster and, where asked for, a canvas group to one state, then raises
 * the matching scene event. Toggle goes through ToggleCanvas, so direct calls and toggles share
 * one remembered state.
 */
#include "game/menus/canvas_toggler.hpp"

#include "engine/core/type_builder.hpp"

namespace UI {

void CanvasToggler::Reflect(engine::TypeBuilder<CanvasToggler>& t) {
    t.field<&CanvasToggler::_hasCanvasGroup>("_hasCanvasGroup")
        .field<&CanvasToggler::_canvas>("_canvas")
        .field<&CanvasToggler::_graphicRaycaster>("_graphicRaycaster")
        .field<&CanvasToggler::_canvasGroup>("_canvasGroup")
        .field<&CanvasToggler::OnCanvasOpened>("OnCanvasOpened")
        .field<&CanvasToggler::OnCanvasClosed>("OnCanvasClosed")
        .op<&CanvasToggler::Toggle>("Toggle")
        .op<&CanvasToggler::ToggleCanvas>("ToggleCanvas");
}

void CanvasToggler::Awake() {
    checkReference(_canvas, "_canvas");
    checkReference(_graphicRaycaster, "_graphicRaycaster");
    if (_hasCanvasGroup) checkReference(_canvasGroup, "_canvasGroup");
}

void CanvasToggler::Toggle() { ToggleCanvas(!_toggle); }

// The state is not compared with the last one: opening an open canvas raises OnCanvasOpened again.
void CanvasToggler::ToggleCanvas(bool active) {
    // Set before the event, so a listener that calls Toggle reverses the new state.
    _toggle = active;
    if (_canvas) _canvas->setEnabled(active);
    if (_graphicRaycaster) _graphicRaycaster->setEnabled(active);
    if (_hasCanvasGroup && _canvasGroup) {
        _canvasGroup->setInteractable(active);
        _canvasGroup->setBlocksRaycasts(active);
    }
    (active ? OnCanvasOpened : OnCanvasClosed).invoke(*this);
}

}  // namespace UI
