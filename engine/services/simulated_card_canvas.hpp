#pragma once
// Drawing for the simulated cards, into the frame's draw list, in the overlay's reference units
// (1080×1920, origin top left, y down) fitted and centred in the window. Text is rasterised in the
// default font at the pixel size it is shown at, sprites from the game's SVGs at the size they are
// drawn; both are cached until the text, size or window changes. What stays still on a card is
// painted once into a picture of the window and shown by one opaque copy a frame, which hides the
// game beneath. A steady frame allocates nothing. Main thread only.

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/services/simulated_card_layout.hpp"
#include "engine/ui/font.hpp"
#include "engine/ui/text_lines.hpp"

namespace engine {

struct DrawStats;
class SimulatedOverlay;

class SimulatedCardCanvas {
public:
    enum class Weight { Regular, Bold };

    // Sprites are read from `spriteFolder`; what the frame draws is counted in `stats` when given.
    SimulatedCardCanvas(DrawList& list, std::filesystem::path spriteFolder, DrawStats* stats = nullptr);
    ~SimulatedCardCanvas();
    SimulatedCardCanvas(const SimulatedCardCanvas&) = delete;
    SimulatedCardCanvas& operator=(const SimulatedCardCanvas&) = delete;

    // Starts a frame: reads the window's size, tells the overlay (for its hit tests) and fits the
    // reference screen in it.
    void begin(SimulatedOverlay& overlay);

    // The whole window, letterbox bars included, shaded from `top` to `bottom`.
    void fillWindow(Color top, Color bottom);
    // A card's still part: the window filled as by fillWindow, then what is drawn until
    // endStill. Kept as one picture, drawn again only when `key` or the window's size changes;
    // returns whether it is to be drawn now. Backdrops that are not opaque are drawn every frame.
    bool beginStill(std::string_view key, Color top, Color bottom);
    // Shows the still part; what is drawn after it goes over it.
    void endStill();
    // Lets the still part's picture go (no card is shown).
    void dropStill();
    // A rectangle with rounded corners (`radius` in reference units), shaded from top to bottom.
    void fill(const CardRect& rect, float radius, Color top, Color bottom);
    void fill(const CardRect& rect, float radius, Color color) { fill(rect, radius, color, color); }
    void circle(Vec2 centre, float radius, Color color);
    void line(Vec2 from, Vec2 to, float thickness, Color color);
    // Text centred in `box`, wrapped at its width; `size` is the font's pixel height in reference units.
    void text(std::string_view utf8, const CardRect& box, float size, Weight weight, Color color);
    // An SVG of the sprite folder, fitted into `box` keeping its proportions, tinted by `tint`; none
    // when `file` is empty.
    void sprite(std::string_view file, const CardRect& box, Color tint = Color::white());

private:
    struct Texture {
        std::string key;
        SDL_Texture* texture;
        int width, height;
        bool usedThisFrame;
    };
    SDL_FPoint toPixels(Vec2 reference) const;
    const Texture* cached();
    const Texture* keep(SDL_Surface* surface);
    FontFace* face(int pixelSize, Weight weight);
    void drawFan(const std::vector<SDL_FPoint>& outline, const std::vector<SDL_Color>& colours);
    void place(const Texture& t, const CardRect& box, SDL_Color tint);

    DrawList& list_;
    std::filesystem::path spriteFolder_;
    DrawStats* stats_;
    // Where drawing goes: the frame, or the still part's list while it is painted.
    DrawList* into_;
    DrawList stillList_;
    SDL_Texture* still_ = nullptr;
    std::string stillKey_;
    Vec2 stillSize_{};
    bool paintingStill_ = false;
    std::string key_;  // the cache key being looked up, kept so a lookup allocates nothing
    Vec2 window_{1080, 1920};
    float scale_ = 1;
    Vec2 origin_{};
    std::shared_ptr<Font> font_;  // opened with the first text
    bool fontMissing_ = false;
    TextLines lines_;
    std::vector<Texture> textures_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<SDL_FPoint> outline_;
    std::vector<SDL_Color> colours_;
};

}  // namespace engine
