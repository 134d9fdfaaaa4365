/*
 * Turns what the overlay holds into canvas calls in the draw phase, reading the ad network and the
 * rating prompt without changing them. Nothing is drawn until setDrawList has made a canvas. An
 * advertisement has two layers: a still part, repainted when its key or the window changes, then
 * the moving parts over it. The rating popup lets what is beneath show through, so it has no still
 * part and is drawn whole.
 */
#include "engine/services/simulated_card_painter.hpp"

#include <cmath>
#include <string>

#include "engine/render/screen.hpp"
#include "engine/services/simulated_ad_network.hpp"
#include "engine/services/simulated_card_canvas.hpp"
#include "engine/services/simulated_rating_prompt.hpp"

namespace engine {

namespace {
using Weight = SimulatedCardCanvas::Weight;

void shadowedCard(SimulatedCardCanvas& c, const CardRect& r, float radius, const SimulatedCardColors& colors) {
    c.fill({r.min + Vec2{0, 14}, r.size}, radius, colors.ink.withAlpha(0.35f));
    c.fill(r, radius, colors.cardTop, colors.cardBottom);
}

// `ink` is white on the dark cards and the look's ink on the light ones.
void advertisementTag(SimulatedCardCanvas& c, const CardRect& r, Color ink) {
    c.fill(r, r.size.y / 2, ink.withAlpha(0.18f));
    c.text("Advertisement", r, 34, Weight::Bold, ink.withAlpha(0.92f));
}

// Growing by a negative margin shrinks the box about its centre: 820×150 inset by 30 is 760×90.
// `by` must stay below half the shorter side, or the size turns negative.
CardRect inset(const CardRect& r, float by) { return r.grown(-by); }
}  // namespace

// The referenced objects must outlive the painter. The hook's lambda holds `this`, and hook_ is
// declared last, so it is destroyed before the canvas and the look that draw() uses.
SimulatedCardPainter::SimulatedCardPainter(Runtime& runtime, SimulatedOverlay& overlay, const SimulatedAdNetwork& ads,
                                           const SimulatedRatingPrompt& rating, RatingCardTexts ratingTexts,
                                           StoreNoteTexts storeNotes, SimulatedCardLook look)
    : runtime_(runtime),
      overlay_(overlay),
      ads_(ads),
      rating_(rating),
      ratingTexts_(std::move(ratingTexts)),
      storeNotes_(std::move(storeNotes)),
      look_(std::move(look)),
      hook_(runtime.addHook(Phase::Draw, hook_order::kDrawCards, "simulated cards", [this] { draw(); })) {}

// Out of line: what the unique pointers hold is complete only here.
SimulatedCardPainter::~SimulatedCardPainter() = default;

void SimulatedCardPainter::setDrawList(DrawList* list, const std::filesystem::path& spriteFolder) {
    // Goes first so that the old canvas is released even when `list` is null. The canvas keeps a
    // reference to its list, so replace or clear it here before the list dies.
    canvas_.reset();
    const Screen* screen = runtime_.service<Screen>();
    if (list) canvas_ = std::make_unique<SimulatedCardCanvas>(*list, spriteFolder, screen ? &screen->drawStats() : nullptr);
}

void SimulatedCardPainter::draw() {
    if (!canvas_) return;
    if (!overlay_.showing()) return canvas_->dropStill();
    canvas_->begin(overlay_);
    // Painting order is stacking order: with the popup on top the advertisement goes first and is
    // dimmed by it, otherwise it goes last and covers the popup. The two conditions are opposites,
    // so it is drawn at most once.
    const auto card = ads_.card();
    // The one opened last is on top.
    if (card && rating_.showingOnTop()) drawAd(*card);
    if (rating_.showing()) drawRating();
    if (card && !rating_.showingOnTop()) drawAd(*card);
}

void SimulatedCardPainter::drawAd(const AdCardView& card) {
    if (card.kind == AdKind::AppOpen) return drawAppOpen(card);
    SimulatedCardCanvas& c = *canvas_;
    const SimulatedCardColors& k = look_.colors;
    // Follows the window's shape: at 1080×2400 the spare height is 240, so the close button moves
    // from y 56 to -184 and the progress track from 1690 to 1930.
    const AdCardLayout l = AdCardLayout::on(overlay_);
    const bool interstitial = card.kind == AdKind::Interstitial;
    const HouseAdCopy& ad = interstitial ? look_.interstitial : look_.rewardedVideo;
    const Vec2 centre = l.closeButton.centre();
    // Nothing drawn after the still part lies beneath anything in it.
    const char* still = !interstitial ? "rewarded video" : card.closeButtonShown ? "interstitial, closable" : "interstitial";
    // The key must change with whatever changes in here. The cross appears partway through a card,
    // so it has a key of its own; the words and colours need none, being fixed when the painter is
    // made.
    if (c.beginStill(still, k.backdropTop, k.backdropBottom)) {
        advertisementTag(c, l.label, Color::white());
        drawHouseAdStill(ad);
        if (interstitial && card.closeButtonShown) {
            c.circle(centre, 50, Color::white());
            const float arm = 17;
            c.line(centre - Vec2{arm, arm}, centre + Vec2{arm, arm}, 8, k.ink);
            c.line(centre + Vec2{-arm, arm}, centre + Vec2{arm, -arm}, 8, k.ink);
        } else if (!interstitial) {
            c.fill(l.skipButton, l.skipButton.size.y / 2, Color::white().withAlpha(0.18f));
            c.text("Skip \u203A", l.skipButton, 44, Weight::Bold, Color::white());
            c.fill(l.progressTrack, l.progressTrack.size.y / 2, Color::white().withAlpha(0.18f));
        }
    }
    // Needed whether or not the picture was repainted, since this is what puts it in the frame.
    c.endStill();
    drawHouseAdMoving(ad, card.secondsShown);
    if (interstitial) {
        drawStoreNote(card, storeNotes_.interstitial);
        if (!card.closeButtonShown) {
            const float total = ads_.options().interstitialCloseAfterSeconds;
            // Rounded up, so 5 s in total with 3.2 s shown reads 2. The floor of 1 below keeps 0
            // from showing if the time runs out before the close button is there.
            const int left = int(std::ceil(total - card.secondsShown));
            c.circle(centre, 44, Color::white().withAlpha(0.18f));
            c.text(std::to_string(std::max(left, 1)), l.closeButton, 44, Weight::Bold, Color::white());
        }
        return;
    }
    drawStoreNote(card, storeNotes_.rewardedVideo);
    if (card.progress > 0) {
        // At least as wide as it is high, so the round ends keep their shape: progress 0.01 of 900
        // is 9 units, widened to 28.
        const CardRect done{l.progressTrack.min, {std::max(l.progressTrack.size.x * card.progress, l.progressTrack.size.y),
                                                  l.progressTrack.size.y}};
        c.fill(done, done.size.y / 2, k.accentTop, k.accentBottom);
    }
    const float left = ads_.options().rewardedVideoSeconds * (1 - card.progress);
    c.text("Reward in " + std::to_string(int(std::ceil(std::max(left, 0.0f)))) + " s", l.progressText, 38, Weight::Regular,
           Color::white().withAlpha(0.85f));
}

// A little scene that moves, so the card reads as live: towers either side, a hero that bobs
// between them, bubbles that rise. The towers stand still.
void SimulatedCardPainter::drawHouseAdStill(const HouseAdCopy& ad) {
    SimulatedCardCanvas& c = *canvas_;
    const SimulatedCardColors& k = look_.colors;
    const AdCardLayout l;
    shadowedCard(c, l.panel, 56, k);
    c.fill(l.artwork, 40, k.artworkTop, k.artworkBottom);
    const Vec2 a = l.artwork.min;
    // In these four boxes the y offset and the height add up to 640, the artwork's height, so the
    // towers stand on its bottom edge.
    c.sprite(look_.scenery, {a + Vec2{40, 300}, {80, 340}});
    c.sprite(look_.scenery, {a + Vec2{150, 420}, {60, 220}});
    c.sprite(look_.scenery, {a + Vec2{640, 250}, {90, 390}});
    c.sprite(look_.scenery, {a + Vec2{560, 400}, {60, 240}});
    c.text(ad.title, l.title, 84, Weight::Bold, k.ink);
    c.text(ad.tagline, inset(l.tagline, 30), 42, Weight::Regular, k.inkSoft);
    c.fill({l.callToAction.min + Vec2{0, 8}, l.callToAction.size}, 70, k.accentShadow);
    c.fill(l.callToAction, 70, k.accentTop, k.accentBottom);
    c.text(ad.callToAction, l.callToAction, 56, Weight::Bold, Color::white());
}

void SimulatedCardPainter::drawHouseAdMoving(const HouseAdCopy& ad, float seconds) {
    SimulatedCardCanvas& c = *canvas_;
    const Vec2 a = AdCardLayout{}.artwork.min;
    const float bob = std::sin(seconds * 2.2f) * 22;
    c.sprite(ad.hero, {a + Vec2{230, 190 + bob}, {320, 240}});
    for (int i = 0; i < 5; ++i) {
        // Bubbles start 130 units apart, climb 70 a second and wrap after 600: the last starts at
        // 520 and jumps back to the bottom after about 1.14 s.
        const float rise = std::fmod(seconds * 70 + float(i) * 130, 600.0f);
        c.sprite(look_.bubble, {a + Vec2{120 + float(i) * 130, 580 - rise}, {34 + float(i % 3) * 10, 34 + float(i % 3) * 10}},
                 Color::white().withAlpha(0.8f));
    }
}

// For a few seconds after the store button is pressed, over the artwork.
void SimulatedCardPainter::drawStoreNote(const AdCardView& card, const std::string& note) {
    constexpr float kShownSeconds = 3;
    // A negative time draws nothing. The note comes after the bubbles, so they pass beneath it.
    if (card.sinceStoreAsked < 0 || card.sinceStoreAsked > kShownSeconds) return;
    SimulatedCardCanvas& c = *canvas_;
    const SimulatedCardColors& k = look_.colors;
    const AdCardLayout l;
    c.fill(l.storeNote, 36, k.ink.withAlpha(0.88f));
    c.text(note, inset(l.storeNote, 28), 40, Weight::Bold, Color::white());
}

void SimulatedCardPainter::drawAppOpen(const AdCardView& card) {
    SimulatedCardCanvas& c = *canvas_;
    const SimulatedCardColors& k = look_.colors;
    const AdCardLayout l = AdCardLayout::on(overlay_);
    if (c.beginStill("app open", k.welcomeTop, k.welcomeBottom)) {
        advertisementTag(c, l.label, k.ink);
        c.sprite(look_.appOpen.badge, {{390, 560}, {300, 300}});
        c.sprite(look_.appOpen.hero, {{420, 630}, {240, 180}});
        c.text(look_.appOpen.title, {{90, 920}, {900, 110}}, 84, Weight::Bold, Color::white());
        c.text(look_.appOpen.body, {{160, 1040}, {760, 150}}, 42, Weight::Regular, Color::white().withAlpha(0.92f));
        c.text(look_.appOpen.tapHint, l.tapHint, 40, Weight::Bold, Color::white());
        c.fill(l.progressTrack, l.progressTrack.size.y / 2, Color::white().withAlpha(0.3f));
    }
    c.endStill();
    const CardRect left{l.progressTrack.min, {l.progressTrack.size.x * (1 - card.progress), l.progressTrack.size.y}};
    // The bar shrinks from the right and is left out once narrower than its height of 28, past
    // about 97 % progress, where its round ends would no longer fit.
    if (left.size.x >= left.size.y) c.fill(left, left.size.y / 2, Color::white());
}

void SimulatedCardPainter::drawRating() {
    SimulatedCardCanvas& c = *canvas_;
    const SimulatedCardColors& k = look_.colors;
    const RatingCardLayout l;
    c.fillWindow(k.ink.withAlpha(0.6f), k.backdropBottom.withAlpha(0.75f));
    shadowedCard(c, l.panel, 56, k);
    c.sprite(look_.ratingBadge, l.icon);
    c.sprite(look_.ratingStar, inset(l.icon, 44));
    c.text(ratingTexts_.title, l.title, 64, Weight::Bold, k.ink);
    c.text(ratingTexts_.body, inset(l.body, 20), 40, Weight::Regular, k.inkSoft);
    // Stars step by 162 units, 22 of them gap, from x 146 to 934, which centres the row on 540.
    // The rating prompt's pointerPressed tests the same layout.
    for (int i = 0; i < RatingCardLayout::starCount; ++i) c.sprite(look_.ratingStar, l.star(i), k.star);
    c.fill(l.notNow, l.notNow.size.y / 2, k.notNowFill);
    c.text("Not now", l.notNow, 44, Weight::Bold, k.notNowInk);
    c.fill(l.never, l.never.size.y / 2, k.neverFill);
    c.text("Never", l.never, 44, Weight::Regular, k.neverInk);
}

}  // namespace engine
