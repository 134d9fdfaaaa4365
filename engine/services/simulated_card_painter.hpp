#pragma once
// Draws the simulated advertisement cards and the rating popup over everything, in the draw phase,
// in the look the program gives it, into the draw list it is given (none when headless: then it
// draws nothing and the cards still work). Create it after the interface system, so that its
// drawing lands on top (see SimulatedServices for the whole order).

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/runtime.hpp"
#include "engine/core/scoped_handle.hpp"
#include "engine/services/simulated_card_look.hpp"

namespace engine {

class DrawList;
class SimulatedAdNetwork;
class SimulatedCardCanvas;
class SimulatedOverlay;
class SimulatedRatingPrompt;
struct AdCardView;

// The rating popup's words, which name the program asking.
struct RatingCardTexts {
    std::string title = "Enjoying the game?";
    std::string body = "Tap a star to rate the game.";
};

// What the cards say once their store button is pressed: what a real store would open.
struct StoreNoteTexts {
    std::string interstitial = "The store would open the app here (a simulated ad).";
    std::string rewardedVideo = "The store would open the app here (a simulated ad).";
};

class SimulatedCardPainter {
public:
    SimulatedCardPainter(Runtime& runtime, SimulatedOverlay& overlay, const SimulatedAdNetwork& ads,
                         const SimulatedRatingPrompt& rating, RatingCardTexts ratingTexts = {},
                         StoreNoteTexts storeNotes = {}, SimulatedCardLook look = {});
    ~SimulatedCardPainter();
    SimulatedCardPainter(const SimulatedCardPainter&) = delete;
    SimulatedCardPainter& operator=(const SimulatedCardPainter&) = delete;

    // The frame's draw list to draw into, and the folder of the cards' SVG sprites; none stops
    // drawing and releases what was made for the old one.
    void setDrawList(DrawList* list, const std::filesystem::path& spriteFolder);
    // Draws what is on the overlay now; the draw phase calls it every frame.
    void draw();

private:
    void drawAd(const AdCardView& card);
    void drawHouseAdStill(const HouseAdCopy& ad);
    void drawHouseAdMoving(const HouseAdCopy& ad, float seconds);
    void drawStoreNote(const AdCardView& card, const std::string& note);
    void drawAppOpen(const AdCardView& card);
    void drawRating();

    Runtime& runtime_;
    SimulatedOverlay& overlay_;
    const SimulatedAdNetwork& ads_;
    const SimulatedRatingPrompt& rating_;
    RatingCardTexts ratingTexts_;
    StoreNoteTexts storeNotes_;
    SimulatedCardLook look_;
    std::unique_ptr<SimulatedCardCanvas> canvas_;
    ScopedHandle hook_;
};

}  // namespace engine
