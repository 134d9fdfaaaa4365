#pragma once
// The way back to the title from a run (the pause menu's Quit) or its end (the game-over card):
// one bound list that ends whatever the run left behind and opens the title, so every way back
// does the same.

#include "engine/core/bound_event.hpp"
#include "engine/core/component.hpp"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace UI {

class ReturnToTitle : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ReturnToTitle>& t);

    void Return() { _onReturn.invoke(*this); }

private:
    engine::BoundEvent _onReturn;
};

}  // namespace UI
