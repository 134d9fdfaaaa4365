#pragma once
// Tells the player once per scene start, one frame in, that ad breaks will come: a sliding text
// notice. ToggleDisclaimer flips between asking for it and closing it; the banner also closes
// itself after its own time, which this component is not told about.

#include <optional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"
#include "game/notifications/i_notifier.hpp"
#include "game/notifications/notification_data.hpp"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace UI {

class ADDisclaimer : public engine::Component, public Notifications::INotifier {
public:
    static void Reflect(engine::TypeBuilder<ADDisclaimer>& t);

    static constexpr const char* kContext = "AD Disclaimer";
    static constexpr const char* kText =
        "This is a disclaimer for an ad break. After every five deaths there'll be an ad break.";

    void ToggleDisclaimer();
    // Send the open or the close request; neither changes which one the next toggle sends.
    void ShowDisclaimer();
    void HideDisclaimer();
    // The banner never answers.
    void Notify(std::optional<std::string> notifyData, bool accepted, bool rejected) override;

protected:
    void Start() override;

private:
    engine::Routine Starting();
    void send(Notifications::NotifyCallType callType);

    bool _toggle = false;
};

}  // namespace UI
