#pragma once
// The notifications folder's one registration list.

namespace engine {
class TypeRegistry;
}

namespace Notifications {

// The notification kinds, the handler and the panel base, the panels, the banners, the test panel
// and its developer overlay, under the names scene files use.
void registerNotificationTypes(engine::TypeRegistry& registry);

}  // namespace Notifications
