/*
 * Runs each requested advertisement as a routine: a guard refuses or admits the request, LoadingAd
 * announces it, waits and checks availability, and the package then shows it and calls back. A
 * flag per flow marks it busy from the request until the advertisement closes or fails to load, so
 * a second request of the same kind is refused meanwhile. App-open advertisements take a separate
 * path, driven by the package's state signal that Awake connects.
 */
#include "game/ads/ads_api_manager.hpp"

#include <stdexcept>
#include <utility>

#include "engine/core/runtime.hpp"
#include "engine/core/single_instance.hpp"
#include "engine/services/ads_package.hpp"
#include "game/helpers/enumerator_helper.hpp"
#include "game/notifications/notification_helper.hpp"

namespace AdsHandler {

namespace {
constexpr const char* kInterstitialContext = "Loading Ad";
constexpr const char* kRewardedContext = "Loading Rewarded Ad";
}  // namespace

AdsAPIManager* AdsAPIManager::Instance(engine::Runtime& runtime) {
    return engine::SingleInstance<AdsAPIManager>::get(runtime);
}

// The package is looked up at every use: it is the platform's, and may be gone before this
// manager when a test or the app tears down.
void AdsAPIManager::Awake() {
    // A second manager destroys its whole game object and returns before it reaches the package,
    // so it never listens for state changes.
    if (!engine::SingleInstance<AdsAPIManager>::claim(*this)) {
        runtime().destroy(gameObject());
        return;
    }
    engine::AdsPackage* package = runtime().service<engine::AdsPackage>();
    // Without a package nothing is connected, so app-open advertisements stay off for this
    // manager's life; the two Show calls look the package up afresh and simply return while there
    // is none.
    if (!package) {
        runtime().log().error(describe() + ": no ads package; advertisements are off");
        return;
    }
    // Read before initialise(), which could change the answer.
    _adsInitialized = package->isInitialised();
    package->initialise();
    _appState = package->appStateChanged().connect<&AdsAPIManager::OnAppStateChanged>(this);
}

// Disconnects the handler, so a later state change cannot reach a destroyed manager.
void AdsAPIManager::OnDestroy() { _appState.reset(); }

void AdsAPIManager::ShowInterstitialAd(std::function<void()> onInterstitialClosed) {
    engine::AdsPackage* package = runtime().service<engine::AdsPackage>();
    if (!package || !package->canShowAds() || _showingInterstitial) return;
    // Set before the routine starts, so a repeated request during the loading notice is already
    // refused.
    _showingInterstitial = true;
    startRoutine(_interstitialCo, ShowingInterstitial(std::move(onInterstitialClosed)));
}

void AdsAPIManager::ShowRewardedAd(std::function<void(bool)> onRewardedAdCompleted) {
    engine::AdsPackage* package = runtime().service<engine::AdsPackage>();
    if (!package || !package->canShowAds() || _showingRewardedAd) return;
    _showingRewardedAd = true;
    startRoutine(_rewardedVideoCo, ShowingRewardedAd(std::move(onRewardedAdCompleted)));
}

void AdsAPIManager::Notify(std::optional<std::string>, bool, bool) {
    throw std::logic_error("AdsAPIManager::Notify is not implemented: its progress notices never answer");
}

void AdsAPIManager::sendProgress(const char* context, const char* text, Notifications::NotifyCallType callType) {
    Notifications::NotificationHelper::SendNotification(runtime(), Notifications::NotificationType::Progress, context,
                                                        text, engine::Ref<Notifications::INotifier>(this), callType,
                                                        Notifications::GraphicPanelType::None, nullptr);
}

// Availability is asked once, after the first wait. A failure ends the routine at about 1.5 s; a
// success holds the "Ad Loaded" notice for 0.8 s more, so the advertisement comes about 2.3 s
// after the request.
engine::Routine AdsAPIManager::LoadingAd(const char* context, const char* openText,
                                         bool (engine::AdsPackage::*isAvailable)() const, bool* loaded) {
    sendProgress(context, openText, Notifications::NotifyCallType::Open);
    co_await HelperClasses::EnumeratorHelper::AddDelay(runtime(), kLoadingSeconds);
    engine::AdsPackage* package = runtime().service<engine::AdsPackage>();
    *loaded = package && (package->*isAvailable)();
    if (!*loaded) {
        sendProgress(context, "Ad Failed To Load", Notifications::NotifyCallType::Close);
        co_return;
    }
    sendProgress(context, "Ad Loaded", Notifications::NotifyCallType::Close);
    co_await HelperClasses::EnumeratorHelper::AddDelay(runtime(), kLoadedSeconds);
}

// The package calls back on a later frame, when this manager may be gone: the callback holds a
// checked handle and writes the flag only through a live one, while the caller still hears of
// the close.
engine::Routine AdsAPIManager::ShowingInterstitial(std::function<void()> onInterstitialClosed) {
    // Lives in this routine's frame, which stays suspended while LoadingAd runs, so the pointer
    // handed over remains valid.
    bool loaded = false;
    co_await LoadingAd(kInterstitialContext, "This is Ad break.", &engine::AdsPackage::isInterstitialAvailable, &loaded);
    engine::AdsPackage* package = runtime().service<engine::AdsPackage>();
    // The package is checked again because it may have gone during the last 0.8 s. Clearing the
    // flag here lets the next request in.
    if (!loaded || !package) {
        _showingInterstitial = false;
        co_return;
    }
    package->showInterstitial([self = engine::Ref<AdsAPIManager>(this), onClosed = std::move(onInterstitialClosed)] {
        if (AdsAPIManager* manager = self.get()) manager->_showingInterstitial = false;
        if (onClosed) onClosed();
    });
}

engine::Routine AdsAPIManager::ShowingRewardedAd(std::function<void(bool)> onRewardedAdCompleted) {
    bool loaded = false;
    co_await LoadingAd(kRewardedContext, "Please Wait Loading Ad", &engine::AdsPackage::isRewardedVideoAvailable, &loaded);
    engine::AdsPackage* package = runtime().service<engine::AdsPackage>();
    if (!loaded || !package) {
        _showingRewardedAd = false;
        co_return;
    }
    package->showRewardedVideo(
        [self = engine::Ref<AdsAPIManager>(this), onCompleted = std::move(onRewardedAdCompleted)](bool videoNotSkipped) {
            // The flag is cleared before the callback, so a callback that asks for another video
            // is not refused as busy.
            if (AdsAPIManager* manager = self.get()) manager->_showingRewardedAd = false;
            if (onCompleted) onCompleted(videoNotSkipped);
        });
}

void AdsAPIManager::OnAppStateChanged(engine::AppState state) {
    runtime().log().info(std::string("App State changed to : ") + engine::appStateName(state));
    if (state == engine::AppState::Foreground) ShowAppOpenAd();
}

// Shows at once or not at all: no notice, no wait, and no new try until the next return to the
// foreground.
void AdsAPIManager::ShowAppOpenAd() {
    engine::AdsPackage* package = runtime().service<engine::AdsPackage>();
    if (package && package->isAppOpenAvailable()) package->showAppOpen();
}

}  // namespace AdsHandler
