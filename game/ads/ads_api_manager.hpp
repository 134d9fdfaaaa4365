#pragma once
// The game's one way to advertising. Runs the two requested flows — the ad break after a set
// number of deaths and the rewarded video behind the revive — each announced by a progress notice,
// given 1.5 s, then shown or reported as failed; and shows an app-open advertisement whenever the
// game comes back to the foreground. Talks to the mobile-ads package only (the runtime's
// AdsPackage service). Reached through Instance.

#include <functional>
#include <optional>
#include <string>

#include "engine/backend/app_state.hpp"
#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/scoped_handle.hpp"
#include "game/notifications/i_notifier.hpp"
#include "game/notifications/notification_data.hpp"

namespace engine {
class AdsPackage;
}

namespace AdsHandler {

class AdsAPIManager : public engine::Component, public Notifications::INotifier {
public:
    // The first manager created while no other is alive; null once it is destroyed.
    static AdsAPIManager* Instance(engine::Runtime& runtime);

    static constexpr float kLoadingSeconds = 1.5f;
    static constexpr float kLoadedSeconds = 0.8f;

    // The package's answer when this manager came to be, before it asked for initialisation.
    bool AdsInitialized() const { return _adsInitialized; }

    // An ad break. Dropped, callback and all, while ads are not allowed or a break is under way;
    // `onInterstitialClosed` (may be empty) is called only when an advertisement was shown and closed.
    void ShowInterstitialAd(std::function<void()> onInterstitialClosed);
    // A rewarded video, under the same rules; the callback gets true when it was watched to its end.
    void ShowRewardedAd(std::function<void(bool videoNotSkipped)> onRewardedAdCompleted);

    // Nothing answers a progress notice, so nothing may call this: it throws std::logic_error.
    void Notify(std::optional<std::string> notifyData, bool accepted, bool rejected) override;

    bool showingInterstitial() const { return _showingInterstitial; }
    bool showingRewardedAd() const { return _showingRewardedAd; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine ShowingInterstitial(std::function<void()> onInterstitialClosed);
    engine::Routine ShowingRewardedAd(std::function<void(bool)> onRewardedAdCompleted);
    // The part both flows share: the notice, the wait and the availability check. `loaded` tells
    // the caller whether to show.
    engine::Routine LoadingAd(const char* context, const char* openText, bool (engine::AdsPackage::*isAvailable)() const,
                              bool* loaded);
    void sendProgress(const char* context, const char* text, Notifications::NotifyCallType callType);
    void OnAppStateChanged(engine::AppState state);
    void ShowAppOpenAd();

    bool _adsInitialized = false;
    engine::RoutineHandle _interstitialCo;
    engine::RoutineHandle _rewardedVideoCo;
    bool _showingInterstitial = false;
    bool _showingRewardedAd = false;
    engine::ScopedHandle _appState;
};

}  // namespace AdsHandler
