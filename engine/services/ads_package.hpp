#pragma once
// The mobile-ads package the game talks to: the simulated network by default, a real network
// behind the same interface on a phone. Reached as the runtime service `AdsPackage`.
//
// Main thread only. Every show calls its callback exactly once, on the main thread, on a later
// frame than the show (never inside the show call) — also when nothing could be shown, in which
// case the interstitial reports closed and the rewarded video reports not watched.

#include <functional>

#include "engine/core/event.hpp"
#include "engine/backend/app_state.hpp"

namespace engine {

class AdsPackage {
public:
    using InterstitialClosed = std::function<void()>;
    using RewardedVideoEnded = std::function<void(bool watchedToEnd)>;

    virtual ~AdsPackage() = default;

    // Starts the package; returns at once, advertisements load in the background.
    virtual void initialise() = 0;
    virtual bool isInitialised() const = 0;
    // False when no advertisement may be shown at all (the player turned ads off).
    virtual bool canShowAds() const = 0;

    virtual bool isInterstitialAvailable() const = 0;
    // `onClosed` is called once when the advertisement closes; it may be empty.
    virtual void showInterstitial(InterstitialClosed onClosed) = 0;

    virtual bool isRewardedVideoAvailable() const = 0;
    // `onEnded` gets true when the player watched the video to its end, false when skipped.
    virtual void showRewardedVideo(RewardedVideoEnded onEnded) = 0;

    virtual bool isAppOpenAvailable() const = 0;
    virtual void showAppOpen() = 0;

    // Raised on the main thread with each change of the application's state.
    EventSink<AppState> appStateChanged() { return appStateChanged_; }
    AppState appState() const { return appState_; }
    // The platform's app state is fed in here (SimulatedServices forwards the AppLifecycle service);
    // repeats of the current state are not changes. Values outside AppState are std::out_of_range
    // naming "state".
    void onAppStateChanged(AppState state);

private:
    Event<AppState> appStateChanged_;
    AppState appState_ = AppState::Foreground;
};

}  // namespace engine
