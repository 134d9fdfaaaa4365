/*
 * Maps each rating outcome to its fixed text name and refuses numbers cast to the enum that match
 * none of them.
 */
#include "engine/services/rating_outcome.hpp"

#include <stdexcept>
#include <string>

namespace engine {

std::string_view ratingOutcomeName(RatingOutcome outcome) {
    switch (outcome) {
        case RatingOutcome::Rated: return "Rated";
        case RatingOutcome::NotNow: return "NotNow";
        case RatingOutcome::Never: return "Never";
        case RatingOutcome::NativeSuccess: return "NativeSuccess";
        case RatingOutcome::NativeFailed: return "NativeFailed";
    }
    // Reached just for a cast value outside 0 to 4, as the cases above all return.
    throw std::out_of_range("outcome: not a RatingOutcome (" + std::to_string(int(outcome)) + ")");
}

}  // namespace engine
