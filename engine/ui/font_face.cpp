/*
 * Measures and draws single lines of text through FreeType. A size must be set first, since
 * measure and draw do nothing while pixelSize_ is 0. Both walk the UTF-8 one code point at a time,
 * adding up a pen in 26.6 fixed point from the advances glyph() gives, so the drawn line and its
 * measured width agree. Characters below 256 are cached, their measures in latin_ and their
 * coverage in bitmaps_, and both are emptied together when the size, slant or weight changes. The
 * rest pass through the face's single glyph slot, which each load overwrites.
 */
#include "engine/ui/font_face.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/utf8.hpp"

namespace engine {

namespace {

// Both helpers turn 26.6 values into whole pixels and hold for negative ones: -10 floors to -1 and
// rounds up to 0, while 70 gives 1 and 2.
int floorPixels(FT_Pos v) { return int(v >> 6); }
int ceilPixels(FT_Pos v) { return int((v + 63) >> 6); }

// A slant of 12 degrees, the usual lean of an oblique face.
constexpr FT_Fixed kItalicShear = 13933;  // tan(12°) in 16.16

// Grey levels, one byte a pixel, `pitch` bytes from a row to the one below (negative: rows upward
// from the buffer's start, FreeType's "up" flow).
struct Coverage {
    const std::uint8_t* pixels;
    int width, rows, pitch;
    // Row 0 is the top one whichever way the buffer runs: with 3 rows and a pitch of -8 it starts
    // at byte 16.
    const std::uint8_t* row(int r) const {
        return pitch >= 0 ? pixels + std::ptrdiff_t(r) * pitch : pixels + std::ptrdiff_t(rows - 1 - r) * -pitch;
    }
};

// Clips pixel by pixel, so a glyph may lie partly or wholly outside the target. Pixels must be 32
// bits wide with an 8-bit alpha, which draw checks in part before calling.
void blend(SDL_Surface* target, const Coverage& glyph, int left, int top) {
    const SDL_PixelFormat& format = *target->format;
    const std::uint32_t white = format.Rmask | format.Gmask | format.Bmask;
    auto* pixels = static_cast<std::uint8_t*>(target->pixels);
    for (int r = 0; r < glyph.rows; ++r) {
        const int y = top + r;
        if (y < 0 || y >= target->h) continue;
        const std::uint8_t* coverage = glyph.row(r);
        auto* row = reinterpret_cast<std::uint32_t*>(pixels + std::size_t(y) * std::size_t(target->pitch));
        for (int c = 0; c < glyph.width; ++c) {
            const int x = left + c;
            if (x < 0 || x >= target->w || coverage[c] == 0) continue;
            // Glyphs that touch (an italic's overhang) keep the stronger coverage, leaving no seam.
            const std::uint32_t alpha = std::max<std::uint32_t>((row[x] & format.Amask) >> format.Ashift, coverage[c]);
            row[x] = white | (alpha << format.Ashift);
        }
    }
}

// FreeType's own file access maps the whole file; read as asked, only what the glyphs and tables
// in use need stays in memory (a third of a megabyte less of DejaVu Sans resident).
unsigned long readFile(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count) {
    if (count == 0) return offset <= stream->size ? 0 : 1;  // a seek: non-zero is an error
    // pread takes its offset with each call, so no file position has to be kept between reads. A
    // failure is reported as 0 bytes read.
    const ssize_t got = ::pread(int(stream->descriptor.value), buffer, count, off_t(offset));
    return got < 0 ? 0 : (unsigned long)got;
}

void fillRows(SDL_Surface* target, int x, int width, int top, int rows) {
    SDL_Rect band{x, top, width, rows};
    SDL_FillRect(target, &band, SDL_MapRGBA(target->format, 255, 255, 255, 255));
}

}  // namespace

std::unique_ptr<FontFace> FontFace::open(const std::filesystem::path& file) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return nullptr;
    struct stat status{};
    FT_Library library = nullptr;
    // FreeType is initialised last, so when any of these tests fails only the descriptor needs
    // closing.
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || FT_Init_FreeType(&library) != 0) {
        ::close(descriptor);
        return nullptr;
    }
    // From here the object owns the library and the descriptor, and the early return below
    // releases both through the destructor.
    std::unique_ptr<FontFace> opened(new FontFace(library, descriptor));
    opened->stream_->size = (unsigned long)status.st_size;
    opened->stream_->descriptor.value = descriptor;
    opened->stream_->read = readFile;
    FT_Open_Args args{};
    args.flags = FT_OPEN_STREAM;
    args.stream = opened->stream_.get();
    // A font with bitmaps only is refused, because sizing and styling work on scalable outlines.
    if (FT_Open_Face(library, &args, 0, &opened->face_) != 0 || !FT_IS_SCALABLE(opened->face_)) return nullptr;
    return opened;
}

// make_unique zeroes the stream record, so its close callback stays null and FreeType leaves the
// descriptor for the destructor to close.
FontFace::FontFace(FT_Library library, int descriptor)
    : library_(library), descriptor_(descriptor), stream_(std::make_unique<FT_StreamRec>()) {}

// The face goes before the library that made it. stream_ is a member and so outlives this body,
// which FT_Done_Face needs as it still uses the stream.
FontFace::~FontFace() {
    if (face_) FT_Done_Face(face_);
    FT_Done_FreeType(library_);
    ::close(descriptor_);
}

bool FontFace::setPixelSize(int pixelSize) {
    pixelSize = std::max(pixelSize, 1);
    // Sizes below 1 have become 1 by now, so the initial 0 never matches and the first call does
    // the full set-up.
    if (pixelSize == pixelSize_) return true;
    if (FT_Set_Pixel_Sizes(face_, 0, FT_UInt(pixelSize)) != 0) return false;
    pixelSize_ = pixelSize;
    const FT_Fixed scale = face_->size->metrics.y_scale;
    metrics_.ascent = ceilPixels(FT_MulFix(face_->ascender, scale));
    metrics_.descent = ceilPixels(FT_MulFix(face_->descender, scale));
    // Rounded once from the whole span, so it can differ from the rounded parts: 18.6 above and
    // 4.7 below make 23.3, hence 24, while ascent 19 less descent -4 is 23.
    metrics_.height = ceilPixels(FT_MulFix(face_->ascender - face_->descender, scale));
    metrics_.lineSkip = ceilPixels(FT_MulFix(face_->height, scale));
    // The font's underline, centred on its position below the baseline.
    const double position = double(FT_MulFix(face_->underline_position, scale)) / 64;
    const double thickness = double(FT_MulFix(face_->underline_thickness, scale)) / 64;
    underlineThickness_ = std::max(1, int(std::lround(thickness)));
    // The font's position is negative below the baseline while rows count downward, hence the
    // minus: ascent 15, position -1.5 and thickness 1 put the top at row 16.
    underlineTop_ = metrics_.ascent + int(std::lround(-position - thickness / 2));
    // In 26.6 units, so sizes up to 32 get one whole pixel and size 48 gets 96, or 1.5 pixels.
    emboldenStrength_ = std::max<std::int32_t>(64, pixelSize * 2);  // 1/32 of the size
    forgetGlyphs();
    return true;
}

// Measures and bitmaps must go together, since each bitmapAt is an offset into bitmaps_. other_
// can stay because glyph() never reuses it.
void FontFace::forgetGlyphs() {
    latin_.fill({});
    // Its room is kept for the next size, unless a title's large glyphs made it big.
    bitmaps_.clear();
    if (bitmaps_.capacity() > kKeptBitmapBytes) bitmaps_.shrink_to_fit();
}

void FontFace::setStyle(FontStyle style) {
    if (style == style_) return;
    // Lines change no glyph; slant and weight do.
    const auto shaping = FontStyle::Bold | FontStyle::Italic;
    // Going from Bold to Bold and Underline keeps the cache; adding Italic empties it.
    if ((style & shaping) != (style_ & shaping)) forgetGlyphs();
    style_ = style;
}

bool FontFace::loadOutline(unsigned index) {
    if (FT_Load_Glyph(face_, index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return false;
    FT_GlyphSlot slot = face_->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return false;
    if (hasFlag(style_, FontStyle::Italic)) {
        // Each point moves right by about 0.21 of its height above the baseline, so the baseline
        // itself stays put and a point 10 pixels up shifts by about 2.
        const FT_Matrix shear{0x10000, kItalicShear, 0, 0x10000};
        FT_Outline_Transform(&slot->outline, &shear);
    }
    if (hasFlag(style_, FontStyle::Bold)) FT_Outline_Embolden(&slot->outline, emboldenStrength_);
    return true;
}

// Reads whatever the slot holds, so it must directly follow the load of the wanted glyph.
FontFace::Glyph FontFace::measureLoaded() const {
    const FT_GlyphSlot slot = face_->glyph;
    Glyph g;
    g.known = true;
    // Unhinted advances, rounded to 1/64 pixel: hinting would stretch or squeeze a word by size.
    g.advance = std::int32_t((slot->linearHoriAdvance + 512) >> 10);
    // Emboldening the outline leaves the linear advance alone, so the extra width is added here to
    // keep bold letters from crowding.
    if (hasFlag(style_, FontStyle::Bold)) g.advance += emboldenStrength_;
    // A space has no points and keeps inkLeft equal to inkRight, which the measuring loops take as
    // no ink.
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE && slot->outline.n_points > 0) {
        FT_BBox box;
        FT_Outline_Get_CBox(&slot->outline, &box);
        g.inkLeft = floorPixels(box.xMin);
        g.inkRight = ceilPixels(box.xMax);
    }
    return g;
}

// For a character of 256 or above the result is other_, valid only until the next such call.
const FontFace::Glyph& FontFace::glyph(char32_t character) {
    Glyph& slot = character < latin_.size() ? latin_[character] : other_;
    if (slot.known && &slot != &other_) return slot;
    // A character the font lacks gets index 0, the font's missing-glyph box.
    const FT_UInt index = FT_Get_Char_Index(face_, FT_ULong(character));
    // The second load allows embedded bitmaps, so a glyph without a usable outline still gets an
    // advance. If that fails too, it counts as zero wide and a Latin one is not tried again.
    if (!loadOutline(index) && FT_Load_Glyph(face_, index, FT_LOAD_TARGET_LIGHT) != 0) {
        slot = Glyph{};
        slot.known = true;
        return slot;
    }
    slot = measureLoaded();
    return slot;
}

bool FontFace::renderOutline(unsigned index) {
    return loadOutline(index) && FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_LIGHT) == 0 &&
           face_->glyph->bitmap.pixel_mode == FT_PIXEL_MODE_GRAY;
}

const FontFace::Glyph& FontFace::renderedLatin(char32_t character) {
    Glyph& g = latin_[character];
    if (g.rendered) return g;
    // Set before the attempt, so a glyph that fails is not rendered again; its zero bitmapWidth
    // makes draw skip it.
    g.rendered = true;
    if (!renderOutline(FT_Get_Char_Index(face_, FT_ULong(character)))) return g;
    const FT_GlyphSlot slot = face_->glyph;
    const Coverage c{slot->bitmap.buffer, int(slot->bitmap.width), int(slot->bitmap.rows), slot->bitmap.pitch};
    // An offset rather than a pointer, because later inserts may move the vector's storage.
    g.bitmapAt = std::uint32_t(bitmaps_.size());
    g.bitmapWidth = c.width;
    g.bitmapRows = c.rows;
    g.bitmapLeft = slot->bitmap_left;
    g.bitmapTop = slot->bitmap_top;
    // Rows are packed top to bottom without padding, which is why draw passes the width as the
    // pitch.
    for (int r = 0; r < c.rows; ++r) bitmaps_.insert(bitmaps_.end(), c.row(r), c.row(r) + c.width);
    return g;
}

// Never positive: ink reaching 2 pixels left of the start gives -2, and draw then starts its pen 2
// pixels further right.
int FontFace::inkStart(std::string_view utf8) {
    FT_Pos pen = 0;
    int left = 0;
    for (std::size_t at = 0; at < utf8.size(); at = utf8::next(utf8, at)) {
        const Glyph& g = glyph(utf8::codePoint(utf8, at));
        if (g.inkRight > g.inkLeft) left = std::min(left, floorPixels(pen) + g.inkLeft);
        pen += g.advance;
    }
    return left;
}

int FontFace::measure(std::string_view utf8) {
    if (pixelSize_ == 0) return 0;
    FT_Pos pen = 0;
    int left = 0, right = 0;
    for (std::size_t at = 0; at < utf8.size(); at = utf8::next(utf8, at)) {
        const Glyph& g = glyph(utf8::codePoint(utf8, at));
        if (g.inkRight > g.inkLeft) {
            left = std::min(left, floorPixels(pen) + g.inkLeft);
            right = std::max(right, floorPixels(pen) + g.inkRight);
        }
        pen += g.advance;
    }
    // With ink from -1 to 42 and the pen ending at 40.3, the width is 42 + 1 = 43. Trailing spaces
    // count through the pen.
    return std::max(floorPixels(pen), right) - left;
}

void FontFace::draw(std::string_view utf8, SDL_Surface* target, int x, int y) {
    if (pixelSize_ == 0 || !target || target->format->BytesPerPixel != 4 || target->format->Amask == 0 || utf8.empty()) return;
    const int origin = x - inkStart(utf8);
    FT_Pos pen = 0;
    for (std::size_t at = 0; at < utf8.size(); at = utf8::next(utf8, at)) {
        const char32_t character = utf8::codePoint(utf8, at);
        // This must come before renderedLatin: measuring replaces the whole cache entry and would
        // wipe its bitmap fields.
        const FT_Pos advance = glyph(character).advance;
        // Only the drawn position is floored while the pen keeps its fraction: advances of 7.5
        // place glyphs at 0, 7 and 15.
        const int penX = origin + floorPixels(pen);
        pen += advance;
        if (character < latin_.size()) {
            const Glyph& g = renderedLatin(character);
            if (g.bitmapWidth > 0) {
                const Coverage c{bitmaps_.data() + g.bitmapAt, g.bitmapWidth, g.bitmapRows, g.bitmapWidth};
                // bitmapTop counts upward from the baseline, so it is subtracted from the
                // baseline's row.
                blend(target, c, penX + g.bitmapLeft, y + metrics_.ascent - g.bitmapTop);
            }
        } else if (renderOutline(FT_Get_Char_Index(face_, FT_ULong(character)))) {
            const FT_GlyphSlot slot = face_->glyph;
            const Coverage c{slot->bitmap.buffer, int(slot->bitmap.width), int(slot->bitmap.rows), slot->bitmap.pitch};
            blend(target, c, penX + slot->bitmap_left, y + metrics_.ascent - slot->bitmap_top);
        }
    }
    const bool underline = hasFlag(style_, FontStyle::Underline), strike = hasFlag(style_, FontStyle::Strikethrough);
    if (!underline && !strike) return;
    const int width = measure(utf8);
    if (underline) fillRows(target, x, width, y + underlineTop_, underlineThickness_);
    // Centred on half the line's height: height 20 and thickness 2 fill rows 9 and 10.
    if (strike) fillRows(target, x, width, y + metrics_.height / 2 - underlineThickness_ / 2, underlineThickness_);
}

}  // namespace engine
