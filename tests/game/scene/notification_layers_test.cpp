// The notification panels of the shipped scene, fired from its own test panel and answered with
// the pointer: the loading screen covers the game, never the panels opened over it.

#include <string>

#include "game/notifications/test_notification.hpp"
#include "game_scene.hpp"

namespace reeftest {
namespace {

using Notifications::TestNotification;

class NotificationLayersTest : public GameSceneTest {
protected:
    TestNotification& tester() { return *find("Developer").getComponent<TestNotification>(); }
    bool shown(const std::string& panel) { return find("Notifications/" + panel).activeInHierarchy(); }
};

TEST_F(NotificationLayersTest, APanelOpenedWhileTheLoadingScreenIsUpIsDrawnAboveItAndCanBePressed) {
    struct Case {
        const char* panel;
        void (TestNotification::*open)();
        const char* button;
    };
    const Case cases[] = {
        {"Info", &TestNotification::ShowInfoPanel, "Card/Continue"},
        {"Field", &TestNotification::ShowFieldPanel, "Card/Continue"},
        {"Graphic", &TestNotification::ShowGraphicPanel, "Card/Cancel"},
    };
    for (const Case& c : cases) {
        tester().ShowLoadingScreen();
        frames(2);
        ASSERT_TRUE(shown("Loading")) << c.panel;
        (tester().*c.open)();
        frames(3);
        ASSERT_TRUE(shown(c.panel)) << c.panel;
        press("Notifications/" + std::string(c.panel) + "/" + c.button);
        frames(3);
        EXPECT_FALSE(shown(c.panel)) << c.panel << ": the press went to the loading screen";
        EXPECT_TRUE(shown("Loading")) << c.panel;
        tester().HideLoadingScreenNotification();
        frames(60);
        ASSERT_FALSE(shown("Loading")) << c.panel;
    }
}

}  // namespace
}  // namespace reeftest
