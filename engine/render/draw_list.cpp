/*
 * Records a frame's draws as commands and plays them on the SDL renderer only on request. begin
 * empties the recording, the draw calls append to it unless they cannot show, and changed and due
 * compare it with the frame last played. replay first gathers the areas that opaque draws cover,
 * then draws in order, cutting whole-pixel fills and upright, unscaled copies down to what later
 * covers leave visible. It ends by keeping the recording as the shown frame. Textures passed to
 * retire live until finish, so commands that name them can still be played before it.
 */
#include "engine/render/draw_list.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>

#include "engine/render/texture_keeper.hpp"

namespace engine {

// Vertices are compared as bytes, after the sizes, so memcmp stays within both arrays. Equal
// values with different bytes, such as 0 and -0, count as a change, which costs no more than a
// redraw.
bool DrawList::Frame::operator==(const Frame& other) const {
    return commands == other.commands && indices == other.indices && vertices.size() == other.vertices.size() &&
           (vertices.empty() || std::memcmp(vertices.data(), other.vertices.data(), vertices.size() * sizeof(SDL_Vertex)) == 0);
}

void DrawList::Frame::clear() {
    commands.clear();
    vertices.clear();
    indices.clear();
}

namespace {
// A null renderer or one that cannot be queried counts as software.
bool softwareRenderer(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return !renderer || SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}
}  // namespace

namespace {
bool sameSize(float a, int b) { return std::fabs(a - float(b)) < 0.01f; }

// Whether the triangles show their texture pixel for pixel: placed by a shift alone, neither
// scaled nor turned.
bool unscaledMesh(const SDL_Vertex* v, int count, int width, int height) {
    // Distances from the first vertex are compared in pixels and in texels: on a texture 64 wide,
    // a step of 0.5 in u must be a step of 32 pixels in x.
    for (int i = 1; i < count; ++i) {
        const float dx = v[i].position.x - v[0].position.x, dy = v[i].position.y - v[0].position.y;
        const float du = (v[i].tex_coord.x - v[0].tex_coord.x) * float(width);
        const float dv = (v[i].tex_coord.y - v[0].tex_coord.y) * float(height);
        if (std::fabs(dx - du) >= 0.01f || std::fabs(dy - dv) >= 0.01f) return false;
    }
    return true;
}

// The pixels wholly inside `x, y, w, h`: a draw over it paints every one of them.
SDL_Rect wholePixelsWithin(float x, float y, float w, float h) {
    // Edges round inwards: x 0.5 with w 10 ends at 10.5, so pixels 1 to 9 remain, a width of 9. An
    // area that holds no whole pixel gets size 0 through the max.
    const int left = int(std::ceil(x)), top = int(std::ceil(y));
    return {left, top, std::max(0, int(std::floor(x + w)) - left), std::max(0, int(std::floor(y + h)) - top)};
}

// The rectangle itself when it lies on whole pixels.
std::optional<SDL_Rect> onWholePixels(float x, float y, float w, float h) {
    // The casts cut off fractions, so a value that differs after the round trip was not whole.
    const SDL_Rect r{int(x), int(y), int(w), int(h)};
    if (float(r.x) != x || float(r.y) != y || float(r.w) != w || float(r.h) != h) return std::nullopt;
    return r;
}

// A software rasteriser pays at every edge it cuts a draw along, so small covers are not worth it.
constexpr long kMinimumCover = 4096;
// Past this many pieces a draw is drawn as it is under the covers left.
constexpr std::size_t kMostPieces = 28;
}  // namespace

// Smoothing costs a full-window pass dearly on a software rasteriser and blurs art that is
// rasterised at the size it is drawn; only what is scaled or turned needs it.
void DrawList::sampleFor(SDL_Texture* texture, bool unscaled) {
    const SDL_ScaleMode wanted = unscaled ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    SDL_ScaleMode now{};
    if (SDL_GetTextureScaleMode(texture, &now) != 0 || now == wanted) return;
    // A texture's sampling holds for every draw of it still queued: those go out first.
    SDL_RenderFlush(renderer_);
    SDL_SetTextureScaleMode(texture, wanted);
}

// Cutting stops above kMostPieces, and one cut replaces a piece by at most four: 28 pieces become
// at most 31. The spare four therefore keep these vectors from growing while a frame is drawn;
// each piece needs four vertices and six indices.
DrawList::DrawList(SDL_Renderer* renderer) : renderer_(renderer), mirrorsCheaply_(!softwareRenderer(renderer)) {
    pieces_.reserve(kMostPieces + 4);
    pieceVertices_.reserve(4 * (kMostPieces + 4));
    pieceIndices_.reserve(6 * (kMostPieces + 4));
}

DrawList::~DrawList() {
    finish();
    // The list is moved out first, so a keeper that calls forgetKeeper from dropTextures does not
    // change the list being walked.
    for (TextureKeeper* keeper : std::exchange(keepers_, {})) keeper->dropTextures(*this);
}

void DrawList::addKeeper(TextureKeeper& keeper) {
    if (std::find(keepers_.begin(), keepers_.end(), &keeper) == keepers_.end()) keepers_.push_back(&keeper);
}

// Keepers are held by plain pointer and the destructor calls each one, so a keeper that goes first
// must be taken out here.
void DrawList::forgetKeeper(TextureKeeper& keeper) { std::erase(keepers_, &keeper); }

void DrawList::begin() {
    recording_.clear();
    newTexture_ = false;
    clipped_ = false;
    framesPerPicture_ = 1;
    // A size of 0 turns off the tests against the frame's edges in hidesFrame and missesFrame, so
    // nothing is dropped on a guess.
    if (SDL_GetRendererOutputSize(renderer_, &frameWidth_, &frameHeight_) != 0) frameWidth_ = frameHeight_ = 0;
}

// True if the command paints every pixel of the frame, whatever was there before. A blended copy
// does not count, even at full alpha, since its texels may be transparent.
bool DrawList::hidesFrame(const Command& c) const {
    if (clipped_ || frameWidth_ <= 0 || frameHeight_ <= 0) return false;
    if (c.kind == Kind::Clear) return true;
    const bool opaque = c.blend == SDL_BLENDMODE_NONE || (c.kind == Kind::Fill && c.blend == SDL_BLENDMODE_BLEND && c.a == 255);
    return (c.kind == Kind::Fill || c.kind == Kind::Copy) && opaque && c.x <= 0 && c.y <= 0 &&
           c.x + c.w >= float(frameWidth_) && c.y + c.h >= float(frameHeight_);
}

// Edges that only touch count as a miss: an area whose right side is at 0 covers no pixel of the
// frame. Empty areas miss too.
bool DrawList::missesFrame(float left, float top, float right, float bottom) const {
    if (right <= left || bottom <= top) return true;
    if (frameWidth_ > 0 && frameHeight_ > 0 &&
        (right <= 0 || bottom <= 0 || left >= float(frameWidth_) || top >= float(frameHeight_))) {
        return true;
    }
    return clipped_ && (right <= clip_.x || bottom <= clip_.y || left >= clip_.x + clip_.w || top >= clip_.y + clip_.h);
}

// A new texture can get the address of a destroyed one, so comparing commands alone could take it
// for the old picture; the mark tells them apart. Clearing the recording also drops its vertices
// and indices, which is right because geometry, the one kind that refers to them, never hides the
// frame.
void DrawList::record(SDL_Texture* texture, Command c) {
    // The list marks what it has seen: a texture without the mark is new, wherever it sits.
    if (texture && SDL_GetTextureUserData(texture) != this) {
        SDL_SetTextureUserData(texture, this);
        newTexture_ = true;
    }
    c.texture = texture;
    // Nothing recorded so far could show: the clip is off, so leaving it out keeps the state too.
    if (hidesFrame(c)) recording_.clear();
    recording_.commands.push_back(c);
}

void DrawList::clear(SDL_Color color) { record(nullptr, {.kind = Kind::Clear, .r = color.r, .g = color.g, .b = color.b, .a = color.a}); }

void DrawList::setClip(const SDL_Rect* clip) {
    Command c{.kind = Kind::Clip, .clipped = clip != nullptr};
    // The clip is kept here as well as recorded, since hidesFrame and missesFrame need it while
    // later draws are recorded.
    clipped_ = c.clipped;
    if (clip) c.x = float(clip->x), c.y = float(clip->y), c.w = float(clip->w), c.h = float(clip->h);
    clip_ = {c.x, c.y, c.w, c.h};
    record(nullptr, c);
}

void DrawList::fill(const SDL_FRect& area, SDL_Color color, SDL_BlendMode blend) {
    if (missesFrame(area.x, area.y, area.x + area.w, area.y + area.h)) return;
    record(nullptr, {.kind = Kind::Fill, .blend = blend, .r = color.r, .g = color.g, .b = color.b, .a = color.a,
                     .x = area.x, .y = area.y, .w = area.w, .h = area.h});
}

// opaqueTexels is in the texture's own pixels, before any flip; paintedOpaquely uses it to let a
// blended copy hide what lies under it.
void DrawList::copy(SDL_Texture* texture, const SDL_FRect& area, SDL_Color tint, SDL_BlendMode blend,
                    SDL_RendererFlip flip, const SDL_Rect* opaqueTexels) {
    if (!texture || missesFrame(area.x, area.y, area.x + area.w, area.y + area.h)) return;
    Command c{.kind = Kind::Copy, .blend = blend, .flip = flip, .r = tint.r, .g = tint.g, .b = tint.b, .a = tint.a,
              .x = area.x, .y = area.y, .w = area.w, .h = area.h};
    if (opaqueTexels) c.opaqueX = opaqueTexels->x, c.opaqueY = opaqueTexels->y, c.opaqueW = opaqueTexels->w, c.opaqueH = opaqueTexels->h;
    record(texture, c);
}

void DrawList::geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                        int indexCount, SDL_BlendMode blend) {
    if (vertexCount <= 0) return;
    SDL_FPoint low = vertices[0].position, high = low;
    for (int i = 1; i < vertexCount; ++i) {
        low = {std::min(low.x, vertices[i].position.x), std::min(low.y, vertices[i].position.y)};
        high = {std::max(high.x, vertices[i].position.x), std::max(high.y, vertices[i].position.y)};
    }
    // Tested before anything is appended, so a dropped mesh leaves no vertices behind.
    if (missesFrame(low.x, low.y, high.x, high.y)) return;
    Command c{.kind = Kind::Geometry, .blend = blend};
    // Offsets are stored, not pointers, because the vectors may move as they grow. The indices
    // stay relative to this mesh's first vertex, which is what replay hands to SDL. The caller's
    // arrays are copied and need not outlive the call.
    c.firstVertex = int(recording_.vertices.size());
    c.vertexCount = vertexCount;
    c.firstIndex = int(recording_.indices.size());
    c.indexCount = indices ? indexCount : 0;
    recording_.vertices.insert(recording_.vertices.end(), vertices, vertices + vertexCount);
    if (indices) recording_.indices.insert(recording_.indices.end(), indices, indices + indexCount);
    record(texture, c);
}

// Takes over the texture, which recorded commands may still name. Pass each one once, as finish
// destroys every entry.
void DrawList::retire(SDL_Texture* texture) {
    if (texture) retired_.push_back(texture);
}

bool DrawList::changed() const { return !shown_ || newTexture_ || !(recording_ == shownFrame_); }

// Counts a frame with each call, so call it once per frame. With framesPerPicture_ at 2, the first
// call after a replay answers false and the second answers whether the picture changed. Before the
// first replay there is nothing to wait for.
bool DrawList::due() {
    ++framesShown_;
    return changed() && (!shown_ || framesShown_ >= framesPerPicture_);
}

void DrawList::findCovers() {
    covers_.clear();
    // The clip is followed in the same order as replay will set it, so a cover claims only pixels
    // that its draw really reaches.
    bool clipped = false;
    SDL_Rect clip{};
    for (int i = 0; i < int(recording_.commands.size()); ++i) {
        const Command& c = recording_.commands[std::size_t(i)];
        if (c.kind == Kind::Clip) {
            clipped = c.clipped;
            clip = {int(c.x), int(c.y), int(c.w), int(c.h)};
            continue;
        }
        SDL_Rect painted = paintedOpaquely(c);
        if (clipped && !SDL_IntersectRect(&painted, &clip, &painted)) continue;
        if (long(painted.w) * painted.h >= kMinimumCover) covers_.push_back({i, painted});
    }
}

SDL_Rect DrawList::paintedOpaquely(const Command& c) {
    if (c.kind == Kind::Fill) {
        const bool opaque = c.blend == SDL_BLENDMODE_NONE || (c.blend == SDL_BLENDMODE_BLEND && c.a == 255);
        return opaque ? wholePixelsWithin(c.x, c.y, c.w, c.h) : SDL_Rect{};
    }
    if (c.kind != Kind::Copy) return {};
    // Without blending the copy overwrites its whole area, whatever its texels hold.
    if (c.blend == SDL_BLENDMODE_NONE) return wholePixelsWithin(c.x, c.y, c.w, c.h);
    int width = 0, height = 0;
    // A blended copy covers only through its known opaque texels, and only at full alpha and
    // unscaled, since scaling would mix in their neighbours.
    if (c.blend != SDL_BLENDMODE_BLEND || c.a != 255 || c.opaqueW <= 0 ||
        SDL_QueryTexture(c.texture, nullptr, nullptr, &width, &height) != 0 || !sameSize(c.w, width) || !sameSize(c.h, height)) {
        return {};
    }
    // Shown texel for pixel, so sampled nearest: a pixel wholly over opaque texels shows one of them.
    const int left = (c.flip & SDL_FLIP_HORIZONTAL) ? width - c.opaqueX - c.opaqueW : c.opaqueX;
    // A flip measures the opaque part from the opposite edge: in a texture 64 high, 20 opaque rows
    // starting at 10 start at 64 - 10 - 20 = 34 once flipped.
    const int top = (c.flip & SDL_FLIP_VERTICAL) ? height - c.opaqueY - c.opaqueH : c.opaqueY;
    return wholePixelsWithin(c.x + float(left), c.y + float(top), float(c.opaqueW), float(c.opaqueH));
}

// Leaves in pieces_ the parts of the area that no later cover hides. False means no cover touches
// it and the caller draws it as usual; true with no pieces left means it is wholly hidden.
bool DrawList::uncovered(int command, const SDL_Rect& area) {
    pieces_.clear();
    pieces_.push_back(area);
    bool hidden = false;
    for (const Cover& cover : covers_) {
        // Only what is drawn later can hide this command.
        if (cover.command <= command) continue;
        // Past the piece limit the remaining covers are skipped. The pieces then still include
        // some hidden pixels, which those covers paint over anyway.
        for (std::size_t p = 0; p < pieces_.size() && pieces_.size() <= kMostPieces;) {
            SDL_Rect overlap{};
            if (!SDL_IntersectRect(&pieces_[p], &cover.pixels, &overlap)) {
                ++p;
                continue;
            }
            hidden = true;
            const SDL_Rect piece = pieces_[p];
            // The last piece takes the place of the cut one and p stays, so that piece is tested
            // next. The new strips go to the end, where this cover no longer meets them.
            pieces_[p] = pieces_.back();
            pieces_.pop_back();
            const int pieceBottom = piece.y + piece.h, overlapBottom = overlap.y + overlap.h;
            const int pieceRight = piece.x + piece.w, overlapRight = overlap.x + overlap.w;
            // Full-width strips above and below, then the sides at the overlap's height. A 100 by
            // 100 piece with a 40 by 50 overlap at 20, 30 leaves 100 by 30, 100 by 20, 20 by 50
            // and 40 by 50. The strips never overlap, so a blended draw touches no pixel twice.
            const SDL_Rect around[4] = {{piece.x, piece.y, piece.w, overlap.y - piece.y},
                                        {piece.x, overlapBottom, piece.w, pieceBottom - overlapBottom},
                                        {piece.x, overlap.y, overlap.x - piece.x, overlap.h},
                                        {overlapRight, overlap.y, pieceRight - overlapRight, overlap.h}};
            for (const SDL_Rect& r : around) {
                if (r.w > 0 && r.h > 0) pieces_.push_back(r);
            }
        }
    }
    if (!hidden) return false;
    // The whole area less what is still drawn: the pixels saved.
    hiddenPixels_ += double(area.w) * area.h;
    for (const SDL_Rect& r : pieces_) hiddenPixels_ -= double(r.w) * r.h;
    return true;
}

// Draws the pieces of an unscaled, upright copy as one mesh. `whole` is the full copy and maps to
// 0..1 in the texture: with whole 100 wide at x 40, a piece at x 60 of width 20 shows u 0.2 to
// 0.4.
void DrawList::drawPieces(const Command& c, const SDL_Rect& whole) {
    pieceVertices_.clear();
    pieceIndices_.clear();
    const SDL_Color tint{c.r, c.g, c.b, c.a};
    const float u = 1.0f / float(whole.w), v = 1.0f / float(whole.h);
    for (const SDL_Rect& r : pieces_) {
        const int first = int(pieceVertices_.size());
        const float left = float(r.x - whole.x), top = float(r.y - whole.y);
        const float right = left + float(r.w), bottom = top + float(r.h);
        pieceVertices_.push_back({{float(r.x), float(r.y)}, tint, {left * u, top * v}});
        pieceVertices_.push_back({{float(r.x + r.w), float(r.y)}, tint, {right * u, top * v}});
        pieceVertices_.push_back({{float(r.x + r.w), float(r.y + r.h)}, tint, {right * u, bottom * v}});
        pieceVertices_.push_back({{float(r.x), float(r.y + r.h)}, tint, {left * u, bottom * v}});
        // Two triangles per piece, sharing the diagonal from corner 0 to corner 2.
        for (const int corner : {0, 1, 2, 0, 2, 3}) pieceIndices_.push_back(first + corner);
    }
    if (pieceVertices_.empty()) return;
    SDL_RenderGeometry(renderer_, c.texture, pieceVertices_.data(), int(pieceVertices_.size()), pieceIndices_.data(),
                       int(pieceIndices_.size()));
}

void DrawList::replay() {
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Covers are gathered before the first draw, because each draw needs to know what comes after
    // it.
    findCovers();
    hiddenPixels_ = 0;
    for (int index = 0; index < int(recording_.commands.size()); ++index) {
        const Command& c = recording_.commands[std::size_t(index)];
        switch (c.kind) {
            case Kind::Clear:
                SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
                SDL_RenderClear(renderer_);
                break;
            case Kind::Clip: {
                const SDL_Rect clip{int(c.x), int(c.y), int(c.w), int(c.h)};
                SDL_RenderSetClipRect(renderer_, c.clipped ? &clip : nullptr);
                break;
            }
            case Kind::Fill: {
                SDL_SetRenderDrawBlendMode(renderer_, c.blend);
                SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
                const std::optional<SDL_Rect> pixels = onWholePixels(c.x, c.y, c.w, c.h);
                if (pixels && uncovered(index, *pixels)) {
                    // With no pieces left the fill is skipped, but it still counts as handled.
                    if (!pieces_.empty()) SDL_RenderFillRects(renderer_, pieces_.data(), int(pieces_.size()));
                    break;
                }
                const SDL_FRect area{c.x, c.y, c.w, c.h};
                SDL_RenderFillRectF(renderer_, &area);
                break;
            }
            case Kind::Copy: {
                SDL_SetTextureBlendMode(c.texture, c.blend);
                SDL_SetTextureColorMod(c.texture, c.r, c.g, c.b);
                SDL_SetTextureAlphaMod(c.texture, c.a);
                // If the query fails the sizes stay 0, so a copy with a real area counts as
                // scaled: it is sampled smoothly and drawn whole.
                int width = 0, height = 0;
                SDL_QueryTexture(c.texture, nullptr, nullptr, &width, &height);
                sampleFor(c.texture, sameSize(c.w, width) && sameSize(c.h, height));
                // Texel for pixel and upright, it goes without what later covers hide, in one call.
                const std::optional<SDL_Rect> pixels = onWholePixels(c.x, c.y, c.w, c.h);
                if (c.flip == SDL_FLIP_NONE && pixels && pixels->w == width && pixels->h == height &&
                    uncovered(index, *pixels)) {
                    drawPieces(c, *pixels);
                    break;
                }
                const SDL_FRect area{c.x, c.y, c.w, c.h};
                if (c.flip == SDL_FLIP_NONE) SDL_RenderCopyF(renderer_, c.texture, nullptr, &area);
                else SDL_RenderCopyExF(renderer_, c.texture, nullptr, &area, 0, nullptr, c.flip);
                break;
            }
            case Kind::Geometry: {
                const SDL_Vertex* vertices = recording_.vertices.data() + c.firstVertex;
                if (c.texture) {
                    SDL_SetTextureBlendMode(c.texture, c.blend);
                    int width = 0, height = 0;
                    SDL_QueryTexture(c.texture, nullptr, nullptr, &width, &height);
                    sampleFor(c.texture, unscaledMesh(vertices, c.vertexCount, width, height));
                } else {
                    SDL_SetRenderDrawBlendMode(renderer_, c.blend);
                }
                // Without indices SDL takes the vertices in threes, each three a triangle.
                SDL_RenderGeometry(renderer_, c.texture, vertices, c.vertexCount,
                                   c.indexCount ? recording_.indices.data() + c.firstIndex : nullptr, c.indexCount);
                break;
            }
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    // The swap avoids copying the frame and lets both buffers reuse their memory. recording_ now
    // holds the previously shown frame, so begin must run before new draws are recorded.
    std::swap(recording_, shownFrame_);
    shown_ = true;
    framesShown_ = 0;
    ++replayed_;
}

// Call this once no command still to be replayed names a retired texture, since they are destroyed
// here.
void DrawList::finish() {
    for (SDL_Texture* t : retired_) SDL_DestroyTexture(t);
    retired_.clear();
}

}  // namespace engine
