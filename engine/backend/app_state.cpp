/*
 * Keeps the current state and announces changes, storing first so listeners read the new value.
 */
#include "engine/backend/app_state.hpp"

namespace engine {

const char* appStateName(AppState state) { return state == AppState::Background ? "Background" : "Foreground"; }

void AppLifecycle::set(AppState state) {
    if (state == state_) return;
    state_ = state;
    changed.raise(state);
}

}  // namespace engine
