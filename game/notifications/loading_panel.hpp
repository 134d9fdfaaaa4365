#pragma once
// The full-screen loading screen with one line of text. It never holds the handler's dispatch: it
// reports done from the moment it opens until it has switched itself off.

#include "game/notifications/self_hiding_panel.hpp"

namespace Notifications {

class LoadingPanel final : public SelfHidingPanel {
public:
    LoadingPanel() : SelfHidingPanel(DoneWhen::Opened) {}
    static void Reflect(engine::TypeBuilder<LoadingPanel>& t) { reflectSelfHidingPanel(t); }
};

}  // namespace Notifications
