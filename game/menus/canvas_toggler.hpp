#pragma once
// Shows and hides a whole canvas together with its pointer handling (and optionally a canvas
// group's flags), then tells the scene through OnCanvasOpened or OnCanvasClosed.

#include "engine/core/bound_event.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic_raycaster.hpp"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace UI {

class CanvasToggler : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<CanvasToggler>& t);

    // Switches to the opposite of the state last set; the first one after scene start opens,
    // whatever the canvas showed.
    void Toggle();
    void ToggleCanvas(bool active);

    engine::BoundEvent OnCanvasOpened;
    engine::BoundEvent OnCanvasClosed;

protected:
    void Awake() override;

private:
    bool _hasCanvasGroup = false;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::GraphicRaycaster> _graphicRaycaster;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    bool _toggle = false;
};

}  // namespace UI
