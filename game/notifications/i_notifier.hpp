#pragma once
// What a requester shows the panels: the player's answer to its notification. Panels that answer
// send the close of the notification first, so this runs while the panel is still up.

#include <optional>
#include <string>

namespace Notifications {

class INotifier {
public:
    virtual ~INotifier() = default;
    // `notifyData` is the field panel's text, an empty string for the picture panel and the
    // accept/decline banner, and absent for the information panel.
    virtual void Notify(std::optional<std::string> notifyData, bool accepted, bool rejected) = 0;
};

}  // namespace Notifications
