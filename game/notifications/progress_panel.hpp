#pragma once
// The progress panel with one line of text. The handler waits for it after its close: it reports
// done only once it has switched itself off, 0.75 s after the close.

#include "game/notifications/self_hiding_panel.hpp"

namespace Notifications {

class ProgressPanel final : public SelfHidingPanel {
public:
    ProgressPanel() : SelfHidingPanel(DoneWhen::Hidden) {}
    static void Reflect(engine::TypeBuilder<ProgressPanel>& t) { reflectSelfHidingPanel(t); }
};

}  // namespace Notifications
