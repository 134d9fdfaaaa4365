#include "engine/ui/utf8.hpp"

namespace engine::utf8 {

namespace {
bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length a lead byte announces, or 1 for a byte that cannot start a character.
std::size_t announcedLength(unsigned char lead) {
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
    if (lead >= 0xC2) return 2;
    return 1;
}
}  // namespace

std::size_t next(std::string_view text, std::size_t at) {
    if (at >= text.size()) return text.size();
    const std::size_t want = announcedLength(static_cast<unsigned char>(text[at]));
    std::size_t end = at + 1;
    while (end < text.size() && end - at < want && isContinuation(static_cast<unsigned char>(text[end]))) ++end;
    // A cut-short sequence is one malformed character: only its lead byte.
    return end - at == want ? end : at + 1;
}

std::size_t previous(std::string_view text, std::size_t at) {
    if (at == 0) return 0;
    if (at > text.size()) at = text.size();
    // Walk back over up to three continuation bytes, then check that the lead really spans to `at`.
    std::size_t start = at - 1;
    while (start > 0 && at - start < 4 && isContinuation(static_cast<unsigned char>(text[start]))) --start;
    return next(text, start) == at ? start : at - 1;
}

std::size_t length(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); i = next(text, i)) ++n;
    return n;
}

std::size_t prefixBytes(std::string_view text, std::size_t characters) {
    std::size_t i = 0;
    for (std::size_t n = 0; n < characters && i < text.size(); ++n) i = next(text, i);
    return i;
}

char32_t codePoint(std::string_view text, std::size_t at) {
    constexpr char32_t kMalformed = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return lead;
    const std::size_t length = next(text, at) - at;
    if (length == 1) return kMalformed;
    char32_t c = lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) c = (c << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3Fu);
    constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    return c < kShortest[length] ? kMalformed : c;
}

}  // namespace engine::utf8
