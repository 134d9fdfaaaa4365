#pragma once
// What drawing one frame cost the renderer: its calls, how often the texture changed between them,
// and the area they covered (the overdraw factor is that area over the frame's own). The platform
// starts a frame's count when it begins drawing; anything that draws adds to it.

struct SDL_Texture;

namespace engine {

struct DrawStats {
    int drawCalls = 0;
    int textureSwitches = 0;
    double coveredPixels = 0;
    double framePixels = 0;

    void beginFrame(double pixels) {
        *this = {};
        framePixels = pixels;
    }
    // One call covering `pixels` of the frame with `texture` (null for a plain fill). One that covers
    // none is left out of the frame by the draw list: it costs nothing.
    void count(const SDL_Texture* texture, double pixels) {
        if (pixels <= 0) return;
        ++drawCalls;
        if (drawCalls > 1 && texture != lastTexture_) ++textureSwitches;
        lastTexture_ = texture;
        coveredPixels += pixels;
    }
    double overdraw() const { return framePixels > 0 ? coveredPixels / framePixels : 0; }

private:
    const SDL_Texture* lastTexture_ = nullptr;
};

}  // namespace engine
