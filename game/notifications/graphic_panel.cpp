/*
 * Fills a panel with a record's title, text and picture, and turns its two buttons into an
 * accepted or a rejected answer. Open does the labels and handlers first and then lets
 * SetPanelGraphic choose where the picture comes from. Listed pictures are looked up by the name
 * of the graphic type, while a custom one comes with the record.
 */
#include "game/notifications/graphic_panel.hpp"

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/enum_names.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace Notifications {

void GraphicPanel::Reflect(engine::TypeBuilder<GraphicPanel>& t) {
    reflectLobbyNotification(t);
    t.field<&GraphicPanel::_title>("_title")
        .field<&GraphicPanel::_image>("_image")
        .field<&GraphicPanel::_description>("_description")
        .field<&GraphicPanel::_continue>("_continue")
        .field<&GraphicPanel::_cancel>("_cancel")
        .field<&GraphicPanel::_graphicsForPanel>("_graphicsForPanel");
}

void GraphicPanel::Awake() {
    LobbyNotification::Awake();
    checkReference(_title, "_title");
    checkReference(_image, "_image");
    checkReference(_description, "_description");
    checkReference(_continue, "_continue");
    checkReference(_cancel, "_cancel");
    gameObject().setActive(false);
}

void GraphicPanel::Open(const NotificationData& nData) {
    gameObject().setActive(true);
    SetLabel(_title, nData.Context);
    SetLabel(_description, nData.Text);
    // The record is captured by copy because the click comes long after Open has returned.
    ReplaceClickHandler(_continue, [this, nData] { CloseAndNotify(nData, std::string(), true, false); });
    ReplaceClickHandler(_cancel, [this, nData] { CloseAndNotify(nData, std::string(), false, true); });
    SetPanelGraphic(nData.GraphicType, nData.Graphic);
}

void GraphicPanel::SetPanelGraphic(GraphicPanelType graphicType, const std::shared_ptr<engine::Sprite>& graphic) {
    switch (graphicType) {
        case GraphicPanelType::None:
            // Switches the image object off so that the picture of an earlier notification does
            // not stay; SetImage switches it on again.
            if (_image) _image->gameObject().setActive(false);
            return;
        case GraphicPanelType::Warning:
        case GraphicPanelType::Critical:
            // Warning, for example, becomes the name "Warning", and the entry listed under it
            // supplies the sprite.
            SetImage(GetSprite(graphicType));
            return;
        case GraphicPanelType::Custom:
            SetImage(graphic);
            return;
    }
    // Reached only by a value without a case above: 7 gives "graphicType: no graphic panel type
    // 7".
    throw std::out_of_range("graphicType: no graphic panel type " + std::to_string(int(graphicType)));
}

void GraphicPanel::SetImage(const std::shared_ptr<engine::Sprite>& graphic) {
    if (!_image) return;
    _image->gameObject().setActive(true);
    _image->setSprite(graphic);
    _image->setPreserveAspect(true);
}

std::shared_ptr<engine::Sprite> GraphicPanel::GetSprite(GraphicPanelType graphicType) const {
    const std::string_view name = engine::enumName(kGraphicPanelTypeNames, graphicType);
    for (const GraphicsForPanel& entry : _graphicsForPanel) {
        // The first match ends the search, so a later entry with the same name is not used.
        if (entry.Name == name) return entry.Sprite;
    }
    return nullptr;
}

}  // namespace Notifications
