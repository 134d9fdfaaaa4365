#include "engine/services/simulated_card_canvas.hpp"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/color_byte.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/services/simulated_overlay.hpp"

namespace engine {

namespace {
constexpr const char* regularFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* boldFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

}  // namespace

SimulatedCardCanvas::SimulatedCardCanvas(DrawList& list, std::filesystem::path spriteFolder)
    : list_(list), spriteFolder_(std::move(spriteFolder)) {
    if (!TTF_WasInit()) startedTtf_ = TTF_Init() == 0;
}

SimulatedCardCanvas::~SimulatedCardCanvas() {
    for (Texture& t : textures_) SDL_DestroyTexture(t.texture);
    for (OpenFont& f : fonts_) TTF_CloseFont(f.font);
    if (startedTtf_) TTF_Quit();
}

void SimulatedCardCanvas::begin(SimulatedOverlay& overlay) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(list_.renderer(), &w, &h) == 0 && w > 0 && h > 0) window_ = {float(w), float(h)};
    overlay.setScreenSize(window_);
    scale_ = overlay.scale();
    origin_ = overlay.origin();
    // What the last frame did not draw (old countdown texts, sizes of a resized window) goes.
    std::erase_if(textures_, [](const Texture& t) {
        if (!t.usedThisFrame) SDL_DestroyTexture(t.texture);
        return !t.usedThisFrame;
    });
    for (Texture& t : textures_) t.usedThisFrame = false;
}

SDL_FPoint SimulatedCardCanvas::toPixels(Vec2 p) const { return {origin_.x + p.x * scale_, origin_.y + p.y * scale_}; }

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
    const SDL_Color mid{Uint8(r / n), Uint8(g / n), Uint8(b / n), Uint8(a / n)};
    vertices_.clear();
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const std::size_t j = (i + 1) % outline.size();
        vertices_.push_back({centre, mid, {0, 0}});
        vertices_.push_back({outline[i], colours[i], {0, 0}});
        vertices_.push_back({outline[j], colours[j], {0, 0}});
    }
    list_.geometry(nullptr, vertices_.data(), int(vertices_.size()), nullptr, 0);
}

void SimulatedCardCanvas::fillWindow(Color top, Color bottom) {
    outline_ = {{0, 0}, {window_.x, 0}, {window_.x, window_.y}, {0, window_.y}};
    colours_ = {toSdlColor(top), toSdlColor(top), toSdlColor(bottom), toSdlColor(bottom)};
    drawFan(outline_, colours_);
}

void SimulatedCardCanvas::fill(const CardRect& rect, float radius, Color top, Color bottom) {
    const float rr = std::clamp(radius, 0.0f, std::min(rect.size.x, rect.size.y) / 2);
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
    if (length <= 0) return;
    const Vec2 side = Vec2{-d.y, d.x} * (thickness / 2 / length);
    outline_ = {toPixels(from + side), toPixels(to + side), toPixels(to - side), toPixels(from - side)};
    colours_.assign(4, toSdlColor(color));
    drawFan(outline_, colours_);
    circle(from, thickness / 2, color);  // round caps
    circle(to, thickness / 2, color);
}

TTF_Font* SimulatedCardCanvas::font(int pixelSize, Weight weight) {
    for (const OpenFont& f : fonts_) {
        if (f.pixelSize == pixelSize && f.weight == weight) return f.font;
    }
    TTF_Font* opened = TTF_OpenFont(weight == Weight::Bold ? boldFontFile : regularFontFile, pixelSize);
    if (opened) {
        TTF_SetFontWrappedAlign(opened, TTF_WRAPPED_ALIGN_CENTER);
        fonts_.push_back({pixelSize, weight, opened});
    }
    return opened;
}

const SimulatedCardCanvas::Texture* SimulatedCardCanvas::cached(const std::string& key) {
    for (Texture& t : textures_) {
        if (t.key == key) {
            t.usedThisFrame = true;
            return &t;
        }
    }
    return nullptr;
}

const SimulatedCardCanvas::Texture* SimulatedCardCanvas::keep(std::string key, SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(list_.renderer(), surface);
    const int w = surface->w, h = surface->h;
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    textures_.push_back({std::move(key), texture, w, h, true});
    return &textures_.back();
}

void SimulatedCardCanvas::place(const Texture& t, const CardRect& box, SDL_Color tint) {
    // Whole pixels, so text is drawn one texel per pixel.
    const SDL_FPoint c = toPixels(box.centre());
    const SDL_FRect to{std::round(c.x - float(t.width) / 2), std::round(c.y - float(t.height) / 2), float(t.width),
                       float(t.height)};
    list_.copy(t.texture, to, tint, SDL_BLENDMODE_BLEND);
}

void SimulatedCardCanvas::text(std::string_view utf8, const CardRect& box, float size, Weight weight, Color color) {
    const int pixelSize = std::max(1, int(std::lround(size * scale_)));
    const int wrap = std::max(1, int(box.size.x * scale_));
    std::string key(1, 't');
    key += std::to_string(pixelSize);
    key += weight == Weight::Bold ? 'b' : 'r';
    key += std::to_string(wrap);
    key += '|';
    key.append(utf8);
    const Texture* t = cached(key);
    if (!t) {
        TTF_Font* f = font(pixelSize, weight);
        if (!f) return;
        const std::string nulTerminated(utf8);
        // Rasterised white and tinted when drawn, so a colour change costs nothing.
        t = keep(std::move(key), TTF_RenderUTF8_Blended_Wrapped(f, nulTerminated.c_str(), {255, 255, 255, 255}, Uint32(wrap)));
        if (!t) return;
    }
    place(*t, box, toSdlColor(color));
}

void SimulatedCardCanvas::sprite(std::string_view file, const CardRect& box, Color tint) {
    if (file.empty()) return;
    const int w = std::max(1, int(std::lround(box.size.x * scale_)));
    const int h = std::max(1, int(std::lround(box.size.y * scale_)));
    std::string key(1, 's');
    key += std::to_string(w);
    key += 'x';
    key += std::to_string(h);
    key += '|';
    key.append(file);
    const Texture* t = cached(key);
    if (!t) {
        const std::string path = (spriteFolder_ / file).string();
        SDL_RWops* source = SDL_RWFromFile(path.c_str(), "rb");
        if (!source) return;
        t = keep(std::move(key), IMG_LoadSizedSVG_RW(source, w, h));
        SDL_RWclose(source);
        if (!t) return;
    }
    place(*t, box, toSdlColor(tint));
}

}  // namespace engine
