#pragma once
// The full-screen tap surface: a UIInteraction that also calls the listeners of the class-wide
// OnBackgroundInteracted, as they were when it was last enabled.

#include "engine/core/event.hpp"
#include "game/menus/ui_interaction.hpp"

namespace UI {

class InteractiveBackground : public UIInteraction {
public:
    static void Reflect(engine::TypeBuilder<InteractiveBackground>& t);

    // Holds one do-nothing callback from the runtime's start, so it is never empty.
    static engine::EventSink<> OnBackgroundInteracted(engine::Runtime& runtime);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct engine::EventProbe<InteractiveBackground>;
    struct Events {
        Events();
        engine::Event<> backgroundInteracted;
    };
};

}  // namespace UI
