#pragma once
// How Reef Run's simulated advertisement cards look: its house ads and its underwater palette.

#include "engine/services/simulated_card_look.hpp"

namespace reefrun {

engine::SimulatedCardLook cardLook();

}  // namespace reefrun
