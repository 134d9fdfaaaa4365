#pragma once
// Byte positions in UTF-8 text, stepped a whole character at a time, and the characters at them.
// Positions are byte offsets that always stand on a character boundary; a malformed byte counts as
// one character.

#include <cstddef>
#include <string_view>

namespace engine::utf8 {

// The boundary after the character at `at` (at most text.size()).
std::size_t next(std::string_view text, std::size_t at);
// The boundary before `at` (at least 0).
std::size_t previous(std::string_view text, std::size_t at);
std::size_t length(std::string_view text);
// The byte length of the first `characters` characters.
std::size_t prefixBytes(std::string_view text, std::size_t characters);
// The code point of the character at `at` (before text.size()); U+FFFD for a malformed one, an
// overlong form included: an overlong space is no space.
char32_t codePoint(std::string_view text, std::size_t at);

}  // namespace engine::utf8
