#pragma once
// What a frame draws, kept as a list instead of sent to the renderer at once: when a frame would
// draw exactly what the one on screen shows (an idle screen), nothing is drawn or presented and
// the picture stays. The platform makes one per renderer; everything that draws records into it,
// and at the end of the frame the platform replays it or leaves it out.
//
// Textures are told apart by address, and a texture made since the list last saw it (which may
// sit where a freed one did) counts as a change. A texture must live until the frame is over:
// drop it through `retire`. A texture is sampled nearest where it is drawn at its own size and
// upright, smoothed where it is scaled or turned. What draws no pixel (wholly outside the frame or
// the clip: art waiting beyond an edge) is left out, and so is all that was recorded before a
// clear, or before an opaque fill or copy over the whole frame with no clip (a full-window card over
// the game costs only itself). Where a later draw paints whole pixels opaquely (an opaque fill or
// copy, or a sprite's opaque middle), a fill or a copy shown texel for pixel before it is drawn
// around them: the backdrop is not painted under a pillar's shaft. What keeps textures made on its renderer across frames tells the list
// (addKeeper), and drops them when the list goes: make the list after its renderer and destroy it
// before. Main thread only; a steady frame allocates nothing.

#include <SDL_render.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

class TextureKeeper;

class DrawList {
public:
    explicit DrawList(SDL_Renderer* renderer);
    ~DrawList();
    DrawList(const DrawList&) = delete;
    DrawList& operator=(const DrawList&) = delete;

    // Where textures are made; the list draws there too.
    SDL_Renderer* renderer() const { return renderer_; }
    // False on a software renderer, which mirrors a copy on a slow path that allocates: mirror the
    // art in its texture there instead.
    bool mirrorsCopiesCheaply() const { return mirrorsCheaply_; }

    // Starts recording a frame.
    void begin();
    void clear(SDL_Color color);
    // Limits what follows to `clip` (none: the whole frame).
    void setClip(const SDL_Rect* clip);
    void fill(const SDL_FRect& area, SDL_Color color, SDL_BlendMode blend);
    // The whole texture over `area`, its colours multiplied by `tint`, mirrored by `flip`.
    // `opaqueTexels`, when given, are texels of full alpha (of the texture as it is, unmirrored):
    // where a blended copy shows them at their own size, what was drawn before is left out.
    void copy(SDL_Texture* texture, const SDL_FRect& area, SDL_Color tint, SDL_BlendMode blend,
              SDL_RendererFlip flip = SDL_FLIP_NONE, const SDL_Rect* opaqueTexels = nullptr);
    // Triangles (by `indices`, or by every three vertices when there are none); the vertices'
    // colours tint the texture. Untextured ones blend by `blend`, textured ones by the texture's.
    void geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                  SDL_BlendMode blend = SDL_BLENDMODE_BLEND);

    // Destroys `texture` once the frame being recorded no longer needs it.
    void retire(SDL_Texture* texture);
    // `keeper` holds textures made here until the list goes or it forgets them; adding it twice
    // counts once.
    void addKeeper(TextureKeeper& keeper);
    void forgetKeeper(TextureKeeper& keeper);
    // The next frame is drawn whatever it holds (the window was exposed, a screenshot is wanted).
    void invalidate() { shown_ = false; }
    // What is being recorded asks that pictures stand for at least `frames` frames each; the
    // largest ask of the frame holds.
    void spacePictures(int frames) { framesPerPicture_ = std::max(framesPerPicture_, frames); }

    // Whether the recorded frame is to be shown: it differs from the one on screen, and the one
    // on screen has stood as long as the frame asks. Counts the frame as one the picture stood.
    bool due();

    // Whether the recorded frame differs from the one on screen.
    bool changed() const;
    // Draws the recorded frame on the renderer; it then counts as the one on screen once presented.
    void replay();
    // Ends the frame: the textures retired during it go.
    void finish();

    // Frames replayed since the list was made.
    long replayedFrames() const { return replayed_; }
    // Pixels of the last frame replayed that were left out, for an opaque draw after them hid them.
    double hiddenPixels() const { return hiddenPixels_; }

private:
    enum class Kind : std::uint8_t { Clear, Clip, Fill, Copy, Geometry };
    struct Command {
        Kind kind{};
        SDL_BlendMode blend{};
        SDL_RendererFlip flip{};
        std::uint8_t r = 0, g = 0, b = 0, a = 0;
        bool clipped = false;
        SDL_Texture* texture = nullptr;
        float x = 0, y = 0, w = 0, h = 0;
        int opaqueX = 0, opaqueY = 0, opaqueW = 0, opaqueH = 0;  // a copy's texels of full alpha
        int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
        bool operator==(const Command&) const = default;
    };
    struct Frame {
        std::vector<Command> commands;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        bool operator==(const Frame& other) const;
        void clear();
    };
    void record(SDL_Texture* texture, Command c);
    // Whether `c` paints every pixel of the frame opaquely.
    bool hidesFrame(const Command& c) const;
    // Whether a draw within these bounds lands on no pixel of the frame and its clip.
    bool missesFrame(float left, float top, float right, float bottom) const;
    // The whole pixels each opaque fill or copy of the frame paints, and which command it is.
    struct Cover {
        int command;
        SDL_Rect pixels;
    };
    void findCovers();
    // The whole pixels a fill or copy paints with full alpha, whatever lies beneath.
    static SDL_Rect paintedOpaquely(const Command& c);
    // The parts of `area` (drawn by command `command`) that no later cover hides, into pieces_;
    // false when none hides any of it.
    bool uncovered(int command, const SDL_Rect& area);
    // The pieces_ of copy `c`, which lands texel for pixel on `whole`, in one call.
    void drawPieces(const Command& c, const SDL_Rect& whole);
    // Nearest sampling for a texture shown pixel for pixel, smoothing otherwise.
    void sampleFor(SDL_Texture* texture, bool unscaled);

    SDL_Renderer* renderer_;
    bool mirrorsCheaply_;
    Frame recording_, shownFrame_;
    bool shown_ = false;     // shownFrame_ is what the screen shows
    bool newTexture_ = false;
    bool clipped_ = false;  // what is being recorded is clipped, to clip_
    SDL_FRect clip_{};
    int frameWidth_ = 0, frameHeight_ = 0;
    int framesPerPicture_ = 1;
    int framesShown_ = 0;  // frames the picture on screen has stood
    std::vector<Cover> covers_;
    std::vector<SDL_Rect> pieces_;
    std::vector<SDL_Vertex> pieceVertices_;
    std::vector<int> pieceIndices_;
    double hiddenPixels_ = 0;
    std::vector<SDL_Texture*> retired_;
    std::vector<TextureKeeper*> keepers_;
    long replayed_ = 0;
};

}  // namespace engine
