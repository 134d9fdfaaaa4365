#pragma once
// One TrueType file opened with FreeType, set to one pixel size and style at a time: measures UTF-8
// text and draws it white, its coverage as alpha. Each face has a FreeType library of its own, so
// faces on different threads share nothing; one face is used by one thread at a time.
//
// Glyphs are light-hinted and placed at their unhinted advances, which keeps a word's width the
// same at every size; a character the font lacks is drawn as its missing-glyph box, and a malformed
// byte as the replacement character.

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/ui/font_style.hpp"

struct SDL_Surface;
typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;
typedef struct FT_StreamRec_ FT_StreamRec;

namespace engine {

struct LineMetrics {
    int height = 0;    // pixels of one line's picture
    int ascent = 0;    // from its top to the baseline
    int descent = 0;   // from the baseline to the lowest point, negative below
    int lineSkip = 0;  // from one baseline to the next
};

class FontFace {
public:
    // Null when the file cannot be read as a font.
    static std::unique_ptr<FontFace> open(const std::filesystem::path& file);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // False when the font cannot be set to that size (it is then left as it was).
    bool setPixelSize(int pixelSize);
    int pixelSize() const { return pixelSize_; }
    void setStyle(FontStyle style);
    FontStyle style() const { return style_; }
    const LineMetrics& metrics() const { return metrics_; }

    // Pixel width of `utf8` drawn on one line: from the leftmost ink or the pen's start to the
    // rightmost ink or the pen's end.
    int measure(std::string_view utf8);
    // Draws `utf8` as one line into `target` (32 bits a pixel, with alpha) with its left edge at x
    // and its top at y, as wide as measure() says and metrics().height high; what falls outside is
    // cut.
    void draw(std::string_view utf8, SDL_Surface* target, int x, int y);

private:
    FontFace(FT_Library library, int descriptor);
    struct Glyph {
        std::int32_t advance = 0;  // 26.6 pixels
        std::int32_t inkLeft = 0, inkRight = 0;  // whole pixels from the pen
        bool known = false;
        // Its coverage, once drawn (Latin characters only): bitmaps_ from bitmapAt, a row of
        // bitmapWidth bytes per row, placed from the pen and the baseline.
        bool rendered = false;
        std::uint32_t bitmapAt = 0;
        int bitmapWidth = 0, bitmapRows = 0, bitmapLeft = 0, bitmapTop = 0;
    };
    const Glyph& glyph(char32_t character);
    const Glyph& renderedLatin(char32_t character);
    // Renders the outline of `index` into the face's slot as grey levels.
    bool renderOutline(unsigned index);
    void forgetGlyphs();
    // Loads and shapes (slant, weight) the outline of `index` into the face's slot.
    bool loadOutline(unsigned index);
    Glyph measureLoaded() const;
    // The pen's start and the ink's left edge, in pixels from the line's left edge.
    int inkStart(std::string_view utf8);

    FT_Library library_;
    int descriptor_;  // the font file, read by FreeType through stream_
    std::unique_ptr<FT_StreamRec> stream_;
    FT_Face face_ = nullptr;
    int pixelSize_ = 0;
    FontStyle style_ = FontStyle::Normal;
    LineMetrics metrics_;
    int underlineTop_ = 0, underlineThickness_ = 1;
    std::int32_t emboldenStrength_ = 0;  // 26.6
    // Latin characters, measured and drawn once until the size or style changes; others are
    // loaded each time, which only text outside the interface's alphabet pays.
    std::array<Glyph, 256> latin_{};
    Glyph other_;
    static constexpr std::size_t kKeptBitmapBytes = 64 * 1024;
    std::vector<std::uint8_t> bitmaps_;
};

}  // namespace engine
