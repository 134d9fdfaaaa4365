#pragma once
// The simulated ads package and rating popup with the overlay they share, registered as the
// runtime's AdsPackage and RatingPrompt services for as long as this object lives. The platform's
// app state (its AppLifecycle service, when there is one) is passed on to the ads package.
//
// Order of creation, so that a card both takes the pointer first and is drawn last: the platform
// backend, then this, then the interface system (its pointer hook must come after the overlay's),
// then a SimulatedCardPainter for these cards (its drawing must come after the interface's).
// Destroy in the reverse order.

#include "engine/backend/app_state.hpp"
#include "engine/core/event.hpp"
#include "engine/core/runtime.hpp"
#include "engine/services/ads_options.hpp"
#include "engine/services/rating_options.hpp"
#include "engine/services/simulated_ad_network.hpp"
#include "engine/services/simulated_overlay.hpp"
#include "engine/services/simulated_rating_prompt.hpp"

namespace engine {

class SimulatedServices {
public:
    SimulatedServices(Runtime& runtime, AdsOptions ads = {}, RatingOptions rating = {});
    SimulatedServices(const SimulatedServices&) = delete;
    SimulatedServices& operator=(const SimulatedServices&) = delete;

    SimulatedOverlay& overlay() { return overlay_; }
    SimulatedAdNetwork& ads() { return ads_; }
    SimulatedRatingPrompt& rating() { return rating_; }

private:
    SimulatedOverlay overlay_;
    SimulatedAdNetwork ads_;
    SimulatedRatingPrompt rating_;
    ScopedHandle forwardAppState_;
    ScopedHandle adsService_;
    ScopedHandle ratingService_;
};

}  // namespace engine
