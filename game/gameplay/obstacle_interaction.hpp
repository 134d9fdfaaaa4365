#pragma once
#include "engine/core/component.hpp"
#include "engine/core/event.hpp"

// Decides what the character's contacts mean. For now it only declares its class-wide events, so
// that listeners (the input manager) can be built before the contact rules arrive.
class ObstacleInteraction : public engine::Component {
public:
    // Raised on every contact that kills the character.
    static engine::EventSink<> OnCollision(engine::Runtime& runtime);
    // Raised when the living character leaves an obstacle's pass zone.
    static engine::EventSink<> OnTriggerExit(engine::Runtime& runtime);

private:
    friend struct engine::EventProbe<ObstacleInteraction>;
    struct Events {
        engine::Event<> collision;
        engine::Event<> triggerExit;
    };
};
