#pragma once
// The one receiver of every notification request. It keeps one current notification: an Open that
// arrives while nothing is showing is shown at once; the close of the notification on screen waits
// in the close queue; everything else waits in the waiting queue. A dispatch routine delivers one
// held record per pass to the panel serving its kind, the close queue first. Only
// DequeueNotification takes records out of a queue, and disabling empties both.
//
// The names, and what they do:
//   HandleNotificationPanel  takes a request: shows it now, holds it as the close, or holds it for later
//   _notifyQueue             the close queue (EnqueueNotification adds to it)
//   _bufferQueue             the waiting queue
//   _currentData             the current notification; SetCurrentData makes a record current and
//                            hands it to _currentNotification, the panel serving its kind
//   PlayNotifications        the dispatch routine, one pass a frame
//   WaitForCloseCall         gives the close of the notification on screen time to arrive
//                            (_waitCallTimeout seconds at most)
//   DequeueNotification      delivers one held record, then waits on the panel's NotifyOnClose,
//                            its done flag, after a close
//   LinkPanels               tells every listed panel (_notifications) its handler, one frame in

#include <deque>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "game/notifications/lobby_notification.hpp"
#include "game/notifications/notification_data.hpp"
#include "game/notifications/singleton.hpp"

namespace engine {
class CanvasGroup;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Notifications {

class NotificationHandler : public Singleton<NotificationHandler> {
public:
    static void Reflect(engine::TypeBuilder<NotificationHandler>& t);

    // Shows, or holds, one request; std::out_of_range naming "nData" for a call type that is
    // neither Open nor Close, and then nothing is held.
    void HandleNotificationPanel(NotificationData nData);
    void EnqueueNotification(NotificationData ndata);
    // Delivers one held record: the close queue's head (then waits while its panel is not done),
    // else the waiting queue's head.
    engine::Routine DequeueNotification();

    NotificationData CurrentData() const { return _currentData; }
    // The held records, head first, for whoever needs to see what is waiting.
    const std::deque<NotificationData>& CloseQueue() const { return _notifyQueue; }
    const std::deque<NotificationData>& WaitingQueue() const { return _bufferQueue; }

    void Awake() override;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    // The make-current step: a record never sent with a notifier, or an Open whose requester has
    // gone, changes nothing.
    static bool CanBecomeCurrent(const NotificationData& v);
    void SetCurrentData(NotificationData v);
    // The make-current step for a record taken from a queue; false when its panel threw.
    bool DeliverHeld(NotificationData v);
    // The current record has a notifier and is an Open.
    bool IsShowing() const;
    bool MatchesCurrent(const NotificationData& nData) const;
    bool CloseQueueHeadIsOpen() const;
    engine::Routine PlayNotifications();
    engine::Routine WaitForCloseCall();
    engine::Routine LinkPanels();

    std::vector<engine::Ref<LobbyNotification>> _notifications;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    float _waitCallTimeout = 0;
    // Both exist from construction, so a request that comes before the first enable is kept.
    std::deque<NotificationData> _notifyQueue;
    std::deque<NotificationData> _bufferQueue;
    NotificationData _currentData;
    engine::RoutineHandle _notificationsCo;
    engine::Ref<INotification> _currentNotification;
};

}  // namespace Notifications
