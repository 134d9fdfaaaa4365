#pragma once
// A label: UTF-8 text in a TrueType font, wrapped inside its rectangle and aligned in it.
//
// The font size is in interface units; the label is rasterised at the canvas's pixel size so it
// stays crisp at any screen size. Rasterising happens only when the text, font, style, size,
// alignment, spacing or the wrap width in pixels changed; the colour (and the looks laid over it)
// is applied when drawing, so a colour change costs nothing. Text that does not fit spills out of
// the rectangle rather than being cut.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.hpp"
#include "engine/ui/font.hpp"
#include "engine/ui/font_style.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text_lines.hpp"
#include "engine/ui/ui_texture_store.hpp"

struct SDL_Surface;

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
inline constexpr EnumName<TextAnchor> kTextAnchorNames[] = {
    {"UpperLeft", TextAnchor::UpperLeft},   {"UpperCenter", TextAnchor::UpperCenter},   {"UpperRight", TextAnchor::UpperRight},
    {"MiddleLeft", TextAnchor::MiddleLeft}, {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
    {"LowerLeft", TextAnchor::LowerLeft},   {"LowerCenter", TextAnchor::LowerCenter},   {"LowerRight", TextAnchor::LowerRight}};

class Text final : public Graphic {
public:
    Text();
    ~Text() override;

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    // Null means the default font (DejaVu Sans).
    const std::shared_ptr<Font>& font() const { return font_; }
    void setFont(std::shared_ptr<Font> font);
    // Interface units (at least 1). Usually 30 to 60 on a 1080 × 1920 canvas.
    int fontSize() const { return fontSize_; }
    void setFontSize(int size);
    FontStyle fontStyle() const { return fontStyle_; }
    void setFontStyle(FontStyle style);
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor alignment);
    // Whether lines break at the rectangle's width.
    bool wrap() const { return wrap_; }
    void setWrap(bool on);
    // One line that never wraps (an input field's): wider than the rectangle, it is cut at the
    // rectangle's sides and slid sideways so that the caret, or its last place, stays inside.
    bool singleLine() const { return singleLine_; }
    void setSingleLine(bool on);
    // Distance between lines as a multiple of the font's own. Usually 1.
    float lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(float spacing);

    // A caret before byte `index` of the text, drawn with the label (the input field's).
    void showCaret(std::size_t index, Color color);
    void hideCaret() { caretVisible_ = false; }

    // Lines of the last layout (at least one, also for an empty text).
    std::size_t lineCount() const { return lines_.lines().size(); }
    // The block of lines of the last layout, in interface units (zero before the first).
    Vec2 blockSize() const;
    // How many times this label has been rasterised so far.
    int rasterCount() const { return rasterCount_; }
    // Lays out and rasterises now if anything changed, at `pixelsPerUnit` drawable pixels a unit.
    // Drawing does this itself; true when it rasterised. Throws std::runtime_error when no
    // font can be opened.
    bool rasterise(float pixelsPerUnit);

    void draw(UiPainter& painter, float alpha) override;
    // Rasterises into a surface that the next draw makes its texture from.
    void prepare(float pixelsPerUnit, float /*scaleFactor*/, float /*alpha*/) override { rasterise(pixelsPerUnit); }

    static void Reflect(TypeBuilder<Text>& t);

protected:
    void OnDestroy() override;

private:
    Font& usedFont() const;
    FontFace& styledFace(int pixelSize) const;
    // Pixels from the block's left edge to line `i`.
    int lineOffset(std::size_t i) const;
    void drawCaret(UiPainter& painter, Vec2 blockTopLeft, float alpha);
    // Pixels from the block's left edge to before byte `index` of the first line.
    int caretOffset(std::size_t index);
    void releaseRaster();

    std::string text_;
    std::shared_ptr<Font> font_;
    int fontSize_ = 36;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool wrap_ = true;
    bool singleLine_ = false;
    float lineSpacing_ = 1;

    // What the raster was made for: anything that differs makes a new one.
    bool dirty_ = true;
    int rasterPixelSize_ = 0;
    int rasterWrapWidth_ = 0;
    const Font* rasterFont_ = nullptr;
    TextLines lines_;
    int blockWidth_ = 0, blockHeight_ = 0, lineSkip_ = 0, lineHeight_ = 0;
    float pixelsPerUnit_ = 0;  // asked for by the last call to rasterise
    SDL_Surface* surface_ = nullptr;  // kept until it becomes a texture
    UiTextureStore::Handle texture_;
    int rasterCount_ = 0;

    bool caretVisible_ = false;
    std::size_t caretIndex_ = 0;
    Color caretColor_ = Color::black();
};

}  // namespace engine
