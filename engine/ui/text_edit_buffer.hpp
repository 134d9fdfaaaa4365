#pragma once
// The editing state of a one-line text field: UTF-8 text, a caret between characters, and a
// limit on the number of characters (0: none). Control characters, line breaks and malformed
// UTF-8 never enter.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class TextEditBuffer {
public:
    const std::string& text() const { return text_; }
    // Replaces the text (cut to the limit) and puts the caret at its end.
    void setText(std::string_view text);
    std::size_t caret() const { return caret_; }  // byte offset, on a character boundary
    int characterLimit() const { return limit_; }
    // Negative limits count as none. Cuts the text when it is longer.
    void setCharacterLimit(int limit);

    // Each returns true when the text changed.
    bool insert(std::string_view typed);
    bool backspace();
    bool deleteForward();
    void moveLeft();
    void moveRight();
    void moveHome() { caret_ = 0; }
    void moveEnd() { caret_ = text_.size(); }

private:
    // `text` without control characters, and no longer than `room` characters.
    static std::string cleaned(std::string_view text, std::size_t room);
    std::size_t room() const;

    std::string text_;
    std::size_t caret_ = 0;
    int limit_ = 0;
};

}  // namespace engine
