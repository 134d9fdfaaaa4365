#include "game/menus/canvas_toggler.hpp"

#include "engine/core/type_registry.hpp"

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

void CanvasToggler::Toggle() { ToggleCanvas(!_toggle); }

void CanvasToggler::ToggleCanvas(bool active) {
    _toggle = active;
    _canvas->setEnabled(active);
    _graphicRaycaster->setEnabled(active);
    if (_hasCanvasGroup) {
        _canvasGroup->setInteractable(active);
        _canvasGroup->setBlocksRaycasts(active);
    }
    (active ? OnCanvasOpened : OnCanvasClosed).invoke();
}

}  // namespace UI
