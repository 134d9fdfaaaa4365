#include "engine/services/ads_package.hpp"

namespace engine {

void AdsPackage::onAppStateChanged(AppState state) {
    appStateName(state);  // rejects values outside the enumeration before anyone hears them
    // Minimising also loses focus, so the platform may report the same state twice in a row.
    if (state == appState_) return;
    appState_ = state;
    appStateChanged_.raise(state);
}

}  // namespace engine
