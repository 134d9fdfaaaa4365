#include "game/menus/interactive_background.hpp"

#include "engine/core/runtime.hpp"

namespace UI {

namespace {
void doNothing() {}
}  // namespace

InteractiveBackground::Events::Events() { backgroundInteracted.add(engine::Delegate<>::function<&doNothing>()); }

engine::EventSink<> InteractiveBackground::OnBackgroundInteracted(engine::Runtime& runtime) {
    return runtime.local<Events>().backgroundInteracted;
}

void InteractiveBackground::Reflect(engine::TypeBuilder<InteractiveBackground>& t) { t.inherits<UIInteraction>(); }

// The class-wide listeners join as one run, so the same run can be taken out again on disable.
void InteractiveBackground::OnEnable() { OnInteracted.add(runtime().local<Events>().backgroundInteracted); }

void InteractiveBackground::OnDisable() { OnInteracted.remove(runtime().local<Events>().backgroundInteracted); }

}  // namespace UI
