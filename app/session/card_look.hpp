#pragma once
// How Reef Run's simulated cards look and read: its house ads, its underwater palette, the rating
// popup's words and what the store buttons say they would open.

#include "engine/services/simulated_card_look.hpp"
#include "engine/services/simulated_card_painter.hpp"

namespace reefrun {

engine::SimulatedCardLook cardLook();
engine::RatingCardTexts ratingCardTexts();
engine::StoreNoteTexts storeNoteTexts();

}  // namespace reefrun
