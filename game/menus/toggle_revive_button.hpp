#pragma once
// The revive button of the game-over panel: offered only while a rewarded video is ready, it asks
// the ads manager for one when pressed and turns the answer into OnAdWatched or OnAdSkipped.

#include "engine/core/bound_event.hpp"
#include "engine/core/component.hpp"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace UI {

class ToggleReviveButton : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ToggleReviveButton>& t);

    // Shows the button's own object while a rewarded video is ready, hides it otherwise.
    void CheckIfVideoAdIsAvailable();
    // Asks for the rewarded video; nothing happens without an ads manager.
    void ShowAd();

    // The video was watched to its end.
    engine::BoundEvent OnAdWatched;
    // The video was skipped or closed early.
    engine::BoundEvent OnAdSkipped;

private:
    void AdWatched(bool videoNotSkipped);
};

}  // namespace UI
