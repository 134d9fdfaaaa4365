/*
 * Plays an ad network with timers: one loading countdown per kind and at most one card on screen,
 * both advanced by tick() in the PlatformEvents phase. show() moves a ready kind into showing_ and
 * opens the overlay; a timer, a script or a button press leads to finish(), which takes the card
 * down, restarts that kind's countdown and passes the result to reply(). Answers travel through
 * callbacks_, so they arrive on a later frame and not inside the show call.
 */
#include "engine/services/simulated_ad_network.hpp"

#include <algorithm>
#include <utility>

#include "engine/services/simulated_card_layout.hpp"

namespace engine {

namespace {
float atLeastZero(float seconds) { return seconds > 0 ? seconds : 0; }  // NaN becomes 0 too

AdsOptions checked(AdsOptions o) {
    for (AdKindOptions& k : o.kinds) {
        // Comparing with > sends NaN to 0 along with negative rates; 1.5 becomes 1.
        k.fillRate = k.fillRate > 0 ? std::min(k.fillRate, 1.0f) : 0;
        k.loadSeconds = atLeastZero(k.loadSeconds);
        k.retrySeconds = atLeastZero(k.retrySeconds);
        k.cooldownSeconds = atLeastZero(k.cooldownSeconds);
    }
    o.interstitialCloseAfterSeconds = atLeastZero(o.interstitialCloseAfterSeconds);
    o.rewardedVideoSeconds = atLeastZero(o.rewardedVideoSeconds);
    o.appOpenSeconds = atLeastZero(o.appOpenSeconds);
    if (o.scripted) o.scripted->showFrames = std::max(o.scripted->showFrames, 1);
    return o;
}
}  // namespace

// hook_ is declared last, so it is built after the state tick() uses and destroyed before it.
SimulatedAdNetwork::SimulatedAdNetwork(Runtime& runtime, SimulatedOverlay& overlay, AdsOptions options)
    : runtime_(runtime),
      overlay_(overlay),
      options_(checked(std::move(options))),
      callbacks_(runtime, hook_order::kAdNetwork, "a simulated advertisement's callback"),
      hook_(runtime.addHook(Phase::PlatformEvents, hook_order::kAdNetwork + 1, "simulated ad network", [this] { tick(); })) {}

SimulatedAdNetwork::~SimulatedAdNetwork() {
    // The overlay was given this object as its card, so it has to let go before the object is
    // destroyed.
    overlay_.close(*this);
}

void SimulatedAdNetwork::initialise() {
    // A second call would restart every countdown.
    if (initialised_) return;
    initialised_ = true;
    for (std::size_t k = 0; k < adKindCount; ++k) loading_[k].secondsToAttempt = options_.kinds[k].loadSeconds;
}

// A card on screen follows the new options too, since its times are read afresh each tick: cutting
// the rewarded video from 30 to 10 seconds ends one that has run for 12 on the next unscripted
// tick.
void SimulatedAdNetwork::setOptions(AdsOptions options) { options_ = checked(std::move(options)); }

bool SimulatedAdNetwork::available(AdKind kind) const {
    // One advertisement at a time, as on a phone: nothing is available while a card is up.
    if (!initialised_ || !options_.adsAllowed || overlay_.showing()) return false;
    const auto k = std::size_t(kind);
    return options_.scripted ? options_.scripted->available[k] : loading_[k].ready;
}

void SimulatedAdNetwork::showInterstitial(InterstitialClosed onClosed) {
    // The wrapper is never empty, so reply() posts it even for an empty onClosed; hence the test
    // inside.
    show(AdKind::Interstitial, [onClosed = std::move(onClosed)](bool) {
        if (onClosed) onClosed();
    });
}

void SimulatedAdNetwork::showRewardedVideo(RewardedVideoEnded onEnded) {
    show(AdKind::RewardedVideo, [onEnded = std::move(onEnded)](bool watched) {
        if (onEnded) onEnded(watched);
    });
}

void SimulatedAdNetwork::showAppOpen() { show(AdKind::AppOpen, {}); }

void SimulatedAdNetwork::show(AdKind kind, std::function<void(bool)> onEnded) {
    if (!available(kind)) {
        // Nothing to show still closes the request, so that a caller waiting on it is not stuck.
        reply(std::move(onEnded), false);
        return;
    }
    // The countdown may still be spent from the load that succeeded. finish() sets a new one, and
    // until then advanceLoading() passes over the kind on screen.
    loading_[std::size_t(kind)].ready = false;
    showing_ = Showing{kind, std::move(onEnded)};
    overlay_.open(*this);
}

void SimulatedAdNetwork::finish(bool watchedToEnd) {
    Showing ended = std::move(*showing_);
    showing_.reset();
    overlay_.close(*this);
    const auto k = std::size_t(ended.kind);
    // The next attempt waits for both times: a cooldown of 5 and a load time of 2 give 7 seconds.
    loading_[k].secondsToAttempt = options_.kinds[k].cooldownSeconds + options_.kinds[k].loadSeconds;
    reply(std::move(ended.onEnded), watchedToEnd);
}

void SimulatedAdNetwork::reply(std::function<void(bool)> onEnded, bool watchedToEnd) {
    if (!onEnded) return;
    const int delay = options_.scripted ? options_.scripted->callbackDelayFrames : 0;
    // A script can leave a request unanswered: the callback is dropped here, for refused shows as
    // well as finished ones.
    if (delay == ScriptedAds::never) return;
    callbacks_.post(delay, [onEnded = std::move(onEnded), watchedToEnd] { onEnded(watchedToEnd); });
}

std::optional<AdCardView> SimulatedAdNetwork::card() const {
    if (!showing_) return std::nullopt;
    const Showing& s = *showing_;
    AdCardView view{s.kind, s.seconds, 0, false};
    if (s.kind == AdKind::Interstitial) view.closeButtonShown = s.seconds >= options_.interstitialCloseAfterSeconds;
    // Stays 0 for an interstitial, which has no set length, so its progress remains 0. The test
    // below also keeps a length of 0 out of the division; 7.5 of 30 seconds gives 0.25.
    const float length = s.kind == AdKind::RewardedVideo ? options_.rewardedVideoSeconds
                         : s.kind == AdKind::AppOpen     ? options_.appOpenSeconds
                                                         : 0;
    if (length > 0) view.progress = std::min(s.seconds / length, 1.0f);
    if (s.storeAskedAt >= 0) view.sinceStoreAsked = s.seconds - s.storeAskedAt;
    return view;
}

void SimulatedAdNetwork::closeInterstitial() {
    const auto view = card();
    if (view && view->kind == AdKind::Interstitial && view->closeButtonShown) finish(true);
}

void SimulatedAdNetwork::skipRewardedVideo() {
    if (showing_ && showing_->kind == AdKind::RewardedVideo) finish(false);
}

void SimulatedAdNetwork::dismissAppOpen() {
    if (showing_ && showing_->kind == AdKind::AppOpen) finish(true);
}

void SimulatedAdNetwork::askStore() {
    // Kept on the card's own clock, so another press starts sinceStoreAsked again from 0.
    if (showing_ && showing_->kind != AdKind::AppOpen) showing_->storeAskedAt = showing_->seconds;
}

void SimulatedAdNetwork::pointerPressed(Vec2 at) {
    if (!showing_) return;
    const AdCardLayout layout = AdCardLayout::on(overlay_);
    switch (showing_->kind) {
        case AdKind::Interstitial:
            // The grown close area is tested first and wins where it overlaps the store button.
            // While the close button is not yet shown, a press there does nothing at all.
            if (layout.closeButton.grown(24).contains(at)) closeInterstitial();
            else if (layout.callToAction.contains(at)) askStore();
            break;
        case AdKind::RewardedVideo:
            if (layout.skipButton.grown(24).contains(at)) skipRewardedVideo();
            else if (layout.callToAction.contains(at)) askStore();
            break;
        case AdKind::AppOpen:
            dismissAppOpen();
            break;
    }
}

void SimulatedAdNetwork::tick() {
    const float seconds = runtime_.time().unscaledDeltaTime();
    // Loading goes first, so a card that ends in this tick starts counting down on the next one.
    advanceLoading(seconds);
    if (showing_) advanceCard(seconds);
}

void SimulatedAdNetwork::advanceLoading(float seconds) {
    // Countdowns stand still here and resume from the same value once loading is allowed again.
    if (!initialised_ || !options_.adsAllowed || options_.scripted) return;
    for (std::size_t k = 0; k < adKindCount; ++k) {
        Loading& l = loading_[k];
        if (l.ready || (showing_ && std::size_t(showing_->kind) == k)) continue;
        l.secondsToAttempt -= seconds;
        if (l.secondsToAttempt > 0) continue;
        const AdKindOptions& o = options_.kinds[k];
        // Fill rates of 0 and 1 are settled without drawing from the random source, so they leave
        // its sequence untouched.
        l.ready = o.fillRate >= 1 || (o.fillRate > 0 && runtime_.random().value() < o.fillRate);
        if (!l.ready) l.secondsToAttempt = o.retrySeconds + o.loadSeconds;
    }
}

void SimulatedAdNetwork::advanceCard(float seconds) {
    Showing& s = *showing_;
    s.seconds += seconds;
    ++s.frames;
    if (options_.scripted) {
        // finish() empties showing_, which s refers to, so s must not be used afterwards. Frames
        // are counted before this test: a showFrames of 1 closes the card on the first tick that
        // sees it.
        if (s.frames >= options_.scripted->showFrames) finish(options_.scripted->watchedToEnd);
        return;
    }
    // An interstitial is absent on purpose: without a script it stays until its close button is
    // pressed.
    const bool over = (s.kind == AdKind::RewardedVideo && s.seconds >= options_.rewardedVideoSeconds) ||
                      (s.kind == AdKind::AppOpen && s.seconds >= options_.appOpenSeconds);
    if (over) finish(true);
}

}  // namespace engine
