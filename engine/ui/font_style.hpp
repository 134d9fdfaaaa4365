#pragma once
// Style flags of a text label; any combination, Normal being none of them. Scene files name a
// combination with the flags joined by '|' ("Bold|Underline").

#include <string>

namespace engine {

enum class FontStyle : int { Normal = 0, Bold = 1, Italic = 2, Underline = 4, Strikethrough = 8 };

constexpr FontStyle operator|(FontStyle a, FontStyle b) { return FontStyle(int(a) | int(b)); }
constexpr FontStyle operator&(FontStyle a, FontStyle b) { return FontStyle(int(a) & int(b)); }
constexpr bool hasFlag(FontStyle set, FontStyle flag) { return (int(set) & int(flag)) != 0; }
// Every combination, 0 to this value.
inline constexpr int kAllFontStyles = 15;
// "Normal", or the flags joined by '|' in the order Bold, Italic, Underline, Strikethrough.
std::string fontStyleName(FontStyle style);

}  // namespace engine
