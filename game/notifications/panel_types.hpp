#pragma once

namespace engine {
class TypeRegistry;
}

namespace Notifications {

// The panels, the banners, the test panel and its developer overlay, under the names scene files
// use.
void registerNotificationPanelTypes(engine::TypeRegistry& registry);

}  // namespace Notifications
