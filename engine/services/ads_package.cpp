#include "engine/services/ads_package.hpp"

#include <stdexcept>
#include <string>

namespace engine {

void AdsPackage::onAppStateChanged(AppState state) {
    if (state != AppState::Background && state != AppState::Foreground) {
        throw std::out_of_range("state: not an AppState (" + std::to_string(int(state)) + ")");
    }
    // Minimising also loses focus, so a platform may report the same state twice in a row.
    if (state == appState_) return;
    appState_ = state;
    appStateChanged_.raise(state);
}

}  // namespace engine
