/*
 * Draws the simulated cards as triangle fans and cached textures, converting layout coordinates to
 * pixels with the scale and origin that begin() reads from the overlay, so begin() has to open
 * each frame. Shapes end in drawFan(), words and sprites in place(), and both write to the list
 * into_ points at. Between beginStill() and endStill() that can be a separate list, which is
 * rendered once into still_ and afterwards copied as a single background picture.
 */
#include "engine/services/simulated_card_canvas.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <stdexcept>

#include "engine/render/color_byte.hpp"
#include "engine/render/draw_stats.hpp"
#include "engine/services/simulated_overlay.hpp"

namespace engine {

SimulatedCardCanvas::SimulatedCardCanvas(DrawList& list, std::filesystem::path spriteFolder, DrawStats* stats)
    : list_(list), spriteFolder_(std::move(spriteFolder)), stats_(stats), into_(&list), stillList_(list.renderer()) {}

// Has to run while the renderer exists, since SDL destroys a renderer's textures along with it.
SimulatedCardCanvas::~SimulatedCardCanvas() {
    if (still_) SDL_DestroyTexture(still_);
    for (Texture& t : textures_) SDL_DestroyTexture(t.texture);
}

void SimulatedCardCanvas::begin(SimulatedOverlay& overlay) {
    int w = 0, h = 0;
    // If the query fails or reports an empty window, the last known size stays in use.
    if (SDL_GetRendererOutputSize(list_.renderer(), &w, &h) == 0 && w > 0 && h > 0) window_ = {float(w), float(h)};
    overlay.setScreenSize(window_);
    scale_ = overlay.scale();
    origin_ = overlay.origin();
    // What the last frame did not draw (old countdown texts, sizes of a resized window) goes.
    std::erase_if(textures_, [](const Texture& t) {
        // erase_if calls its predicate once per element, so destroying the texture inside it
        // happens once.
        if (!t.usedThisFrame) SDL_DestroyTexture(t.texture);
        return !t.usedThisFrame;
    });
    for (Texture& t : textures_) t.usedThisFrame = false;
}

SDL_FPoint SimulatedCardCanvas::toPixels(Vec2 p) const { return {origin_.x + p.x * scale_, origin_.y + p.y * scale_}; }

// Needs at least one point and one colour per point, since the sums are divided by the point
// count.
void SimulatedCardCanvas::drawFan(const std::vector<SDL_FPoint>& outline, const std::vector<SDL_Color>& colours) {
    // A fan around the centroid: every shape drawn here is convex.
    SDL_FPoint centre{0, 0};
    int r = 0, g = 0, b = 0, a = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        centre.x += outline[i].x / float(outline.size());
        centre.y += outline[i].y / float(outline.size());
        r += colours[i].r, g += colours[i].g, b += colours[i].b, a += colours[i].a;
    }
    const int n = int(outline.size());
    // Shapes painted into the still are left out; endStill() counts the whole picture as one copy.
    if (stats_ && into_ == &list_) {
        double twiceArea = 0;  // the shoelace formula
        for (int i = 0; i < n; ++i) {
            const SDL_FPoint p = outline[std::size_t(i)], q = outline[std::size_t((i + 1) % n)];
            // A 10 by 4 rectangle sums to 80, so its area is 40. The absolute value below makes
            // the direction of the outline irrelevant.
            twiceArea += double(p.x) * q.y - double(q.x) * p.y;
        }
        stats_->count(nullptr, std::fabs(twiceArea) / 2);
    }
    const SDL_Color mid{Uint8(r / n), Uint8(g / n), Uint8(b / n), Uint8(a / n)};
    vertices_.clear();
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // The modulo joins the last point to the first, closing the fan; 4 points give 4
        // triangles, or 12 vertices.
        const std::size_t j = (i + 1) % outline.size();
        vertices_.push_back({centre, mid, {0, 0}});
        vertices_.push_back({outline[i], colours[i], {0, 0}});
        vertices_.push_back({outline[j], colours[j], {0, 0}});
    }
    into_->geometry(nullptr, vertices_.data(), int(vertices_.size()), nullptr, 0);
}

void SimulatedCardCanvas::fillWindow(Color top, Color bottom) {
    // Already in pixels, so the fill reaches the window's edges whatever the layout's scale and
    // origin.
    outline_ = {{0, 0}, {window_.x, 0}, {window_.x, window_.y}, {0, window_.y}};
    colours_ = {toSdlColor(top), toSdlColor(top), toSdlColor(bottom), toSdlColor(bottom)};
    drawFan(outline_, colours_);
}

void SimulatedCardCanvas::fill(const CardRect& rect, float radius, Color top, Color bottom) {
    // At most half the shorter side, so opposite corners cannot cross: a 100 by 40 rect with
    // radius 30 gets 20.
    const float rr = std::clamp(radius, 0.0f, std::min(rect.size.x, rect.size.y) / 2);
    // Larger corners get more segments: radius 20 at scale 2 gives 13. A square corner keeps 1,
    // since the angle below divides by steps.
    const int steps = rr <= 0 ? 1 : std::clamp(int(rr * scale_ / 3), 4, 24);
    const Vec2 corners[4] = {
        {rect.min.x + rect.size.x - rr, rect.min.y + rr},
        {rect.min.x + rect.size.x - rr, rect.min.y + rect.size.y - rr},
        {rect.min.x + rr, rect.min.y + rect.size.y - rr},
        {rect.min.x + rr, rect.min.y + rr},
    };
    outline_.clear();
    colours_.clear();
    for (int c = 0; c < 4; ++c) {
        for (int s = 0; s <= steps; ++s) {
            // Each corner sweeps a quarter turn, the first from straight up to the right. With y
            // pointing down this runs clockwise, in the order of corners[], so the outline stays
            // convex.
            const float angle = float(std::numbers::pi) * (-0.5f + 0.5f * float(c) + 0.5f * float(s) / float(steps));
            const Vec2 p = corners[c] + Vec2{std::cos(angle), std::sin(angle)} * rr;
            outline_.push_back(toPixels(p));
            colours_.push_back(toSdlColor(lerp(top, bottom, (p.y - rect.min.y) / rect.size.y)));
        }
    }
    drawFan(outline_, colours_);
}

void SimulatedCardCanvas::circle(Vec2 centre, float radius, Color color) {
    const int steps = std::clamp(int(radius * scale_), 12, 96);
    outline_.clear();
    colours_.assign(std::size_t(steps), toSdlColor(color));
    for (int s = 0; s < steps; ++s) {
        const float angle = 2 * float(std::numbers::pi) * float(s) / float(steps);
        outline_.push_back(toPixels(centre + Vec2{std::cos(angle), std::sin(angle)} * radius));
    }
    drawFan(outline_, colours_);
}

void SimulatedCardCanvas::line(Vec2 from, Vec2 to, float thickness, Color color) {
    const Vec2 d = to - from;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // Avoids dividing by a zero length; such a line draws nothing, not even its caps.
    if (length <= 0) return;
    // Perpendicular to the line and half its thickness long: from (0,0) to (10,0) with thickness 4
    // it is (0,2).
    const Vec2 side = Vec2{-d.y, d.x} * (thickness / 2 / length);
    outline_ = {toPixels(from + side), toPixels(to + side), toPixels(to - side), toPixels(from - side)};
    colours_.assign(4, toSdlColor(color));
    drawFan(outline_, colours_);
    circle(from, thickness / 2, color);  // round caps
    circle(to, thickness / 2, color);
}

FontFace* SimulatedCardCanvas::face(int pixelSize, Weight weight) {
    if (!font_ && !fontMissing_) {
        // Without the font a card still shows, without its words.
        try {
            font_ = Font::openDefault();
        } catch (const std::runtime_error&) {
            // Remembered, so a missing font is not searched for again at every text.
            fontMissing_ = true;
        }
    }
    FontFace* f = font_ ? font_->face(pixelSize, weight == Weight::Bold) : nullptr;
    if (f) f->setStyle(FontStyle::Normal);
    return f;
}

// Looks up key_, which the caller sets first, and marks the hit so that the next begin() keeps it.
// The pointer leads into textures_, so use it before anything is added or erased there.
const SimulatedCardCanvas::Texture* SimulatedCardCanvas::cached() {
    for (Texture& t : textures_) {
        if (t.key == key_) {
            t.usedThisFrame = true;
            return &t;
        }
    }
    return nullptr;
}

// Takes ownership of the surface and frees it on success and failure alike. Null is accepted, so a
// failed rasterisation can be passed straight in; nothing is cached then, and the next draw tries
// again.
const SimulatedCardCanvas::Texture* SimulatedCardCanvas::keep(SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(list_.renderer(), surface);
    const int w = surface->w, h = surface->h;
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    textures_.push_back({key_, texture, w, h, true});
    return &textures_.back();
}

void SimulatedCardCanvas::place(const Texture& t, const CardRect& box, SDL_Color tint) {
    // Whole pixels, so text is drawn one texel per pixel.
    const SDL_FPoint c = toPixels(box.centre());
    // The texture keeps its own size and is centred on the box, not stretched to it: 101 pixels
    // wide around x 200 starts at 149.5, rounded to 150.
    const SDL_FRect to{std::round(c.x - float(t.width) / 2), std::round(c.y - float(t.height) / 2), float(t.width),
                       float(t.height)};
    into_->copy(t.texture, to, tint, SDL_BLENDMODE_BLEND);
    if (stats_ && into_ == &list_) stats_->count(t.texture, double(t.width) * t.height);
}

void SimulatedCardCanvas::text(std::string_view utf8, const CardRect& box, float size, Weight weight, Color color) {
    const int pixelSize = std::max(1, int(std::lround(size * scale_)));
    const int wrap = std::max(1, int(box.size.x * scale_));
    char head[32];
    // Bold text of size 12 at scale 2 in a box 150 wide gets the key "t24b300|" plus its words.
    // The leading t keeps it apart from sprite keys, which start with s, and colour is left out
    // because it is only a tint.
    std::snprintf(head, sizeof head, "t%d%c%d|", pixelSize, weight == Weight::Bold ? 'b' : 'r', wrap);
    key_ = head;
    key_.append(utf8);
    const Texture* t = cached();
    if (!t) {
        FontFace* f = face(pixelSize, weight);
        if (!f) return;
        lines_.layout(f, utf8, wrap);
        // Rasterised white and tinted when drawn, so a colour change costs nothing.
        t = keep(lines_.draw(*f, utf8, f->metrics().lineSkip, LineAlign::Centre));
        if (!t) return;
    }
    place(*t, box, toSdlColor(color));
}

void SimulatedCardCanvas::sprite(std::string_view file, const CardRect& box, Color tint) {
    if (file.empty()) return;
    // Rasterised at the box's pixel size, so a resized window makes a new key and a fresh picture
    // instead of scaling the old one.
    const int w = std::max(1, int(std::lround(box.size.x * scale_)));
    const int h = std::max(1, int(std::lround(box.size.y * scale_)));
    char head[32];
    std::snprintf(head, sizeof head, "s%dx%d|", w, h);
    key_ = head;
    key_.append(file);
    const Texture* t = cached();
    if (!t) {
        const std::string path = (spriteFolder_ / file).string();
        SDL_RWops* source = SDL_RWFromFile(path.c_str(), "rb");
        if (!source) return;
        t = keep(IMG_LoadSizedSVG_RW(source, w, h));
        // The loader leaves the stream open, so it is closed here whether or not a picture came
        // out.
        SDL_RWclose(source);
        if (!t) return;
    }
    place(*t, box, toSdlColor(tint));
}

// False means the kept picture still fits and only endStill() is needed; true asks the caller to
// paint. The colours are not compared, so a change of colour needs a different key.
bool SimulatedCardCanvas::beginStill(std::string_view key, Color top, Color bottom) {
    if (still_ && key == stillKey_ && window_ == stillSize_) return false;
    dropStill();
    // The picture is copied without blending, which would lose a see-through background; such a
    // card is painted straight into the frame every time.
    const bool opaque = top.a >= 1 && bottom.a >= 1;
    SDL_Renderer* renderer = list_.renderer();
    if (opaque && SDL_RenderTargetSupported(renderer)) {
        // A new picture each time, so that the frame's list sees the change.
        still_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, int(window_.x), int(window_.y));
    }
    if (still_) {
        stillKey_ = key;
        stillSize_ = window_;
        stillList_.begin();
        into_ = &stillList_;
        paintingStill_ = true;
    }
    // Also covers the new target texture completely, whose first contents are undefined.
    fillWindow(top, bottom);
    return true;
}

void SimulatedCardCanvas::endStill() {
    // Without a picture, the painting went directly into the frame's list and there is nothing to
    // copy.
    if (!still_) return;
    SDL_Renderer* renderer = list_.renderer();
    if (paintingStill_) {
        paintingStill_ = false;
        into_ = &list_;
        // Remembered so that the frame's own target can be put back after the replay.
        SDL_Texture* frame = SDL_GetRenderTarget(renderer);
        if (SDL_SetRenderTarget(renderer, still_) != 0) {
            dropStill();
            return;
        }
        stillList_.replay();
        SDL_SetRenderTarget(renderer, frame);
        stillList_.finish();
    }
    // Covers the whole window without blending, so whatever the frame's list drew earlier is
    // hidden; the card's moving parts have to come after this call.
    list_.copy(still_, {0, 0, stillSize_.x, stillSize_.y}, {255, 255, 255, 255}, SDL_BLENDMODE_NONE);
    if (stats_) {
        // What the copy hides costs nothing any more.
        stats_->beginFrame(stats_->framePixels);
        stats_->count(still_, double(stillSize_.x) * stillSize_.y);
    }
}

void SimulatedCardCanvas::dropStill() {
    if (paintingStill_) stillList_.begin();
    paintingStill_ = false;
    into_ = &list_;
    // Handed to the list instead of destroyed here, since commands already in it may still name
    // the texture.
    list_.retire(still_);
    still_ = nullptr;
}

}  // namespace engine
