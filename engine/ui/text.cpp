/*
 * Lays out a string, rasterises it to an SDL surface and draws it as a tinted texture. The setters
 * just mark dirty_; the work waits for draw, where rasterise rebuilds the surface if the text or
 * its pixel size, wrap width or font has changed. draw then uploads the surface to the painter's
 * texture store and keeps the handle. Block and caret measures are in raster pixels and are
 * divided by the painter's scale to get interface units.
 */
#include "engine/ui/text.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/runtime.hpp"
#include "engine/ui/ui_painter.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {

namespace {

// Anchors are numbered row by row, three to a row: 5 gives column 2 and row 1, middle right. The
// cast in lineAlign needs LineAlign to number its values in column order.
int column(TextAnchor a) { return int(a) % 3; }  // 0 left, 1 centre, 2 right
int row(TextAnchor a) { return int(a) / 3; }     // 0 upper, 1 middle, 2 lower
LineAlign lineAlign(TextAnchor a) { return LineAlign(column(a)); }

}  // namespace

Text::Text() { color_ = {0.196f, 0.196f, 0.196f, 1}; }

Text::~Text() { releaseRaster(); }

void Text::Reflect(TypeBuilder<Text>& t) {
    reflectGraphic(t);
    t.field<&Text::text_>("text")
        .field<&Text::font_>("font")
        .field<&Text::fontSize_>("fontSize")
        .field<&Text::fontStyle_>("fontStyle")
        .field<&Text::alignment_>("alignment")
        .field<&Text::wrap_>("wrap")
        .field<&Text::singleLine_>("singleLine")
        .field<&Text::lineSpacing_>("lineSpacing")
        .requires_<RectTransform>();
}

void Text::setText(std::string_view text) {
    // InputField calls this every frame, so equal text must return before a new raster is asked
    // for.
    if (text == text_) return;
    text_.assign(text);
    dirty_ = true;
}

void Text::setFont(std::shared_ptr<Font> font) {
    if (font == font_) return;
    font_ = std::move(font);
    dirty_ = true;
}

void Text::setFontSize(int size) {
    size = std::max(size, 1);
    if (size == fontSize_) return;
    fontSize_ = size;
    dirty_ = true;
}

void Text::setFontStyle(FontStyle style) {
    if (style == fontStyle_) return;
    fontStyle_ = style;
    dirty_ = true;
}

void Text::setAlignment(TextAnchor alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    dirty_ = true;
}

void Text::setWrap(bool on) {
    if (on == wrap_) return;
    wrap_ = on;
    dirty_ = true;
}

void Text::setSingleLine(bool on) {
    if (on == singleLine_) return;
    singleLine_ = on;
    dirty_ = true;
}

void Text::setLineSpacing(float spacing) {
    if (spacing == lineSpacing_) return;
    lineSpacing_ = spacing;
    dirty_ = true;
}

void Text::showCaret(std::size_t index, Color color) {
    caretVisible_ = true;
    caretIndex_ = std::min(index, text_.size());
    caretColor_ = color;
}

Font& Text::usedFont() const { return font_ ? *font_ : *Font::defaultFont(runtime()); }

FontFace& Text::styledFace(int pixelSize) const {
    Font& font = usedFont();
    const bool bold = hasFlag(fontStyle_, FontStyle::Bold);
    FontFace* face = font.face(pixelSize, bold);
    if (!face) throw std::runtime_error("cannot open font " + font.regularPath().string());
    // A bold face is already bold; emboldening it again would smear it.
    FontStyle style = fontStyle_;
    if (bold && font.hasBoldFace()) style = FontStyle(int(style) & ~int(FontStyle::Bold));
    face->setStyle(style);
    return *face;
}

int Text::lineOffset(std::size_t i) const { return lines_.offset(i, lineAlign(alignment_)); }

// Runs from both OnDestroy and the destructor, and before each new raster; resetting the pointer
// and the handle makes a second call do nothing.
void Text::releaseRaster() {
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
    if (texture_.store == nullptr) return;
    // The store is asked for through the runtime: it may have gone before this text.
    if (UiSystem* ui = runtime().service<UiSystem>()) ui->textures().release(texture_);
    texture_ = {};
}

void Text::OnDestroy() { releaseRaster(); }

Vec2 Text::blockSize() const {
    if (pixelsPerUnit_ <= 0) return {};
    return Vec2{float(blockWidth_), float(blockHeight_)} / pixelsPerUnit_;
}

bool Text::rasterise(float pixelsPerUnit) {
    pixelsPerUnit_ = pixelsPerUnit;
    const int pixelSize = std::max(1, int(std::lround(float(fontSize_) * pixelsPerUnit)));
    // Zero means no wrapping. The added 0.01 keeps a width that multiplies out to 109.999 at 110
    // instead of 109. The width comes from the last layout pass, so layout has to run before this.
    const int wrapWidth =
        wrap_ && !singleLine_ ? std::max(1, int(std::floor(rectTransform().laidOutRect().width * pixelsPerUnit + 0.01f))) : 0;
    const Font* font = &usedFont();
    // A change of scale that rounds to the same pixel size keeps the old raster; without wrapping,
    // so does a change of width.
    if (!dirty_ && pixelSize == rasterPixelSize_ && wrapWidth == rasterWrapWidth_ && font == rasterFont_) return false;
    dirty_ = false;
    rasterPixelSize_ = pixelSize;
    rasterWrapWidth_ = wrapWidth;
    rasterFont_ = font;
    releaseRaster();
    ++rasterCount_;

    FontFace& face = styledFace(pixelSize);
    lines_.layout(&face, text_, wrapWidth);
    lineHeight_ = face.metrics().height;
    lineSkip_ = std::max(1, int(std::lround(float(face.metrics().lineSkip) * lineSpacing_)));
    blockWidth_ = lines_.widest();
    blockHeight_ = int(lines_.lines().size() - 1) * lineSkip_ + lineHeight_;
    // Glyphs are rasterised white; the colour is applied when drawing.
    if (blockWidth_ > 0) surface_ = lines_.draw(face, text_, lineSkip_, lineAlign(alignment_));
    return true;
}

void Text::draw(UiPainter& painter, float alpha) {
    const float scale = painter.pixelsPerUnit();
    // The surface is freed after upload, so a handle the store no longer knows can only be
    // replaced by rasterising again.
    if (!painter.textures().get(texture_) && texture_.store != nullptr) dirty_ = true;  // the renderer changed
    rasterise(scale);
    const RectTransform& r = rectTransform();
    const Rect rect = r.laidOutRect();
    const float w = float(blockWidth_) / scale, h = float(blockHeight_) / scale;
    float left = column(alignment_) == 0 ? rect.x : column(alignment_) == 1 ? rect.center().x - w * 0.5f : rect.max().x - w;
    // y grows upward, so the block hangs down from top: a height of 20 centred on y 0 starts at
    // 10.
    const float top = row(alignment_) == 0 ? rect.max().y : row(alignment_) == 1 ? rect.center().y + h * 0.5f : rect.y + h;
    const bool cut = singleLine_ && w > rect.width;
    if (cut) {
        // From the start, slid left just enough to keep the caret a caret's width inside.
        const float caret = float(caretOffset(caretIndex_)) / scale + float(rasterPixelSize_) / 8 / scale;
        // In a rectangle 100 wide with text of 150, a caret at 120 slides the text by 20 and one
        // at 30 not at all; 50 is the most. cut guarantees an upper bound above zero, as
        // std::clamp needs.
        left = rect.x - std::clamp(caret - rect.width, 0.0f, w - rect.width);
        painter.clipTo(r.laidOutToCanvas(), rect);
    }
    if (surface_) {
        SDL_Texture* texture = SDL_CreateTextureFromSurface(painter.renderer(), surface_);
        // If no texture can be made, surface_ is kept and the next draw tries again.
        if (texture) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            texture_ = painter.textures().put(texture);
            SDL_FreeSurface(surface_);
            surface_ = nullptr;
        }
    }
    const Color c = drawnColor(alpha);
    if (SDL_Texture* texture = painter.textures().get(texture_); texture && c.a > 0) {
        painter.drawPixelTexture(texture, blockWidth_, blockHeight_, r.laidOutToCanvas(), {left, top}, c);
    }
    if (caretVisible_) drawCaret(painter, {left, top}, alpha);
    if (cut) painter.clipToView();
}

int Text::caretOffset(std::size_t index) {
    if (lines_.lines().empty()) return 0;
    const auto& line = lines_.lines().front();
    const std::size_t to = std::clamp(index, line.begin, line.end);
    return lineOffset(0) + TextLines::measure(&styledFace(rasterPixelSize_), text_, line.begin, to);
}

void Text::drawCaret(UiPainter& painter, Vec2 blockTopLeft, float alpha) {
    const auto& lines = lines_.lines();
    // A caret at the exact start of a line belongs to that line: with lines starting at 0 and 6,
    // index 6 is on the second and 5 on the first.
    std::size_t i = 0;
    while (i + 1 < lines.size() && caretIndex_ >= lines[i + 1].begin) ++i;
    // Spaces a line ends with count up to the caret, so a typed space moves it.
    std::size_t limit = i + 1 < lines.size() ? lines[i + 1].begin : text_.size();
    // In ab, newline, cd the first line's limit drops from 3 to 2, so the line break isn't
    // measured.
    if (limit > lines[i].begin && text_[limit - 1] == '\n') --limit;
    const std::size_t from = lines[i].begin, to = std::clamp(caretIndex_, from, limit);
    const int x = lineOffset(i) + TextLines::measure(&styledFace(rasterPixelSize_), text_, from, to);
    const float scale = painter.pixelsPerUnit();
    const float width = std::max(2.0f, std::round(float(rasterPixelSize_) / 16)) / scale;
    // Rect wants the lower edge, so a whole line height is taken off as well: the second line with
    // skip 20 and height 18 ends 38 pixels below the top.
    const Rect caret{blockTopLeft.x + float(x) / scale, blockTopLeft.y - float(int(i) * lineSkip_ + lineHeight_) / scale, width,
                     float(lineHeight_) / scale};
    painter.fill(rectTransform().laidOutToCanvas(), caret, caretColor_.withAlpha(caretColor_.a * alpha));
}

}  // namespace engine
