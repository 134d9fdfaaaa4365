/*
 * Checks that UTF-8 text is decoded one code point at a time, with malformed bytes read as U+FFFD,
 * and that next() leads from one character to the following one.
 */
#include "engine/ui/utf8.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

TEST(Utf8CodePoint, ReadsEachFormAndTakesAnythingMalformedForTheReplacementCharacter) {
    constexpr char32_t kMalformed = 0xFFFD;
    const struct {
        std::string_view text;
        char32_t expected;
    } cases[] = {
        {"A", U'A'},
        {"\u00A0", 0xA0},
        {"\u3000", 0x3000},
        {"\U0001F41F", 0x1F41F},
        {"\x80", kMalformed},              // a stray continuation byte
        {"\xC0\xA0", kMalformed},          // an overlong space, two bytes
        {"\xE0\x80\xA0", kMalformed},      // and three
        {"\xF0\x80\x80\xA0", kMalformed},  // and four
        {"\xE2\x80", kMalformed},          // cut short
        {"\xE2\x80Z", kMalformed},         // broken off by a plain character
        {"\xFF", kMalformed},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::utf8::codePoint(c.text, 0), c.expected) << c.text;
}

TEST(Utf8CodePoint, ReadsTheCharacterAtABoundaryInsideTheText) {
    const std::string_view text = "a\u00E9\u3000b";
    std::u32string read;
    // The characters take 1, 2, 3 and 1 bytes, so `at` goes 0, 1, 3, 6 and ends at 7, the size. A
    // step of the wrong length would land inside a character and spoil the result.
    for (std::size_t at = 0; at < text.size(); at = engine::utf8::next(text, at)) read += engine::utf8::codePoint(text, at);
    EXPECT_EQ(read, U"a\u00E9\u3000b");
}

}  // namespace
