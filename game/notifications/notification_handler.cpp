#include "game/notifications/notification_handler.hpp"

#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/core/runtime.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/ui/canvas_group.hpp"

namespace Notifications {

void NotificationHandler::Reflect(engine::TypeBuilder<NotificationHandler>& t) {
    t.field<&NotificationHandler::_notifications>("_notifications")
        .field<&NotificationHandler::_canvasGroup>("_canvasGroup")
        .field<&NotificationHandler::_waitCallTimeout>("_waitCallTimeout");
}

void NotificationHandler::Awake() {
    Singleton::Awake();
    if (isAlive()) checkReference(_canvasGroup, "_canvasGroup");
}

void NotificationHandler::OnEnable() {
    // Stopping the earlier routine keeps two dispatch loops from taking records side by side.
    if (_notificationsCo) stopRoutine(_notificationsCo);
    startRoutine(_notificationsCo, PlayNotifications());
}

void NotificationHandler::Start() { startRoutine(LinkPanels()); }

// The current record and the panels on screen stay as they are; what was held is dropped.
void NotificationHandler::OnDisable() {
    if (_notificationsCo) stopRoutine(_notificationsCo);
    _notifyQueue.clear();
    _bufferQueue.clear();
}

bool NotificationHandler::IsShowing() const {
    // A requester destroyed meanwhile reads as absent, so its Open no longer counts as showing.
    return _currentData.Notifier && _currentData.NotifyCallType == NotifyCallType::Open;
}

bool NotificationHandler::MatchesCurrent(const NotificationData& nData) const {
    return nData.IsSameNotificationAs(_currentData);
}

// Only a component feeding EnqueueNotification itself can put an Open there.
bool NotificationHandler::CloseQueueHeadIsOpen() const {
    return !_notifyQueue.empty() && _notifyQueue.front().NotifyCallType == NotifyCallType::Open;
}

// Say A is showing and three requests arrive before the next dispatch pass. An Open for B goes to
// _bufferQueue; a Close for A, with the same notifier and title, goes to _notifyQueue; a Close for
// B matches nothing on screen and lines up in _bufferQueue behind B's Open, which keeps that pair
// in order.
void NotificationHandler::HandleNotificationPanel(NotificationData nData) {
    switch (nData.NotifyCallType) {
        case NotifyCallType::Open:
            if (!IsShowing() && !CloseQueueHeadIsOpen()) SetCurrentData(std::move(nData));
            else _bufferQueue.push_back(std::move(nData));
            return;
        case NotifyCallType::Close:
            if ((IsShowing() || CloseQueueHeadIsOpen()) && MatchesCurrent(nData)) EnqueueNotification(std::move(nData));
            else _bufferQueue.push_back(std::move(nData));
            return;
    }
    throw std::out_of_range("nData: the call type is neither Open nor Close");
}

void NotificationHandler::EnqueueNotification(NotificationData ndata) { _notifyQueue.push_back(std::move(ndata)); }

// A close whose requester has gone since it was sent still hides its panel, which would otherwise
// stay up for good: not even its own button could close it, its close having no requester either.
bool NotificationHandler::CanBecomeCurrent(const NotificationData& v) {
    return v.Notifier || (v.NotifyCallType == NotifyCallType::Close && v.WasSentWithNotifier());
}

void NotificationHandler::SetCurrentData(NotificationData v) {
    if (!CanBecomeCurrent(v)) return;
    _currentData = std::move(v);
    _currentNotification.reset();
    for (const engine::Ref<LobbyNotification>& panel : _notifications) {
        if (!panel) continue;  // a destroyed panel serves nothing
        const engine::Ref<INotification>& notification = panel->Notification();
        if (notification && notification->NotificationType() == _currentData.NotifyType) {
            _currentNotification = notification;
            break;
        }
    }
    if (_currentNotification) _currentNotification->ShowNotification(_currentData);
}

engine::Routine NotificationHandler::PlayNotifications() {
    while (true) {
        if (!_currentData.Notifier) co_await engine::NextFrame{};
        switch (_currentData.NotifyCallType) {
            case NotifyCallType::Open:
                if (_currentData.NotifyType != NotificationType::LoadingScreen) co_await WaitForCloseCall();
                co_await DequeueNotification();
                break;
            case NotifyCallType::Close:
                co_await DequeueNotification();
                break;
            default:
                throw std::out_of_range("NotifyCallType: the current record is neither Open nor Close");
        }
        // Neither routine above asks for a frame when both queues are empty, so this keeps the
        // loop from spinning.
        co_await engine::NextFrame{};
    }
}

// Gives the close of the notification on screen time to arrive at the head of the close queue.
engine::Routine NotificationHandler::WaitForCloseCall() {
    if (_notifyQueue.empty()) co_return;
    float timer = 0;
    // Emptiness is tested again each frame: DequeueNotification is public and may run beside us.
    while (!_notifyQueue.empty()) {
        const NotificationData& head = _notifyQueue.front();
        if (head.NotifyCallType == NotifyCallType::Close && MatchesCurrent(head)) co_return;
        timer += runtime().time().deltaTime();
        // On timeout the head is dequeued anyway. With a timeout of 0.5 and deltas of 0.2 the
        // timer reads 0.2, 0.4, then 0.6, and the third test gives up; a timeout of 0 gives up at
        // the first.
        if (timer >= _waitCallTimeout) co_return;
        co_await engine::NextFrame{};
    }
}

// A panel that throws on a held record would otherwise end the dispatch, and no notification would
// show again: the error is logged, the record dropped (the one before stays current) and nothing
// waits on that panel.
bool NotificationHandler::DeliverHeld(NotificationData v) {
    if (!CanBecomeCurrent(v)) return true;
    NotificationData before = std::exchange(_currentData, NotificationData{});
    engine::Ref<INotification> panelBefore = _currentNotification;
    try {
        SetCurrentData(std::move(v));
        return true;
    } catch (...) {
        runtime().reportException(describe() + ".DequeueNotification", std::current_exception());
        _currentData = std::move(before);
        _currentNotification = std::move(panelBefore);
        return false;
    }
}

engine::Routine NotificationHandler::DequeueNotification() {
    if (!_notifyQueue.empty()) {
        NotificationData head = std::move(_notifyQueue.front());
        _notifyQueue.pop_front();
        if (!DeliverHeld(std::move(head))) co_return;
        while (_currentNotification && !_currentNotification->NotifyOnClose()) co_await engine::NextFrame{};
        co_return;
    }
    if (!_bufferQueue.empty()) {
        NotificationData head = std::move(_bufferQueue.front());
        _bufferQueue.pop_front();
        DeliverHeld(std::move(head));
    }
}

engine::Routine NotificationHandler::LinkPanels() {
    co_await engine::NextFrame{};
    if (_canvasGroup) _canvasGroup->setAlpha(1);
    for (const engine::Ref<LobbyNotification>& panel : _notifications) {
        if (panel) panel->SetHandler(*this);
    }
}

}  // namespace Notifications
