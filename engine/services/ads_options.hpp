#pragma once
// How the simulated ad network behaves. The app fills it from the command line and the settings;
// tests fill the scripted part to drive every answer the game can get.

#include <array>
#include <optional>

#include "engine/services/ads_kind.hpp"

namespace engine {

// Loading of one kind, in real seconds (the game's time scale is 0 while a card shows).
struct AdKindOptions {
    // Chance from 0 to 1 that a load brings an advertisement. Usually 1 on the desktop.
    float fillRate = 1.0f;
    // Length of one load attempt. Usually 2.
    float loadSeconds = 2.0f;
    // Wait after a failed load before the next attempt. Usually 5.
    float retrySeconds = 5.0f;
    // Wait after a show before the next one starts loading. Usually 10.
    float cooldownSeconds = 10.0f;
};

// Fixed answers for headless runs: no loading, no player; every shown card closes by itself.
struct ScriptedAds {
    static constexpr int never = -1;
    // Availability per kind, indexed by AdKind.
    std::array<bool, adKindCount> available{true, true, true};
    // What a rewarded video reports.
    bool watchedToEnd = true;
    // Frames a shown card stays up before it closes. At least 1.
    int showFrames = 1;
    // Frames between a card closing and its callback beyond the next one; `never` drops it.
    int callbackDelayFrames = 0;
};

struct AdsOptions {
    // False: no advertisement of any kind is ever available, and canShowAds answers false.
    bool adsAllowed = true;
    std::array<AdKindOptions, adKindCount> kinds{};
    // Seconds before the interstitial's close button appears. Usually 3.
    float interstitialCloseAfterSeconds = 3.0f;
    // Length of the rewarded video. Usually 10.
    float rewardedVideoSeconds = 10.0f;
    // Seconds before the app-open card closes by itself. Usually 4.
    float appOpenSeconds = 4.0f;
    // Set: answers come from here instead of loading and the player.
    std::optional<ScriptedAds> scripted;

    AdKindOptions& kind(AdKind k) { return kinds[std::size_t(k)]; }
    const AdKindOptions& kind(AdKind k) const { return kinds[std::size_t(k)]; }
};

}  // namespace engine
