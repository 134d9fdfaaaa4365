#pragma once
// Whether the app is in front of the player. Minimising the window or losing focus (and the
// phone's own lifecycle events) send it to the background; restoring brings it back. Offered as
// the runtime's AppLifecycle service by the platform, which also mutes sound in the background.

#include "engine/core/event.hpp"

namespace engine {

// The values are what the ads package reports: Background 0, Foreground 1.
enum class AppState { Background = 0, Foreground = 1 };

// "Foreground" or "Background".
const char* appStateName(AppState state);

class AppLifecycle {
public:
    AppState state() const { return state_; }
    // Raised with the new state, only when it changes.
    Event<AppState> changed;

    // Platform side.
    void set(AppState state);

private:
    AppState state_ = AppState::Foreground;
};

}  // namespace engine
