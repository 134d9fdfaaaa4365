#pragma once
// The one request record of every notification: what kind of panel shows it, who asked, the title
// and body, whether it opens or closes, and the picture of a graphic panel. A value: copied
// wherever it goes. With every field at its default it is the empty record (kind Info, no notifier,
// Open), which is never shown.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/enum_names.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Sprite;
}

namespace Notifications {

class INotifier;

enum class NotificationType : std::int32_t {
    Info = 0,
    SingleRequiredField = 1,
    Progress = 2,
    LoadingScreen = 3,
    SlidingText = 4,
    SlidingResponse = 5,
    GraphicWindow = 6,
};
inline constexpr engine::EnumName<NotificationType> kNotificationTypeNames[] = {
    {"Info", NotificationType::Info},
    {"SingleRequiredField", NotificationType::SingleRequiredField},
    {"Progress", NotificationType::Progress},
    {"LoadingScreen", NotificationType::LoadingScreen},
    {"SlidingText", NotificationType::SlidingText},
    {"SlidingResponse", NotificationType::SlidingResponse},
    {"GraphicWindow", NotificationType::GraphicWindow}};

enum class NotifyCallType : std::int32_t { Open = 0, Close = 1 };
inline constexpr engine::EnumName<NotifyCallType> kNotifyCallTypeNames[] = {{"Open", NotifyCallType::Open},
                                                                           {"Close", NotifyCallType::Close}};

enum class GraphicPanelType : std::int32_t { None = 0, Warning = 1, Critical = 2, Custom = 3 };
inline constexpr engine::EnumName<GraphicPanelType> kGraphicPanelTypeNames[] = {
    {"None", GraphicPanelType::None},
    {"Warning", GraphicPanelType::Warning},
    {"Critical", GraphicPanelType::Critical},
    {"Custom", GraphicPanelType::Custom}};

struct NotificationData {
    Notifications::NotificationType NotifyType = Notifications::NotificationType::Info;
    // The requester. Held by generation: a requester destroyed meanwhile reads as absent.
    engine::Ref<INotifier> Notifier;
    // The title. Absent and empty are different contexts.
    std::optional<std::string> Context;
    std::optional<std::string> Text;
    Notifications::NotifyCallType NotifyCallType = Notifications::NotifyCallType::Open;
    GraphicPanelType GraphicType = GraphicPanelType::None;
    // The picture shown when GraphicType is Custom.
    std::shared_ptr<engine::Sprite> Graphic;

    // Whether a requester was given, alive or not.
    bool WasSentWithNotifier() const { return Notifier.table() != nullptr; }

    // One notification: the same requester object and the same title (kind and text play no part).
    bool IsSameNotificationAs(const NotificationData& other) const {
        return Notifier == other.Notifier && Context == other.Context;
    }
};

}  // namespace Notifications
