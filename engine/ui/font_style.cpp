/*
 * Names a style by testing its four flag bits from the lowest up, so 5 (1 + 4) becomes
 * "Bold|Underline" and 0 becomes "Normal".
 */
#include "engine/ui/font_style.hpp"

namespace engine {

std::string fontStyleName(FontStyle style) {
    static constexpr const char* names[] = {"Bold", "Italic", "Underline", "Strikethrough"};
    std::string out;
    for (int bit = 0; bit < 4; ++bit) {
        if (!(int(style) & (1 << bit))) continue;
        if (!out.empty()) out += '|';
        out += names[bit];
    }
    return out.empty() ? "Normal" : out;
}

}  // namespace engine
