/*
 * Passes one registry through six folder lists, so a type added to a folder goes into that
 * folder's own list, and a new folder needs its call here.
 */
#include "game/game_types.hpp"

#include "game/ads/ads_types.hpp"
#include "game/animations/animation_types.hpp"
#include "game/gameplay/gameplay_types.hpp"
#include "game/menus/menu_types.hpp"
#include "game/notifications/notification_types.hpp"
#include "game/skins/skin_types.hpp"

namespace game {

void registerGameTypes(engine::TypeRegistry& r) {
    registerGameplayTypes(r);
    registerSkinTypes(r);
    registerMenuTypes(r);
    Notifications::registerNotificationTypes(r);
    UI::AnimationsHandlers::registerAnimationTypes(r);
    registerAdsTypes(r);
}

}  // namespace game
