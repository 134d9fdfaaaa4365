// Helper's short number texts: the suffix table and NotateNumber.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

#include "game/helpers/helper.hpp"
#include "game/helpers/math_helper.hpp"
#include "engine/core/portable.hpp"

namespace HelperClasses {

namespace {

constexpr double kLastExponent = 303;

std::map<double, std::string> buildPrefixes() {
    std::map<double, std::string> prefixes{{3, "K"}, {6, "M"}, {9, "B"}, {12, "T"}};
    for (int e = 15; e <= int(kLastExponent); e += 3) {
        const int j = (e - 15) / 3;
        prefixes.emplace(e, std::string{char('a' + j / 26), char('a' + j % 26)});
    }
    return prefixes;
}

// Fixed point with two decimals and '.', whatever the locale. Exact halves (x.125, x.375, x.625,
// x.875: the only two-decimal ties a double can hold) go away from zero; everything else rounds to
// the nearest.
std::string fixedTwo(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (std::fmod(std::fabs(value * 8), 2) == 1) value = std::nextafter(value, value * 2);
    char text[400];  // the longest finite double with two decimals fits
    const auto end = engine::toChars(std::begin(text), std::end(text), value, std::chars_format::fixed, 2).ptr;
    return std::string(text, end);
}

}  // namespace

const std::map<double, std::string>& Helper::Prefixes() {
    static const std::map<double, std::string> prefixes = buildPrefixes();
    return prefixes;
}

std::string Helper::NotateNumber(double number, float notateAfter) {
    if (!(number >= MathHelper::Pow(10, double(notateAfter))) || std::isinf(number)) return fixedTwo(number);
    const double e = std::floor(std::floor(std::log10(number)) / 3) * 3;
    if (e < 3) return fixedTwo(number);
    const double exponent = std::min(e, kLastExponent);
    return fixedTwo(number / std::pow(10.0, exponent)) + Prefixes().at(exponent);
}

}  // namespace HelperClasses
