#include "engine/services/simulated_overlay.hpp"

#include <algorithm>

#include "engine/render/screen.hpp"

namespace engine {

SimulatedOverlay::SimulatedOverlay(Runtime& runtime)
    : runtime_(runtime), hook_(runtime.addHook(Phase::PlatformEvents, hook_order::kAdOverlay, "ad overlay", [this] { takeInput(); })) {}

SimulatedOverlay::~SimulatedOverlay() {
    if (showing()) runtime_.time().thaw();
}

void SimulatedOverlay::open(Card& card) {
    if (isOpen(card)) return;
    if (cards_.empty()) runtime_.time().freeze();
    cards_.push_back(&card);
}

void SimulatedOverlay::close(Card& card) {
    const auto it = std::find(cards_.begin(), cards_.end(), &card);
    if (it == cards_.end()) return;
    cards_.erase(it);
    if (cards_.empty()) runtime_.time().thaw();
}

bool SimulatedOverlay::isOpen(const Card& card) const {
    return std::find(cards_.begin(), cards_.end(), &card) != cards_.end();
}

void SimulatedOverlay::setScreenSize(Vec2 pixels) {
    if (pixels.x > 0 && pixels.y > 0) screen_ = pixels;
}

namespace {
// Pixels per reference unit of the reference screen fitted into `size`, centred.
float fittedScale(Vec2 size) {
    return std::min(size.x / SimulatedOverlay::referenceSize.x, size.y / SimulatedOverlay::referenceSize.y);
}
Vec2 fittedOrigin(Vec2 size) { return (size - SimulatedOverlay::referenceSize * fittedScale(size)) / 2.0f; }
}  // namespace

float SimulatedOverlay::scale() const { return fittedScale(screen_); }

Vec2 SimulatedOverlay::origin() const { return fittedOrigin(screen_); }

// Pointer positions are window pixels. The painter's size is the drawable's, which is larger on a
// high-density display and unknown in a headless run that draws nothing: the platform's screen
// says what the pointer means whenever there is one.
Vec2 SimulatedOverlay::toReference(Vec2 windowPixel) const {
    const Vec2 window = pointerSpace();
    return (windowPixel - fittedOrigin(window)) / fittedScale(window);
}

Vec2 SimulatedOverlay::toWindow(Vec2 reference) const {
    const Vec2 window = pointerSpace();
    return fittedOrigin(window) + reference * fittedScale(window);
}

float SimulatedOverlay::spareHeight() const {
    const Vec2 window = pointerSpace();
    return fittedOrigin(window).y / fittedScale(window);
}

Vec2 SimulatedOverlay::pointerSpace() const {
    const Screen* screen = runtime_.service<Screen>();
    return screen ? screen->windowSize() : screen_;
}

void SimulatedOverlay::takeInput() {
    if (cards_.empty()) return;
    Input& input = runtime_.input();
    const bool pressed = input.primaryDown();
    const Vec2 at = input.pointerPosition();
    // Releasing before clearing drops the held flag too, without leaving a release for the game.
    input.releasePrimaryInPlace();
    input.beginFrame();
    if (pressed) cards_.back()->pointerPressed(toReference(at));
}

}  // namespace engine
