#pragma once
// Breaking a label's text into lines: at every newline, and, when a wrap width is given, before
// the word that would pass it (a word longer than the width breaks between characters).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

struct TextLine {
    std::size_t begin = 0, end = 0;  // bytes of the line, trailing spaces excluded
    int width = 0;                   // pixels at the face's size and style
};

class TextLines {
public:
    // Lays out `text` with `face` (its style flags as set). wrapWidth <= 0: no wrapping.
    void layout(TTF_Font* face, std::string_view text, int wrapWidth);
    const std::vector<TextLine>& lines() const { return lines_; }
    int widest() const;
    // Pixel width of text[begin, end) on one line.
    int measure(TTF_Font* face, std::string_view text, std::size_t begin, std::size_t end);

private:
    void breakParagraph(TTF_Font* face, std::string_view text, std::size_t begin, std::size_t end, int wrapWidth);
    std::vector<TextLine> lines_;
    std::string scratch_;  // the measured piece, NUL-terminated for SDL_ttf
};

}  // namespace engine
