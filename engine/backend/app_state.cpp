/*
 * Holds whether the app is in front, tells listeners of real changes only, and then requests a
 * settings flush for the background.
 */
#include "engine/backend/app_state.hpp"

#include "engine/core/settings_store.hpp"

namespace engine {

const char* appStateName(AppState state) { return state == AppState::Background ? "Background" : "Foreground"; }

void AppLifecycle::set(AppState state) {
    if (state == state_) return;
    state_ = state;
    changed_.raise(state);
    if (state == AppState::Background && settings_) settings_->requestFlush();
}

}  // namespace engine
