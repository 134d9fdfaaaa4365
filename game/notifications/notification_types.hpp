#pragma once

namespace engine {
class TypeRegistry;
}

namespace Notifications {

// The notification kinds, the handler and the panel base, under the names scene files use.
void registerNotificationTypes(engine::TypeRegistry& registry);

}  // namespace Notifications
