#include "engine/core/runtime.hpp"
#include "notifications_scene.hpp"

namespace reeftest {
namespace {

using Notifications::NotificationHandler;

constexpr const char* kSecondHandler = R"({"objects": [{"name": "Handler2", "components": [{"type": "NotificationHandler",
     "fields": {"_waitCallTimeout": 1}}]}]})";

// Requests made while the scene is still being created, before the handler's own creation step.
class EarlySender : public TestRequester {
protected:
    void Awake() override {
        using namespace Notifications;
        NotificationHelper::SendNotification(runtime(), NotificationType::Info, "Early", "1", this, NotifyCallType::Open,
                                             GraphicPanelType::None, nullptr);
        NotificationHelper::SendNotification(runtime(), NotificationType::SlidingText, "Early", "2", this,
                                             NotifyCallType::Open, GraphicPanelType::None, nullptr);
    }
};

class SingletonTest : public NotificationsTest {
protected:
    SingletonTest() { runtime().types().component<EarlySender>("EarlySender"); }
    // A handler that exists but has not been created yet, as while a scene is being loaded.
    NotificationHandler& unawokenHandler() {
        engine::Runtime::LifecycleHold hold(runtime());
        return object("Unawoken").addComponent<NotificationHandler>();
    }
};

TEST_F(SingletonTest, ALaterHandlerRemovesItsOwnObjectAndTheFirstStays) {
    load(notificationsScene());
    NotificationHandler* first = handler();
    ASSERT_NE(first, nullptr);
    engine::Scene& second = load(kSecondHandler);
    EXPECT_EQ(second.find("Handler2"), nullptr);
    EXPECT_EQ(handler(), first);
}

TEST_F(SingletonTest, OnceTheInstanceIsDestroyedTheLookupFindsAnotherOrNone) {
    load(notificationsScene());
    runtime().destroy(handler()->gameObject());
    EXPECT_EQ(handler(), nullptr);
    NotificationHandler& next = unawokenHandler();
    EXPECT_EQ(handler(), &next);
}

TEST_F(SingletonTest, AHandlerFoundBeforeItsCreationStepStaysRegisteredAfterIt) {
    NotificationHandler& early = unawokenHandler();
    ASSERT_EQ(handler(), &early);
    runtime().bringToLife(early.gameObject());
    EXPECT_TRUE(early.isAlive());
    EXPECT_EQ(handler(), &early);
    EXPECT_EQ(&early.gameObject().scene(), &runtime().keptScene());
}

TEST_F(SingletonTest, RequestsBeforeTheHandlersFirstEnableAreKept) {
    load(notificationsScene(0.5f, R"({"name": "Early", "components": [{"type": "EarlySender"}]},)"));
    // The panels were not created yet: the first Open became current with no panel to show it,
    // the second waited and goes out as the handler's dispatch begins.
    EXPECT_TRUE(panel("Info").shown.empty());
    ASSERT_EQ(panel("Sliding").shown.size(), 1u);
    EXPECT_EQ(panel("Sliding").shown[0].Text, "2");
    EXPECT_TRUE(handler()->WaitingQueue().empty());
}

}  // namespace
}  // namespace reeftest
