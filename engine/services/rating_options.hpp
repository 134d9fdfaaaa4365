#pragma once
// How the simulated rating popup behaves.

#include <optional>
#include <string>

#include "engine/services/rating_outcome.hpp"

namespace engine {

// A fixed answer for headless runs: the popup closes by itself with it.
struct ScriptedRating {
    static constexpr int never = -1;
    RatingOutcome outcome = RatingOutcome::NotNow;
    std::string message = "Scripted answer";
    // Frames the popup stays up before it closes. At least 1.
    int showFrames = 1;
    // Frames between the popup closing and its callback beyond the next one; `never` drops it.
    int callbackDelayFrames = 0;
};

struct RatingOptions {
    // Set: the player is not asked; the popup answers this.
    std::optional<ScriptedRating> scripted;
};

}  // namespace engine
