#pragma once
// Breaking a label's text into lines: at every newline, and, when a wrap width is given, before
// the word that would pass it (a word longer than the width breaks between characters); and
// drawing the lines so laid out into one picture.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/font_face.hpp"

struct SDL_Surface;

namespace engine {

struct TextLine {
    std::size_t begin = 0, end = 0;  // bytes of the line, trailing spaces excluded
    int width = 0;                   // pixels at the face's size and style
};

// Where each line stands in the block: at its left edge, centred, or at its right edge.
enum class LineAlign { Left, Centre, Right };

class TextLines {
public:
    // Lays out `text` with `face` (its style as set). wrapWidth <= 0: no wrapping.
    void layout(FontFace* face, std::string_view text, int wrapWidth);
    const std::vector<TextLine>& lines() const { return lines_; }
    int widest() const;
    // Pixels from the block's left edge to line `i`, in a block as wide as the widest line.
    int offset(std::size_t i, LineAlign align) const;
    // Pixel width of text[begin, end) on one line.
    static int measure(FontFace* face, std::string_view text, std::size_t begin, std::size_t end);
    // The laid-out lines of `text` drawn white on clear, their coverage as alpha (RGBA32), a
    // line every `lineSkip` pixels; null when there is nothing to draw or no memory for it.
    SDL_Surface* draw(FontFace& face, std::string_view text, int lineSkip, LineAlign align) const;

private:
    void breakParagraph(FontFace* face, std::string_view text, std::size_t begin, std::size_t end, int wrapWidth);
    std::vector<TextLine> lines_;
};

}  // namespace engine
