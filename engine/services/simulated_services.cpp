/*
 * Builds the overlay before the ads and rating objects that take it by reference, then publishes
 * both as services.
 */
#include "engine/services/simulated_services.hpp"

#include <utility>

namespace engine {

SimulatedServices::SimulatedServices(Runtime& runtime, AdsOptions ads, RatingOptions rating)
    : overlay_(runtime), ads_(runtime, overlay_, std::move(ads)), rating_(runtime, overlay_, std::move(rating)) {
    if (AppLifecycle* lifecycle = runtime.service<AppLifecycle>()) {
        forwardAppState_ = lifecycle->changed().connect<&AdsPackage::onAppStateChanged>(static_cast<AdsPackage*>(&ads_));
    }
    // As later members, the handles are destroyed before the objects they expose.
    adsService_ = runtime.provide<AdsPackage>(&ads_);
    ratingService_ = runtime.provide<RatingPrompt>(&rating_);
}

}  // namespace engine
