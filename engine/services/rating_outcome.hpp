#pragma once
// How the rating popup was closed.

#include <string_view>

namespace engine {

enum class RatingOutcome { Rated = 0, NotNow = 1, Never = 2, NativeSuccess = 3, NativeFailed = 4 };

// "Rated", "NotNow", "Never", "NativeSuccess" or "NativeFailed"; any other value is
// std::out_of_range naming "outcome".
std::string_view ratingOutcomeName(RatingOutcome outcome);

}  // namespace engine
