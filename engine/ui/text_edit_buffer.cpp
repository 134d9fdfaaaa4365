/*
 * Edits a UTF-8 string around a caret. Text enters through cleaned, which filters it and stops at
 * the allowed number of characters; deletions and moves step by whole characters. The limit counts
 * characters while the caret counts bytes, so the two must not be compared directly.
 */
#include "engine/ui/text_edit_buffer.hpp"

#include "engine/ui/utf8.hpp"

namespace engine {

std::string TextEditBuffer::cleaned(std::string_view text, std::size_t room) {
    std::string out;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size() && characters < room;) {
        const std::size_t next = utf8::next(text, i);
        // A one-byte step is kept only for 0x20 to 0x7E; a two-byte character such as é passes.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // Control characters and malformed bytes are dropped.
        if (!(next == i + 1 && (c < 0x20 || c >= 0x7F))) {
            out.append(text.substr(i, next - i));
            // Dropped bytes use up no room.
            ++characters;
        }
        i = next;
    }
    return out;
}

std::size_t TextEditBuffer::room() const {
    if (limit_ <= 0) return static_cast<std::size_t>(-1);
    const std::size_t used = utf8::length(text_);
    // Tested first, because the unsigned subtraction would wrap round.
    return used >= std::size_t(limit_) ? 0 : std::size_t(limit_) - used;
}

void TextEditBuffer::setText(std::string_view text) {
    // The whole limit applies, not room(), since the old text is being replaced.
    text_ = cleaned(text, limit_ > 0 ? std::size_t(limit_) : static_cast<std::size_t>(-1));
    caret_ = text_.size();
}

void TextEditBuffer::setCharacterLimit(int limit) {
    limit_ = limit > 0 ? limit : 0;
    if (limit_ > 0 && utf8::length(text_) > std::size_t(limit_)) {
        text_.resize(utf8::prefixBytes(text_, std::size_t(limit_)));
        if (caret_ > text_.size()) caret_ = text_.size();
    }
}

bool TextEditBuffer::insert(std::string_view typed) {
    // With a limit of 5 and 3 characters present, typing "abcd" inserts "ab".
    const std::string piece = cleaned(typed, room());
    if (piece.empty()) return false;
    text_.insert(caret_, piece);
    caret_ += piece.size();
    return true;
}

bool TextEditBuffer::backspace() {
    if (caret_ == 0) return false;
    const std::size_t from = utf8::previous(text_, caret_);
    text_.erase(from, caret_ - from);
    caret_ = from;
    return true;
}

bool TextEditBuffer::deleteForward() {
    if (caret_ >= text_.size()) return false;
    text_.erase(caret_, utf8::next(text_, caret_) - caret_);
    return true;
}

void TextEditBuffer::moveLeft() { caret_ = utf8::previous(text_, caret_); }
void TextEditBuffer::moveRight() { caret_ = utf8::next(text_, caret_); }

}  // namespace engine
