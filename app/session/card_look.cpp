/*
 * Supplies the words, picture names and colours for the engine's simulated ad cards, rating popup
 * and store notes; each function builds a fresh value and keeps no state.
 */
#include "app/session/card_look.hpp"

namespace reefrun {

namespace {
// Splits 0xRRGGBB into its bytes and scales each to 0..1: 0x0A3B5C is 10, 59, 92, so about 0.039,
// 0.231, 0.361. The cast to float comes before the division, which would otherwise cut every value
// below 255 to 0.
constexpr engine::Color rgb(unsigned hex) {
    return {float((hex >> 16) & 0xff) / 255, float((hex >> 8) & 0xff) / 255, float(hex & 0xff) / 255};
}
}  // namespace

engine::SimulatedCardLook cardLook() {
    engine::SimulatedCardLook look;
    // The strings fill the members by position, so two of them swapped would still compile.
    look.interstitial = {"Kelp Kingdom", "Build your own reef,\none coral at a time.", "Play free", "fish_alive.svg"};
    look.rewardedVideo = {"Pearl Divers", "Dive deep, find pearls and race your friends to the sea floor.", "Install",
                          "fish_blue_alive.svg"};
    look.appOpen = {"Welcome back!", "Kelp Kingdom: build your own reef. Free on your phone this week.",
                    "Tap anywhere to keep swimming", "button_round.svg", "fish_alive.svg"};
    look.scenery = "coral_pillar.svg";
    look.bubble = "bubble.svg";
    look.ratingBadge = "button_round.svg";
    look.ratingStar = "icon_star.svg";
    // ocean is used for three fields below, so a change to it shifts them together.
    const engine::Color navy = rgb(0x0A3B5C), ocean = rgb(0x1F79B6), deepBottom = rgb(0x061C3A);
    // Designated initialisers must keep the order in which the struct declares its members.
    look.colors = {.ink = navy,
                   .inkSoft = rgb(0x3D6B85),
                   .backdropTop = rgb(0x12507F),
                   .backdropBottom = deepBottom,
                   .artworkTop = rgb(0x41B9C9),
                   .artworkBottom = ocean,
                   .welcomeTop = rgb(0x9BEBDD),
                   .welcomeBottom = ocean,
                   .cardTop = rgb(0xFFFFFF),
                   .cardBottom = rgb(0xEEF6FA),
                   .accentTop = rgb(0xFFC25C),
                   .accentBottom = rgb(0xFF7A3D),
                   .accentShadow = rgb(0xD9502B),
                   .star = rgb(0xFFB938),
                   .notNowFill = rgb(0xDDF1F6),
                   .notNowInk = ocean,
                   .neverFill = rgb(0xF1F5F8),
                   .neverInk = rgb(0x7A93A3)};
    return look;
}

engine::RatingCardTexts ratingCardTexts() {
    return {"Enjoying Reef Run?", "Tap a star to rate the game. It helps other divers find us!"};
}

// The names repeat those of the ads in cardLook, so renaming an ad means changing both places.
engine::StoreNoteTexts storeNoteTexts() {
    return {"The store would open Kelp Kingdom here (a simulated ad).",
            "The store would open Pearl Divers here (a simulated ad)."};
}

}  // namespace reefrun
