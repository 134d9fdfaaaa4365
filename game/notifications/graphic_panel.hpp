#pragma once
// A titled message with a picture (one of the listed ones, the record's own, or none), a continue
// button (accepted) and a cancel button (rejected).

#include <memory>
#include <vector>

#include "engine/core/ref.hpp"
#include "game/notifications/graphics_for_panel.hpp"
#include "game/notifications/lobby_notification.hpp"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Notifications {

class GraphicPanel final : public LobbyNotification {
public:
    static void Reflect(engine::TypeBuilder<GraphicPanel>& t);

protected:
    void Awake() override;
    void Open(const NotificationData& nData) override;

private:
    // A value outside the enumeration throws std::out_of_range naming graphicType.
    void SetPanelGraphic(GraphicPanelType graphicType, const std::shared_ptr<engine::Sprite>& graphic);
    void SetImage(const std::shared_ptr<engine::Sprite>& graphic);
    // The first listed picture named after `graphicType`, or null.
    std::shared_ptr<engine::Sprite> GetSprite(GraphicPanelType graphicType) const;

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Text> _description;
    engine::Ref<engine::Button> _continue;
    engine::Ref<engine::Button> _cancel;
    std::vector<GraphicsForPanel> _graphicsForPanel;
};

}  // namespace Notifications
