#include "engine/ui/ui_types.hpp"

#include "engine/core/type_registry.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic_raycaster.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

void registerUiTypes() {
    TypeRegistry& r = TypeRegistry::global();
    r.component<RectTransform>("RectTransform");
    r.component<Canvas>("Canvas");
    r.component<CanvasGroup>("CanvasGroup");
    r.component<GraphicRaycaster>("GraphicRaycaster");
    r.component<Image>("Image");
    r.component<Button>("Button");
}

}  // namespace engine
