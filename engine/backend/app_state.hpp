#pragma once
// Whether the app is in front of the player. Minimising the window or losing focus (and the
// phone's own lifecycle events) send it to the background; restoring brings it back. Offered as
// the runtime's AppLifecycle service by the platform, which also mutes sound in the background.
// Going to the background flushes the stored settings, without waiting for the disk: a phone may
// end a backgrounded app without a word.

#include "engine/core/event.hpp"

namespace engine {

class SettingsStore;

// The values are what the ads package reports: Background 0, Foreground 1.
enum class AppState { Background = 0, Foreground = 1 };

// "Foreground" or "Background".
const char* appStateName(AppState state);

class AppLifecycle {
public:
    // `settings` (may be null) are flushed at every move to the background, once the listeners of
    // changed() have stored what they keep.
    explicit AppLifecycle(SettingsStore* settings = nullptr) : settings_(settings) {}

    AppState state() const { return state_; }
    // Raised with the new state, only when it changes.
    EventSink<AppState> changed() { return changed_; }

    // Platform side.
    void set(AppState state);

private:
    SettingsStore* settings_;
    Event<AppState> changed_;
    AppState state_ = AppState::Foreground;
};

}  // namespace engine
