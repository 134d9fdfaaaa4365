/*
 * Breaks a label's text into lines and later draws those lines into one surface. Layout splits at
 * newlines and hands each paragraph to the word breaker, which appends byte ranges with their
 * pixel widths. The offsets and the picture come from that stored list, so drawing needs the same
 * text, size and style as the layout before it.
 */
#include "engine/ui/text_lines.hpp"

#include <SDL.h>

#include <algorithm>

#include "engine/ui/utf8.hpp"

namespace engine {

// A newline at the very end still opens a paragraph: "a\n" gives the ranges [0, 1) and [2, 2), so
// two lines, and an empty text gives one.
void TextLines::layout(FontFace* face, std::string_view text, int wrapWidth) {
    lines_.clear();
    std::size_t begin = 0;
    while (true) {
        const std::size_t newline = text.find('\n', begin);
        const std::size_t end = newline == std::string_view::npos ? text.size() : newline;
        breakParagraph(face, text, begin, end, wrapWidth);
        if (newline == std::string_view::npos) return;
        begin = newline + 1;
    }
}

int TextLines::widest() const {
    int w = 0;
    for (const TextLine& l : lines_) w = std::max(w, l.width);
    return w;
}

int TextLines::measure(FontFace* face, std::string_view text, std::size_t begin, std::size_t end) {
    if (end <= begin || !face) return 0;
    return face->measure(text.substr(begin, end - begin));
}

int TextLines::offset(std::size_t i, LineAlign align) const {
    // In a block 100 pixels wide, a line of 40 leaves 60 free and starts at 0, 30 or 60.
    const int free = widest() - lines_[i].width;
    return align == LineAlign::Left ? 0 : align == LineAlign::Centre ? free / 2 : free;
}

SDL_Surface* TextLines::draw(FontFace& face, std::string_view text, int lineSkip, LineAlign align) const {
    const int width = widest();
    if (width == 0 || lines_.empty()) return nullptr;
    // The last line adds its full height, not a skip: three lines, a skip of 40 and a height of 48
    // give 2 * 40 + 48 = 128.
    const int height = int(lines_.size() - 1) * lineSkip + face.metrics().height;
    // In the byte order vector art is rasterised in: a GPU driver that compiles its pixel code for
    // each texture format then compiles one less for the first frame.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    // Clear white, so that smoothing at the glyphs' edges blends towards no darker colour.
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 0));
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const TextLine& l = lines_[i];
        if (l.end > l.begin) face.draw(text.substr(l.begin, l.end - l.begin), surface, offset(i, align), int(i) * lineSkip);
    }
    return surface;
}

void TextLines::breakParagraph(FontFace* face, std::string_view text, std::size_t begin, std::size_t end, int wrapWidth) {
    std::size_t start = begin;
    while (true) {
        std::size_t fitEnd = start;
        bool anyWord = false;
        for (std::size_t cursor = start; cursor < end;) {
            std::size_t wordStart = cursor;
            while (wordStart < end && text[wordStart] == ' ') ++wordStart;
            if (wordStart == end) break;
            std::size_t wordEnd = wordStart;
            while (wordEnd < end && text[wordEnd] != ' ') ++wordEnd;
            if (wrapWidth <= 0 || measure(face, text, start, wordEnd) <= wrapWidth) {
                fitEnd = cursor = wordEnd;
                anyWord = true;
                continue;
            }
            if (!anyWord) {
                // A word wider than the line: as many characters as fit, and at least one.
                std::size_t cut = utf8::next(text, start);
                // The first character is taken without measuring, so `start` moves on even at a
                // tiny width and the outer loop ends.
                for (std::size_t n = utf8::next(text, cut); cut < wordEnd && n <= wordEnd &&
                                                           measure(face, text, start, n) <= wrapWidth;
                     n = utf8::next(text, n)) {
                    cut = n;
                }
                fitEnd = cut;
                anyWord = true;
            }
            break;
        }
        // Happens only on the first pass, for a paragraph that is empty or all spaces; later
        // passes start at a word.
        if (!anyWord) {
            lines_.push_back({start, start, 0});
            return;
        }
        lines_.push_back({start, fitEnd, measure(face, text, start, fitEnd)});
        // Spaces at a break belong to neither line: "aa bb cc" broken after "bb" stores [0, 5) and
        // goes on at 6.
        std::size_t next = fitEnd;
        while (next < end && text[next] == ' ') ++next;
        if (next >= end) return;
        start = next;
    }
}

}  // namespace engine
