#pragma once
// How the simulated cards look: the house advertisements' words and sprites, and the colours of
// every card. The program fills it in; the defaults are plain greys and name no sprite (an empty
// sprite name draws nothing).

#include <string>

#include "engine/core/math.hpp"

namespace engine {

// One advertised app, as its card shows it.
struct HouseAdCopy {
    std::string title;
    std::string tagline;
    std::string callToAction;
    std::string hero;  // the sprite that bobs in the artwork
};

struct SimulatedCardColors {
    Color ink{0.13f, 0.15f, 0.18f};       // titles, the close cross, shadows, dimming
    Color inkSoft{0.35f, 0.38f, 0.42f};   // taglines, the popup's body
    Color backdropTop{0.25f, 0.27f, 0.3f};
    Color backdropBottom{0.08f, 0.09f, 0.1f};
    Color artworkTop{0.6f, 0.64f, 0.68f};
    Color artworkBottom{0.4f, 0.44f, 0.48f};
    Color welcomeTop{0.78f, 0.8f, 0.82f};  // the app-open card, top to bottom
    Color welcomeBottom{0.4f, 0.44f, 0.48f};
    Color cardTop = Color::white();
    Color cardBottom{0.94f, 0.95f, 0.96f};
    Color accentTop{0.95f, 0.7f, 0.4f};  // buttons to the store and the reward's progress
    Color accentBottom{0.9f, 0.5f, 0.2f};
    Color accentShadow{0.75f, 0.38f, 0.15f};
    Color star{0.98f, 0.76f, 0.25f};
    Color notNowFill{0.88f, 0.9f, 0.92f};
    Color notNowInk{0.25f, 0.3f, 0.35f};
    Color neverFill{0.94f, 0.95f, 0.96f};
    Color neverInk{0.5f, 0.55f, 0.6f};
};

struct SimulatedCardLook {
    HouseAdCopy interstitial{"An app", "What the app is about.", "Install", ""};
    HouseAdCopy rewardedVideo{"An app", "What the app is about.", "Install", ""};
    struct AppOpen {
        std::string title = "Welcome back!";
        std::string body = "An app, free on your phone.";
        std::string tapHint = "Tap anywhere to go on";
        std::string badge;
        std::string hero;
    } appOpen;
    std::string scenery;  // the towers either side of the artwork
    std::string bubble;   // rises through the artwork
    std::string ratingBadge;
    std::string ratingStar;
    SimulatedCardColors colors;
};

}  // namespace engine
