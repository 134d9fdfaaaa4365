#pragma once
// The built-in rating popup: a modal card on the simulated overlay with five stars, "Not now" and
// "Never". Choosing any number of stars reports Rated. With ScriptedRating in the options it
// closes by itself with the scripted answer (headless runs and tests).
//
// This class is the popup's logic only; SimulatedCardPainter draws it while showing() is true.

#include <optional>

#include "engine/core/runtime.hpp"
#include "engine/core/scoped_handle.hpp"
#include "engine/services/rating_options.hpp"
#include "engine/services/rating_prompt.hpp"
#include "engine/services/simulated_callback_queue.hpp"
#include "engine/services/simulated_card_layout.hpp"
#include "engine/services/simulated_overlay.hpp"

namespace engine {

class SimulatedRatingPrompt final : public RatingPrompt, private SimulatedOverlay::Card {
public:
    SimulatedRatingPrompt(Runtime& runtime, SimulatedOverlay& overlay, RatingOptions options = {});
    ~SimulatedRatingPrompt() override;
    SimulatedRatingPrompt(const SimulatedRatingPrompt&) = delete;
    SimulatedRatingPrompt& operator=(const SimulatedRatingPrompt&) = delete;

    void showNow(Closed onClosed) override;

    const RatingOptions& options() const { return options_; }
    // showFrames is brought to at least 1.
    void setOptions(RatingOptions options);

    bool showing() const { return onClosed_.has_value(); }
    // Showing, over any advertisement card.
    bool showingOnTop() const { return showing() && overlay_.isOnTop(*this); }

    // The player's answers; the overlay routes presses on the popup here. Each does nothing while
    // the popup is not showing.
    // `stars` from 1 to 5; anything else is std::out_of_range naming "stars".
    void chooseStars(int stars);
    void notNow();
    void never();

private:
    void close(RatingOutcome outcome, std::string message);
    void reply(Closed onClosed, RatingOutcome outcome, std::string message);
    void tick();
    void pointerPressed(Vec2 at) override;

    SimulatedOverlay& overlay_;
    RatingOptions options_;
    SimulatedCallbackQueue callbacks_;
    RatingCardLayout layout_;
    std::optional<Closed> onClosed_;  // set while the popup shows; the callback itself may be empty
    int framesShown_ = 0;
    ScopedHandle hook_;
};

}  // namespace engine
