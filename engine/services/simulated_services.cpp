/*
 * Makes the ad network and the rating prompt around one shared overlay, registers both as runtime
 * services and forwards app state changes to the ads; destruction undoes those registrations.
 */
#include "engine/services/simulated_services.hpp"

#include <utility>

namespace engine {

SimulatedServices::SimulatedServices(Runtime& runtime, AdsOptions ads, RatingOptions rating)
    : runtime_(runtime),
      overlay_(runtime),
      ads_(runtime, overlay_, std::move(ads)),
      rating_(runtime, overlay_, std::move(rating)),
      lifecycle_(runtime.service<AppLifecycle>()),
      forwardAppState_(Delegate<AppState>::bind<&AdsPackage::onAppStateChanged>(static_cast<AdsPackage*>(&ads_))) {
    if (lifecycle_) lifecycle_->changed.add(forwardAppState_);
    runtime.setService<AdsPackage>(&ads_);
    runtime.setService<RatingPrompt>(&rating_);
}

SimulatedServices::~SimulatedServices() {
    if (lifecycle_) lifecycle_->changed.remove(forwardAppState_);
    // Each slot is cleared only while it still holds this object's own service, so a replacement
    // stays registered.
    if (runtime_.service<AdsPackage>() == &ads_) runtime_.setService<AdsPackage>(nullptr);
    if (runtime_.service<RatingPrompt>() == &rating_) runtime_.setService<RatingPrompt>(nullptr);
}

}  // namespace engine
