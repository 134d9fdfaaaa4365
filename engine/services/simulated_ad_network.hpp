#pragma once
// The built-in ad network: house advertisements of our own, shown as full-screen cards on the
// simulated overlay. The default AdsPackage on every platform until a real network plugs in.
//
// After initialise() each kind loads for its load time; a load succeeds with the kind's fill rate
// (the runtime's random source decides) or is tried again a while later. A loaded kind is available
// until it is shown, and loads again a while after its card closes. All its timers run on real time,
// since the game's time scale is 0 while a card shows. With ScriptedAds in the options the answers
// are fixed instead and every card closes by itself (headless runs and tests).
//
// This class is the card's logic only; SimulatedCardPainter draws what card() describes.

#include <array>
#include <functional>
#include <optional>

#include "engine/core/runtime.hpp"
#include "engine/core/scoped_handle.hpp"
#include "engine/services/ads_options.hpp"
#include "engine/services/ads_package.hpp"
#include "engine/services/simulated_callback_queue.hpp"
#include "engine/services/simulated_overlay.hpp"

namespace engine {

// What is on screen, for drawing.
struct AdCardView {
    AdKind kind;
    // Real seconds since the card opened.
    float secondsShown;
    // Rewarded video: the part watched; app-open: the part of its time gone. 0 to 1.
    float progress;
    // Interstitial: its close button may be pressed.
    bool closeButtonShown;
    // Real seconds since the player pressed the advertisement's store button; below 0: not pressed.
    float sinceStoreAsked = -1;
};

class SimulatedAdNetwork final : public AdsPackage, private SimulatedOverlay::Card {
public:
    // Where the loading of one kind stands.
    struct Loading {
        bool ready = false;
        float secondsToAttempt = 0;
        bool operator==(const Loading&) const = default;
    };
    using Loadings = std::array<Loading, adKindCount>;

    SimulatedAdNetwork(Runtime& runtime, SimulatedOverlay& overlay, AdsOptions options = {});
    ~SimulatedAdNetwork() override;
    SimulatedAdNetwork(const SimulatedAdNetwork&) = delete;
    SimulatedAdNetwork& operator=(const SimulatedAdNetwork&) = delete;

    void initialise() override;
    bool isInitialised() const override { return initialised_; }
    bool canShowAds() const override { return options_.adsAllowed; }
    bool isInterstitialAvailable() const override { return available(AdKind::Interstitial); }
    void showInterstitial(InterstitialClosed onClosed) override;
    bool isRewardedVideoAvailable() const override { return available(AdKind::RewardedVideo); }
    void showRewardedVideo(RewardedVideoEnded onEnded) override;
    bool isAppOpenAvailable() const override { return available(AdKind::AppOpen); }
    void showAppOpen() override;

    const AdsOptions& options() const { return options_; }
    // Out-of-range values are brought into range: rates to 0..1, times to at least 0, showFrames
    // to at least 1. Loads under way keep their timers.
    void setOptions(AdsOptions options);

    // The loading of every kind, by AdKind; a network given another's goes on from where that one
    // stood (a recorded run starts from the network it met).
    const Loadings& loadings() const { return loading_; }
    void setLoadings(const Loadings& loadings) { loading_ = loadings; }

    // The card on screen, if any.
    std::optional<AdCardView> card() const;

    // The player's answers; the overlay routes presses on the card's buttons here. Each does
    // nothing unless its card is on screen (and, for closing the interstitial, its button shown).
    void closeInterstitial();
    void skipRewardedVideo();
    void dismissAppOpen();
    // The store button of an interstitial or a rewarded video: a real network would open the
    // advertised app's store page; this one only lets the card say so. The card stays up.
    void askStore();

private:
    struct Showing {
        AdKind kind;
        std::function<void(bool)> onEnded;
        float seconds = 0;
        int frames = 0;
        float storeAskedAt = -1;
    };
    bool available(AdKind kind) const;
    void show(AdKind kind, std::function<void(bool)> onEnded);
    void finish(bool watchedToEnd);
    void reply(std::function<void(bool)> onEnded, bool watchedToEnd);
    void tick();
    void advanceLoading(float seconds);
    void advanceCard(float seconds);
    void pointerPressed(Vec2 at) override;

    Runtime& runtime_;
    SimulatedOverlay& overlay_;
    AdsOptions options_;
    SimulatedCallbackQueue callbacks_;
    bool initialised_ = false;
    Loadings loading_{};
    std::optional<Showing> showing_;
    ScopedHandle hook_;
};

}  // namespace engine
