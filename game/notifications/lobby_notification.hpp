#pragma once
// Base of every panel and banner: the kind it serves, its handler, its done flag, and what panels
// share. The handler finds a panel by its kind and drives it through its notification interface,
// which is the panel itself once created; the panel learns its handler one frame after the handler
// starts. A panel says what it does with an Open and with a Close; this base keeps the done flag
// by the rule the panel is made with.
//
// A close for a panel that is already switched off only sets the done flag: routines and delayed
// calls do not run on inactive objects, so anything else it started would never finish and the
// handler, waiting on the flag, would stall.

#include <functional>
#include <optional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/type_builder.hpp"
#include "game/notifications/i_notification.hpp"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Notifications {

class NotificationHandler;

class LobbyNotification : public engine::Component, public INotification {
public:
    void SetHandler(NotificationHandler& notificationHandler);
    // The panel's notification interface: the panel itself, once created.
    engine::Ref<INotification> Notification();

    Notifications::NotificationType NotificationType() const final { return _type; }
    bool NotifyOnClose() const override { return _notifyOnClose; }
    // An Open, or a Close to a panel on screen, goes to the panel; a call type that is neither
    // throws std::out_of_range naming NotifyCallType, and nothing changes.
    void ShowNotification(NotificationData nData) final;

protected:
    // When the panel tells the handler it is done, which lets the handler's dispatch go on.
    enum class DoneWhen {
        Closed,  // from a close on, until the next open
        Hidden,  // from switching itself off after a close on (the progress panel)
        Opened,  // from its opening until it switches itself off: it never holds the dispatch
    };
    explicit LobbyNotification(DoneWhen doneWhen = DoneWhen::Closed) : _doneWhen(doneWhen) {}

    // Panels that override Awake call this first, so the handler can drive them from the start.
    void Awake() override;
    virtual void Open(const NotificationData& nData) = 0;
    // Only while the panel is on; the default switches it off.
    virtual void Close(const NotificationData& nData);
    // A panel that hides itself after its close (DoneWhen Hidden or Opened) calls this then.
    void SwitchOff();

    bool IsShown() const;
    // Sends the close of `shown` (its kind, notifier, context and text; no picture).
    void SendCloseOf(const NotificationData& shown);
    // The answer of a button: the close first, so the requester hears it while the panel is up.
    void CloseAndNotify(const NotificationData& shown, std::optional<std::string> notifyData, bool accepted, bool rejected);

    // An absent text shows as empty. A label or button the scene left out is skipped (Awake
    // reported it).
    static void SetLabel(const engine::Ref<engine::Text>& label, const std::optional<std::string>& text);
    // Takes out the click handlers code added before, so only the latest record is reported.
    static void ReplaceClickHandler(const engine::Ref<engine::Button>& button, std::function<void()> handler);

    // The editor-set fields every panel shares, registered by each panel type's Reflect.
    template <class T>
    static void reflectLobbyNotification(engine::TypeBuilder<T>& t) {
        t.template field<&T::_type>("_type");
    }

    // The kind this panel serves; scene data, not derived from the panel's class.
    Notifications::NotificationType _type = Notifications::NotificationType::Info;
    engine::Ref<NotificationHandler> Handler;

private:
    DoneWhen _doneWhen;
    bool _created = false;
    bool _notifyOnClose = false;
};

}  // namespace Notifications
