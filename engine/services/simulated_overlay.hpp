#pragma once
// The layer that the simulated advertisement and rating cards stand on, over everything else.
//
// While any card is open the game below is frozen: the cards hold one freeze of game time and the
// game sees no pointer, key or text input (the presses go to the topmost card instead). When the
// last card closes that freeze is thawed; anything else holding time still keeps it still. Main
// thread only.

#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/scoped_handle.hpp"

namespace engine {

class SimulatedOverlay {
public:
    // Cards are laid out on a portrait reference screen, origin top left, y down, fitted and
    // centred in the window.
    static constexpr Vec2 referenceSize{1080, 1920};

    // Something drawn on the overlay that takes the player's presses.
    class Card {
    public:
        virtual ~Card() = default;
        // A press of the primary pointer, in reference units.
        virtual void pointerPressed(Vec2 at) = 0;
    };

    // Create it after the platform backend, so that it takes the input the backend wrote this frame.
    explicit SimulatedOverlay(Runtime& runtime);
    ~SimulatedOverlay();
    SimulatedOverlay(const SimulatedOverlay&) = delete;
    SimulatedOverlay& operator=(const SimulatedOverlay&) = delete;

    // Puts the card on top; opening one that is open already does nothing.
    void open(Card& card);
    // Closing one that is not open does nothing.
    void close(Card& card);
    bool showing() const { return !cards_.empty(); }
    bool isOpen(const Card& card) const;
    bool isOnTop(const Card& card) const { return showing() && cards_.back() == &card; }

    // The size the cards are drawn at, in drawable pixels; the painter keeps it up to date, and until
    // then it is the reference size. Presses are mapped from the platform's window size when there
    // is a platform, from this size otherwise.
    void setScreenSize(Vec2 pixels);
    Vec2 screenSize() const { return screen_; }
    // Pixels per reference unit, and where the reference screen's top left corner falls in the window.
    float scale() const;
    Vec2 origin() const;
    Vec2 toReference(Vec2 windowPixel) const;
    // Reference units the window has above the reference screen (as many again below it): more than
    // 0 only on a window taller than the reference's shape.
    float spareHeight() const;
    // The window pixel a press must land on to hit this point of the reference screen.
    Vec2 toWindow(Vec2 reference) const;

private:
    void takeInput();
    // The size presses are given in.
    Vec2 pointerSpace() const;

    Runtime& runtime_;
    std::vector<Card*> cards_;
    Vec2 screen_ = referenceSize;
    ScopedHandle hook_;
};

}  // namespace engine
