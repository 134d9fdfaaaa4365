#pragma once
// Small panels and requesters of a test kind around the real notification handler. A panel
// records every record it is given and is shown after an Open and hidden after a Close; after a
// Close it reports done once `_closeSeconds` of game time have passed (0: at once), as the
// progress panel does. A requester records the answers it is given.

#include <optional>
#include <string>
#include <vector>

#include "../game_test.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/type_registry.hpp"
#include "game/notifications/i_notifier.hpp"
#include "game/notifications/lobby_notification.hpp"
#include "game/notifications/notification_handler.hpp"
#include "game/notifications/notification_helper.hpp"

namespace reeftest {

class TestPanel : public Notifications::LobbyNotification {
public:
    static void Reflect(engine::TypeBuilder<TestPanel>& t) {
        reflectLobbyNotification(t);
        t.field<&TestPanel::_closeSeconds>("_closeSeconds");
    }
    // Its own timer instead of the base's rule: done while open too.
    bool NotifyOnClose() const override { return _done; }
    const engine::Ref<Notifications::NotificationHandler>& handler() const { return Handler; }

    std::vector<Notifications::NotificationData> shown;
    bool visible = false;

protected:
    // The panel's scene object stays on, so every close reaches it.
    void Open(const Notifications::NotificationData& nData) override { take(nData, true); }
    void Close(const Notifications::NotificationData& nData) override { take(nData, false); }
    void take(const Notifications::NotificationData& nData, bool open) {
        visible = open;
        _left = visible ? 0 : _closeSeconds;
        _done = _left <= 0;
        shown.push_back(nData);
    }
    void Update() override {
        if (_done) return;
        _left -= runtime().time().deltaTime();
        _done = _left <= 0;
    }

private:
    float _closeSeconds = 0;
    float _left = 0;
    bool _done = true;
};

class TestRequester : public engine::Component, public Notifications::INotifier {
public:
    struct Answer {
        std::optional<std::string> notifyData;
        bool accepted;
        bool rejected;
    };
    void Notify(std::optional<std::string> notifyData, bool accepted, bool rejected) override {
        answers.push_back({std::move(notifyData), accepted, rejected});
    }
    std::vector<Answer> answers;
};

inline bool registerNotificationTestTypes(engine::TypeRegistry& registry) {
    registry.component<TestPanel>("TestPanel");
    registry.component<TestRequester>("TestRequester");
    return true;
}

// The handler lists the panels Info, Progress (done 0.75 s after a close), Loading and Sliding,
// in that order, with the given `_waitCallTimeout`; requesters A and B stand beside it.
inline std::string notificationsScene(float waitCallTimeout = 0.5f, const std::string& before = "") {
    return R"({"objects": [)" + before + R"(
      {"name": "Canvas", "components": [{"type": "CanvasGroup", "fields": {"alpha": 0}}],
       "children": [
         {"name": "Info", "components": [{"type": "TestPanel", "fields": {"_type": "Info"}}]},
         {"name": "Progress", "components": [{"type": "TestPanel", "fields": {"_type": "Progress", "_closeSeconds": 0.75}}]},
         {"name": "Loading", "components": [{"type": "TestPanel", "fields": {"_type": "LoadingScreen"}}]},
         {"name": "Sliding", "components": [{"type": "TestPanel", "fields": {"_type": "SlidingText"}}]}]},
      {"name": "Handler", "components": [{"type": "NotificationHandler", "fields": {
         "_notifications": ["Canvas/Info", "Canvas/Progress", "Canvas/Loading", "Canvas/Sliding"],
         "_canvasGroup": "Canvas", "_waitCallTimeout": )" +
           std::to_string(waitCallTimeout) + R"(}}]},
      {"name": "A", "components": [{"type": "TestRequester"}]},
      {"name": "B", "components": [{"type": "TestRequester"}]}]})";
}

class NotificationsTest : public GameTest {
protected:
    using Type = Notifications::NotificationType;
    using Call = Notifications::NotifyCallType;

    NotificationsTest() : registered_(registerNotificationTestTypes(runtime().types())) {}

    Notifications::NotificationHandler* handler() { return Notifications::NotificationHandler::Instance(runtime()); }
    TestPanel& panel(const std::string& name) { return get<TestPanel>("Canvas/" + name); }
    TestRequester& requester(const std::string& name) { return get<TestRequester>(name); }
    void sendRecord(Type type, std::optional<std::string> context, std::optional<std::string> text,
              engine::Ref<Notifications::INotifier> notifier, Call call) {
        Notifications::NotificationHelper::SendNotification(runtime(), type, std::move(context), std::move(text),
                                                            std::move(notifier), call,
                                                            Notifications::GraphicPanelType::None, nullptr);
    }
    void send(Type type, const std::string& context, const std::string& text, const std::string& from, Call call) {
        sendRecord(type, context, text, &requester(from), call);
    }
    // Frames until `done` holds, at most `limit`; -1 when it never did.
    template <class F>
    int framesUntilOrNever(F&& done, int limit = 600) {
        for (int i = 0; i <= limit; ++i) {
            if (done()) return i;
            frames(1);
        }
        return -1;
    }
    // The same for what must happen: never fails the test, so a bound like `<= 3` cannot pass on -1.
    template <class F>
    int framesUntil(F&& done, int limit = 600) {
        const int n = framesUntilOrNever(std::forward<F>(done), limit);
        if (n < 0) ADD_FAILURE() << "what the test waited for did not happen within " << limit << " frames";
        return n;
    }

private:
    bool registered_;
};

}  // namespace reeftest
