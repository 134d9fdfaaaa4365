#pragma once
// An on/off switch whose state changes are told to code listeners. The base of the game's
// switches; not placed on objects by itself.

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace UI {

class Toggle : public engine::Component {
public:
    bool Toggled() const { return _toggled; }

    // Switches to the other state and tells the listeners; bound to the switch's button.
    virtual void OnToggle();

    // Called with the new state.
    engine::EventSink<bool> OnToggled() { return _onToggled; }

protected:
    Toggle() = default;

    // The same as adding to or removing from OnToggled.
    void RegisterEvent(const engine::Delegate<bool>& onToggle) { _onToggled.add(onToggle); }
    void UnRegisterEvent(const engine::Delegate<bool>& onToggle) { _onToggled.remove(onToggle); }
    void setToggled(bool toggled) { _toggled = toggled; }

    // The fields and operations every switch shares, registered by each one's Reflect.
    template <class T>
    static void reflectToggle(engine::TypeBuilder<T>& t) {
        t.template field<&T::_toggled>("Toggled").template op<&T::OnToggle>("OnToggle");
    }

private:
    bool _toggled = false;
    engine::Event<bool> _onToggled;
};

}  // namespace UI
