#pragma once
// Where the parts of the simulated cards sit, in reference units of the overlay (1080×1920,
// origin top left, y down). Drawing and hit-testing both read these, so a button is hit where
// it is drawn.

#include "engine/core/math.hpp"
#include "engine/services/simulated_overlay.hpp"

namespace engine {

struct CardRect {
    Vec2 min;
    Vec2 size;
    bool contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y; }
    Vec2 centre() const { return min + size / 2.0f; }
    // The same rectangle grown by `margin` on every side, for hit areas a thumb can find.
    CardRect grown(float margin) const { return {min - Vec2{margin, margin}, size + Vec2{2 * margin, 2 * margin}}; }
};

struct AdCardLayout {
    CardRect label{{48, 72}, {360, 72}};          // the "Advertisement" tag
    CardRect closeButton{{912, 56}, {120, 120}};  // interstitial, once it may close
    CardRect skipButton{{772, 64}, {260, 104}};   // rewarded video
    CardRect panel{{90, 330}, {900, 1240}};       // the house advertisement itself
    CardRect artwork{{150, 390}, {780, 640}};
    CardRect title{{130, 1060}, {820, 110}};
    CardRect tagline{{130, 1170}, {820, 150}};
    CardRect callToAction{{250, 1360}, {580, 140}};
    CardRect storeNote{{150, 870}, {780, 160}};     // over the artwork, once the store is asked
    CardRect tapHint{{90, 1590}, {900, 70}};        // app-open, over its progress
    CardRect progressTrack{{90, 1690}, {900, 28}};  // rewarded video and app-open
    CardRect progressText{{90, 1730}, {900, 70}};

    // As laid out on the overlay's window: on one taller than the reference screen the tag and the
    // close and skip buttons keep to the top edge and the progress to the bottom one, as a phone's
    // own advertisements do; the advertisement itself stays in the middle.
    static AdCardLayout on(const SimulatedOverlay& overlay) {
        AdCardLayout l;
        const float spare = overlay.spareHeight();
        for (CardRect* top : {&l.label, &l.closeButton, &l.skipButton}) top->min.y -= spare;
        for (CardRect* bottom : {&l.tapHint, &l.progressTrack, &l.progressText}) bottom->min.y += spare;
        return l;
    }
};

struct RatingCardLayout {
    CardRect panel{{90, 600}, {900, 760}};
    CardRect icon{{430, 490}, {220, 220}};  // sits on the panel's top edge
    CardRect title{{130, 740}, {820, 90}};
    CardRect body{{130, 830}, {820, 110}};
    static constexpr int starCount = 5;
    // Star 0 is the leftmost (one star), star 4 the rightmost (five stars).
    CardRect star(int index) const { return {{146.0f + 162.0f * float(index), 975}, {140, 140}}; }
    CardRect notNow{{150, 1185}, {370, 110}};
    CardRect never{{560, 1185}, {370, 110}};
};

}  // namespace engine
