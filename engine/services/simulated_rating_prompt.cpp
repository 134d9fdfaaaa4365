/*
 * Runs the rating popup as a card on the overlay and reports how it ended to the caller's
 * callback. A popup starts in showNow and ends by a press, by a direct call such as chooseStars,
 * or by tick once a script's frames are up. These endings meet in close, which posts the answer
 * through callbacks_ instead of calling back at once.
 */
#include "engine/services/simulated_rating_prompt.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

namespace {
RatingOptions checked(RatingOptions o) {
    if (o.scripted) o.scripted->showFrames = std::max(o.scripted->showFrames, 1);
    return o;
}
}  // namespace

SimulatedRatingPrompt::SimulatedRatingPrompt(Runtime& runtime, SimulatedOverlay& overlay, RatingOptions options)
    : overlay_(overlay),
      options_(checked(std::move(options))),
      callbacks_(runtime, hook_order::kRatingPrompt, "the rating popup's callback"),
      hook_(runtime.addHook(Phase::PlatformEvents, hook_order::kRatingPrompt + 1, "simulated rating prompt", [this] { tick(); })) {}

SimulatedRatingPrompt::~SimulatedRatingPrompt() {
    // The overlay holds a bare pointer to this card, so it must be taken off here; a waiting
    // onClosed is dropped without a call.
    overlay_.close(*this);
}

void SimulatedRatingPrompt::setOptions(RatingOptions options) { options_ = checked(std::move(options)); }

void SimulatedRatingPrompt::showNow(Closed onClosed) {
    if (showing()) {
        reply(std::move(onClosed), RatingOutcome::NativeFailed, "A rating popup is already open");
        return;
    }
    onClosed_ = std::move(onClosed);
    framesShown_ = 0;
    overlay_.open(*this);
}

void SimulatedRatingPrompt::chooseStars(int stars) {
    // Checked before showing(), so a bad count throws even with no popup open.
    if (stars < 1 || stars > RatingCardLayout::starCount) {
        throw std::out_of_range("stars: must be 1 to 5, was " + std::to_string(stars));
    }
    if (showing()) close(RatingOutcome::Rated, "Rated " + std::to_string(stars) + " of 5 stars");
}

void SimulatedRatingPrompt::notNow() {
    if (showing()) close(RatingOutcome::NotNow, "Asked again later");
}

void SimulatedRatingPrompt::never() {
    if (showing()) close(RatingOutcome::Never, "Will not ask again");
}

// Call only while showing, as onClosed_ must hold a value. The popup is cleared before the reply
// is posted, so the callback may open another.
void SimulatedRatingPrompt::close(RatingOutcome outcome, std::string message) {
    Closed onClosed = std::move(*onClosed_);
    onClosed_.reset();
    overlay_.close(*this);
    reply(std::move(onClosed), outcome, std::move(message));
}

void SimulatedRatingPrompt::reply(Closed onClosed, RatingOutcome outcome, std::string message) {
    if (!onClosed) return;
    const int delay = options_.scripted ? options_.scripted->callbackDelayFrames : 0;
    if (delay == ScriptedRating::never) return;
    callbacks_.post(delay, [onClosed = std::move(onClosed), outcome, message = std::move(message)] {
        onClosed(outcome, message);
    });
}

void SimulatedRatingPrompt::tick() {
    if (!showing() || !options_.scripted) return;
    // Counts before comparing: with showFrames 3 the third tick closes the popup.
    if (++framesShown_ >= options_.scripted->showFrames) close(options_.scripted->outcome, options_.scripted->message);
}

void SimulatedRatingPrompt::pointerPressed(Vec2 at) {
    // Grown by 8, star 0 spans x 138 to 294 and star 1 starts at 300, so neighbours don't overlap.
    // A press outside these areas leaves the popup open.
    for (int i = 0; i < RatingCardLayout::starCount; ++i) {
        if (layout_.star(i).grown(8).contains(at)) return chooseStars(i + 1);
    }
    if (layout_.notNow.grown(16).contains(at)) return notNow();
    if (layout_.never.grown(16).contains(at)) return never();
}

}  // namespace engine
