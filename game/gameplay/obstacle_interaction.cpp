#include "game/gameplay/obstacle_interaction.hpp"

#include <limits>

#include "engine/core/runtime.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/ads/ads_api_manager.hpp"

engine::EventSink<> ObstacleInteraction::OnCollision(engine::Runtime& runtime) { return runtime.local<Events>().collision; }

engine::EventSink<> ObstacleInteraction::OnTriggerExit(engine::Runtime& runtime) {
    return runtime.local<Events>().triggerExit;
}

void ObstacleInteraction::Reflect(engine::TypeBuilder<ObstacleInteraction>& t) {
    t.field<&ObstacleInteraction::_layerMask>("_layerMask")
        .field<&ObstacleInteraction::_detectCollisionOnce>("_detectCollisionOnce")
        .field<&ObstacleInteraction::_showAdAfterDeaths>("_showAdAfterDeaths")
        .field<&ObstacleInteraction::_onCollisionWithObstacle>("_onCollisionWithObstacle")
        .field<&ObstacleInteraction::_onObstaclePassed>("_onObstaclePassed")
        .op<&ObstacleInteraction::ResetCollisionStates>("ResetCollisionStates");
}

void ObstacleInteraction::Awake() {
    _skinCustomizer = engine::refAs<ISkinCustomizer>(dynamic_cast<engine::Component*>(getComponent<ISkinCustomizer>()));
    // Without a skin changer the fish dies with the sprite it has.
    checkReference(_skinCustomizer, "_skinCustomizer");
    // A count below 0 (a file edited by hand) would put the next ad break off by as many deaths.
    SetDeathCount(runtime().settings().getIntInRange(kDeathCountKey, 0, 0, std::numeric_limits<int>::max()));
}

void ObstacleInteraction::SetDeathCount(int count) {
    _deathCount = count;
    runtime().settings().setInt(kDeathCountKey, count);
}

void ObstacleInteraction::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!_layerMask.contains(collision.layer)) return;
    if (_detectedCollision) return;
    _collidedWithObstacle = true;
    _detectedCollision = _detectCollisionOnce;
    runtime().local<Events>().collision.raise();
    _onCollisionWithObstacle.invoke(*this);
    if (_skinCustomizer) _skinCustomizer->ChangeSkin(CharacterState::Dead);
    countDeath();
}

// The break falls due at or past the threshold, not only on it: a stored count above a lowered
// threshold would otherwise never meet it again and ad breaks would stop for good. The count
// saturates rather than overflow on a threshold of 0 or less, where it only grows.
void ObstacleInteraction::countDeath() {
    const int next = _deathCount < std::numeric_limits<int>::max() ? _deathCount + 1 : _deathCount;
    SetDeathCount(next);
    if (_showAdAfterDeaths <= 0 || DeathCount() < _showAdAfterDeaths) return;
    SetDeathCount(0);
    if (AdsHandler::AdsAPIManager* ads = AdsHandler::AdsAPIManager::Instance(runtime())) ads->ShowInterstitialAd({});
}

void ObstacleInteraction::OnTriggerExit2D(const engine::Collider2D& other) {
    if (_collidedWithObstacle) return;
    if (!_layerMask.contains(other.gameObject().layer())) return;
    // The generator switches every zone off and on whenever the obstacles set off: a zone that
    // went (off, or away) around the fish has not been passed.
    if (!other.isActiveAndEnabled()) return;
    runtime().local<Events>().triggerExit.raise();
    _onObstaclePassed.invoke(*this);
}

void ObstacleInteraction::ResetCollisionStates() {
    _detectedCollision = false;
    _collidedWithObstacle = false;
}
