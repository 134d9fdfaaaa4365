#pragma once
// The rate-the-game popup package. Reached as the runtime service `RatingPrompt`.
//
// Main thread only. Every show calls its callback exactly once, on the main thread, on a later
// frame than the show.

#include <functional>
#include <string>

#include "engine/services/rating_outcome.hpp"

namespace engine {

class RatingPrompt {
public:
    using Closed = std::function<void(RatingOutcome outcome, const std::string& message)>;

    virtual ~RatingPrompt() = default;
    // Shows the popup now, whatever the package's own conditions for asking would say. A second
    // show while the popup is open is answered NativeFailed and leaves the open one alone.
    virtual void showNow(Closed onClosed) = 0;
};

}  // namespace engine
