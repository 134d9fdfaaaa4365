#pragma once
// Decides what the character's contacts mean. Touching a body on an obstacle layer kills the
// character: OnCollision (input stops), the bound list, the death sprite, the stored death count,
// and an ad break every few deaths. Leaving an obstacle's pass zone alive scores through
// OnTriggerExit. A dead character neither scores nor (with single detection) dies again until
// ResetCollisionStates.

#include "engine/core/bound_event.hpp"
#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/layer_mask.hpp"
#include "engine/core/ref.hpp"
#include "engine/physics/collision_listener.hpp"
#include "engine/physics/trigger_listener.hpp"
#include "game/gameplay/i_skin_customizer.hpp"

namespace engine {
template <class T>
class TypeBuilder;
}

class ObstacleInteraction : public engine::Component, public engine::ICollisionListener, public engine::ITriggerListener {
public:
    static void Reflect(engine::TypeBuilder<ObstacleInteraction>& t);

    static constexpr const char* kDeathCountKey = "DeathCount";

    // Raised on every contact that kills the character.
    static engine::EventSink<> OnCollision(engine::Runtime& runtime);
    // Raised when the living character leaves an obstacle's pass zone.
    static engine::EventSink<> OnTriggerExit(engine::Runtime& runtime);

    // Deaths since the last ad break, as stored.
    int DeathCount() const { return _deathCount; }
    // Back to alive: contacts and pass zones count again.
    void ResetCollisionStates();

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerExit2D(const engine::Collider2D& other) override;

protected:
    void Awake() override;

private:
    friend struct engine::EventProbe<ObstacleInteraction>;
    struct Events {
        engine::Event<> collision;
        engine::Event<> triggerExit;
    };

    // Every write is stored too.
    void SetDeathCount(int count);
    void countDeath();

    engine::LayerMask _layerMask;
    bool _detectCollisionOnce = false;
    int _showAdAfterDeaths = 0;
    engine::BoundEvent _onCollisionWithObstacle;
    engine::BoundEvent _onObstaclePassed;
    bool _detectedCollision = false;
    bool _collidedWithObstacle = false;
    engine::Ref<ISkinCustomizer> _skinCustomizer;
    int _deathCount = 0;
};
