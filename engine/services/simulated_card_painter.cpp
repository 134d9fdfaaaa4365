#include "engine/services/simulated_card_painter.hpp"

#include <cmath>
#include <string>

#include "engine/services/simulated_ad_network.hpp"
#include "engine/services/simulated_card_canvas.hpp"
#include "engine/services/simulated_rating_prompt.hpp"

namespace engine {

namespace {
constexpr Color rgb(unsigned hex, float alpha = 1) {
    return {float((hex >> 16) & 0xff) / 255, float((hex >> 8) & 0xff) / 255, float(hex & 0xff) / 255, alpha};
}
// The game's underwater palette.
constexpr Color navy = rgb(0x0A3B5C);
constexpr Color slate = rgb(0x3D6B85);
constexpr Color deepTop = rgb(0x12507F);
constexpr Color deepBottom = rgb(0x061C3A);
constexpr Color teal = rgb(0x41B9C9);
constexpr Color ocean = rgb(0x1F79B6);
constexpr Color foam = rgb(0x9BEBDD);
constexpr Color coral = rgb(0xFF7A3D);
constexpr Color coralLight = rgb(0xFFC25C);
constexpr Color cardTop = rgb(0xFFFFFF);
constexpr Color cardBottom = rgb(0xEEF6FA);
constexpr Color gold = rgb(0xFFB938);

using Weight = SimulatedCardCanvas::Weight;

void shadowedCard(SimulatedCardCanvas& c, const CardRect& r, float radius) {
    c.fill({r.min + Vec2{0, 14}, r.size}, radius, navy.withAlpha(0.35f));
    c.fill(r, radius, cardTop, cardBottom);
}

// `ink` is white on the deep-sea cards and navy on the light ones.
void advertisementTag(SimulatedCardCanvas& c, const CardRect& r, Color ink) {
    c.fill(r, r.size.y / 2, ink.withAlpha(0.18f));
    c.text("Advertisement", r, 34, Weight::Bold, ink.withAlpha(0.92f));
}

CardRect inset(const CardRect& r, float by) { return r.grown(-by); }
}  // namespace

struct SimulatedCardPainter::HouseAd {
    const char* title;
    const char* tagline;
    const char* callToAction;
    const char* fish;
};

SimulatedCardPainter::SimulatedCardPainter(Runtime& runtime, SimulatedOverlay& overlay, const SimulatedAdNetwork& ads,
                                           const SimulatedRatingPrompt& rating, RatingCardTexts ratingTexts,
                                           StoreNoteTexts storeNotes)
    : runtime_(runtime),
      overlay_(overlay),
      ads_(ads),
      rating_(rating),
      ratingTexts_(std::move(ratingTexts)),
      storeNotes_(std::move(storeNotes)),
      hook_(runtime.addHook(Phase::Draw, hook_order::kDrawCards, "simulated cards", [this] { draw(); })) {}

SimulatedCardPainter::~SimulatedCardPainter() { runtime_.removeHook(hook_); }

void SimulatedCardPainter::setDrawList(DrawList* list, const std::filesystem::path& spriteFolder) {
    canvas_.reset();
    if (list) canvas_ = std::make_unique<SimulatedCardCanvas>(*list, spriteFolder);
}

void SimulatedCardPainter::draw() {
    if (!canvas_ || !overlay_.showing()) return;
    canvas_->begin(overlay_);
    const auto card = ads_.card();
    // The one opened last is on top.
    if (card && rating_.showingOnTop()) drawAd(*card);
    if (rating_.showing()) drawRating();
    if (card && !rating_.showingOnTop()) drawAd(*card);
}

void SimulatedCardPainter::drawAd(const AdCardView& card) {
    static constexpr HouseAd kelpKingdom{"Kelp Kingdom", "Build your own reef,\none coral at a time.", "Play free",
                                         "fish_alive.svg"};
    static constexpr HouseAd pearlDivers{"Pearl Divers", "Dive deep, find pearls and race your friends to the sea floor.",
                                         "Install", "fish_blue_alive.svg"};
    if (card.kind == AdKind::AppOpen) return drawAppOpen(card);
    SimulatedCardCanvas& c = *canvas_;
    const AdCardLayout l = AdCardLayout::on(overlay_);
    c.fillWindow(deepTop, deepBottom);
    advertisementTag(c, l.label, Color::white());
    if (card.kind == AdKind::Interstitial) {
        drawHouseAd(kelpKingdom, card.secondsShown);
        drawStoreNote(card, storeNotes_.interstitial);
        const Vec2 centre = l.closeButton.centre();
        if (card.closeButtonShown) {
            c.circle(centre, 50, Color::white());
            const float arm = 17;
            c.line(centre - Vec2{arm, arm}, centre + Vec2{arm, arm}, 8, navy);
            c.line(centre + Vec2{-arm, arm}, centre + Vec2{arm, -arm}, 8, navy);
        } else {
            const float total = ads_.options().interstitialCloseAfterSeconds;
            const int left = int(std::ceil(total - card.secondsShown));
            c.circle(centre, 44, Color::white().withAlpha(0.18f));
            c.text(std::to_string(std::max(left, 1)), l.closeButton, 44, Weight::Bold, Color::white());
        }
        return;
    }
    drawHouseAd(pearlDivers, card.secondsShown);
    drawStoreNote(card, storeNotes_.rewardedVideo);
    c.fill(l.skipButton, l.skipButton.size.y / 2, Color::white().withAlpha(0.18f));
    c.text("Skip \u203A", l.skipButton, 44, Weight::Bold, Color::white());
    c.fill(l.progressTrack, l.progressTrack.size.y / 2, Color::white().withAlpha(0.18f));
    if (card.progress > 0) {
        const CardRect done{l.progressTrack.min, {std::max(l.progressTrack.size.x * card.progress, l.progressTrack.size.y),
                                                  l.progressTrack.size.y}};
        c.fill(done, done.size.y / 2, coralLight, coral);
    }
    const float left = ads_.options().rewardedVideoSeconds * (1 - card.progress);
    c.text("Reward in " + std::to_string(int(std::ceil(std::max(left, 0.0f)))) + " s", l.progressText, 38, Weight::Regular,
           Color::white().withAlpha(0.85f));
}

void SimulatedCardPainter::drawHouseAd(const HouseAd& ad, float seconds) {
    SimulatedCardCanvas& c = *canvas_;
    const AdCardLayout l;
    shadowedCard(c, l.panel, 56);
    c.fill(l.artwork, 40, teal, ocean);
    // A little scene that moves, so the card reads as live: coral towers, a fish that bobs,
    // bubbles that rise.
    const Vec2 a = l.artwork.min;
    c.sprite("coral_pillar.svg", {a + Vec2{40, 300}, {80, 340}});
    c.sprite("coral_pillar.svg", {a + Vec2{150, 420}, {60, 220}});
    c.sprite("coral_pillar.svg", {a + Vec2{640, 250}, {90, 390}});
    c.sprite("coral_pillar.svg", {a + Vec2{560, 400}, {60, 240}});
    const float bob = std::sin(seconds * 2.2f) * 22;
    c.sprite(ad.fish, {a + Vec2{230, 190 + bob}, {320, 240}});
    for (int i = 0; i < 5; ++i) {
        const float rise = std::fmod(seconds * 70 + float(i) * 130, 600.0f);
        c.sprite("bubble.svg", {a + Vec2{120 + float(i) * 130, 580 - rise}, {34 + float(i % 3) * 10, 34 + float(i % 3) * 10}},
                 Color::white().withAlpha(0.8f));
    }
    c.text(ad.title, l.title, 84, Weight::Bold, navy);
    c.text(ad.tagline, inset(l.tagline, 30), 42, Weight::Regular, slate);
    c.fill({l.callToAction.min + Vec2{0, 8}, l.callToAction.size}, 70, rgb(0xD9502B));
    c.fill(l.callToAction, 70, coralLight, coral);
    c.text(ad.callToAction, l.callToAction, 56, Weight::Bold, Color::white());
}

// For a few seconds after the store button is pressed, over the artwork.
void SimulatedCardPainter::drawStoreNote(const AdCardView& card, const std::string& note) {
    constexpr float kShownSeconds = 3;
    if (card.sinceStoreAsked < 0 || card.sinceStoreAsked > kShownSeconds) return;
    SimulatedCardCanvas& c = *canvas_;
    const AdCardLayout l;
    c.fill(l.storeNote, 36, navy.withAlpha(0.88f));
    c.text(note, inset(l.storeNote, 28), 40, Weight::Bold, Color::white());
}

void SimulatedCardPainter::drawAppOpen(const AdCardView& card) {
    SimulatedCardCanvas& c = *canvas_;
    const AdCardLayout l = AdCardLayout::on(overlay_);
    c.fillWindow(foam, ocean);
    advertisementTag(c, l.label, navy);
    c.sprite("button_round.svg", {{390, 560}, {300, 300}});
    c.sprite("fish_alive.svg", {{420, 630}, {240, 180}});
    c.text("Welcome back!", {{90, 920}, {900, 110}}, 84, Weight::Bold, Color::white());
    c.text("Kelp Kingdom: build your own reef. Free on your phone this week.", {{160, 1040}, {760, 150}}, 42,
           Weight::Regular, Color::white().withAlpha(0.92f));
    c.text("Tap anywhere to keep swimming", l.tapHint, 40, Weight::Bold, Color::white());
    c.fill(l.progressTrack, l.progressTrack.size.y / 2, Color::white().withAlpha(0.3f));
    const CardRect left{l.progressTrack.min, {l.progressTrack.size.x * (1 - card.progress), l.progressTrack.size.y}};
    if (left.size.x >= left.size.y) c.fill(left, left.size.y / 2, Color::white());
}

void SimulatedCardPainter::drawRating() {
    SimulatedCardCanvas& c = *canvas_;
    const RatingCardLayout l;
    c.fillWindow(navy.withAlpha(0.6f), deepBottom.withAlpha(0.75f));
    shadowedCard(c, l.panel, 56);
    c.sprite("button_round.svg", l.icon);
    c.sprite("icon_star.svg", inset(l.icon, 44));
    c.text(ratingTexts_.title, l.title, 64, Weight::Bold, navy);
    c.text(ratingTexts_.body, inset(l.body, 20), 40, Weight::Regular, slate);
    for (int i = 0; i < RatingCardLayout::starCount; ++i) c.sprite("icon_star.svg", l.star(i), gold);
    c.fill(l.notNow, l.notNow.size.y / 2, rgb(0xDDF1F6));
    c.text("Not now", l.notNow, 44, Weight::Bold, ocean);
    c.fill(l.never, l.never.size.y / 2, rgb(0xF1F5F8));
    c.text("Never", l.never, 44, Weight::Regular, rgb(0x7A93A3));
}

}  // namespace engine
