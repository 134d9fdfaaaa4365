#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <string_view>

#include "engine/core/portable.hpp"

namespace engine::emulated {

namespace {

bool startsWithNoCase(const char* first, const char* last, std::string_view word) {
    if (last - first < std::ptrdiff_t(word.size())) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char c = first[i];
        if ((c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c) != word[i]) return false;
    }
    return true;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads what from_chars's general format takes: an optional minus, then "inf", "infinity", "nan",
// "nan(chars)", or digits with an optional point and exponent. No plus, no spaces, no hex.
template <class T>
std::from_chars_result parse(const char* first, const char* last, T& value) {
    const char* p = first;
    const bool negative = p < last && *p == '-';
    if (negative) ++p;
    if (startsWithNoCase(p, last, "inf")) {
        p += startsWithNoCase(p, last, "infinity") ? 8 : 3;
        value = negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
        return {p, std::errc{}};
    }
    if (startsWithNoCase(p, last, "nan")) {
        p += 3;
        if (p < last && *p == '(') {
            const char* q = p + 1;
            while (q < last && (isDigit(*q) || *q == '_' || (*q >= 'a' && *q <= 'z') || (*q >= 'A' && *q <= 'Z'))) ++q;
            if (q < last && *q == ')') p = q + 1;
        }
        value = negative ? -std::numeric_limits<T>::quiet_NaN() : std::numeric_limits<T>::quiet_NaN();
        return {p, std::errc{}};
    }
    const char* digits = p;
    bool nonZero = false;
    int count = 0;
    for (; p < last && isDigit(*p); ++p, ++count) nonZero |= *p != '0';
    if (p < last && *p == '.') {
        for (++p; p < last && isDigit(*p); ++p, ++count) nonZero |= *p != '0';
    }
    if (count == 0) return {first, std::errc::invalid_argument};
    if (p < last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q < last && (*q == '+' || *q == '-')) ++q;
        if (q < last && isDigit(*q)) {
            while (q < last && isDigit(*q)) ++q;
            p = q;
        }
    }
    // strtod wants a terminated string: the text is copied, on the heap only when it is long.
    const std::size_t length = std::size_t(p - digits);
    char small[128];
    std::unique_ptr<char[]> large;
    char* text = small;
    if (length + 1 > sizeof small) {
        large = std::make_unique<char[]>(length + 1);
        text = large.get();
    }
    std::memcpy(text, digits, length);
    text[length] = '\0';
    T result;
    if constexpr (std::is_same_v<T, float>) {
        result = std::strtof(text, nullptr);
    } else {
        result = std::strtod(text, nullptr);
    }
    // Too large becomes infinite and too small becomes zero: both leave the value as it was.
    if (std::isinf(result) || (result == 0 && nonZero)) return {p, std::errc::result_out_of_range};
    value = negative ? -result : result;
    return {p, std::errc{}};
}

std::to_chars_result copyOut(char* first, char* last, const char* text, std::size_t length) {
    if (std::size_t(last - first) < length) return {last, std::errc::value_too_large};
    std::memcpy(first, text, length);
    return {first + length, std::errc{}};
}

template <class T>
bool readsBack(std::uint64_t mantissa, int exponent, T value) {
    char text[48];
    std::snprintf(text, sizeof text, "%llue%d", static_cast<unsigned long long>(mantissa), exponent);
    if constexpr (std::is_same_v<T, float>) {
        return std::strtof(text, nullptr) == value;
    } else {
        return std::strtod(text, nullptr) == value;
    }
}

// The shortest decimal significand (digits, and the exponent of its first digit) that reads back as
// the positive finite `value`, the nearest one where several of that length do. The correctly
// rounded n digits may fall just outside the value's rounding interval where it is lopsided (at a
// power of two) while their neighbour lies inside, so the neighbours are tried too.
template <class T>
void shortestDigits(T value, std::uint64_t& digits, int& count, int& exponent) {
    constexpr int kMaxDigits = std::numeric_limits<T>::max_digits10;
    for (int n = 1; n <= kMaxDigits; ++n) {
        char text[48];
        std::snprintf(text, sizeof text, "%.*e", n - 1, double(value));
        std::uint64_t m = 0;
        const char* p = text;
        for (; *p != 'e'; ++p) {
            if (isDigit(*p)) m = m * 10 + std::uint64_t(*p - '0');
        }
        const int e = std::atoi(p + 1);  // of the first digit
        const int scale = e - (n - 1);
        const std::uint64_t candidates[] = {m, m + 1, m - 1};
        for (const std::uint64_t c : candidates) {
            if (c == 0 || !readsBack(c, scale, value)) continue;
            // A neighbour that gained or lost a digit is another length: counted as it is.
            int length = 0;
            for (std::uint64_t r = c; r > 0; r /= 10) ++length;
            std::uint64_t trimmed = c;
            int first = scale + length - 1;
            while (trimmed % 10 == 0) {
                trimmed /= 10;
                --length;
            }
            if (length > n) continue;
            digits = trimmed;
            count = length;
            exponent = first;
            return;
        }
    }
    // Never reached for a finite value: max_digits10 digits always read back.
    digits = 0;
    count = 1;
    exponent = 0;
}

template <class T>
std::to_chars_result shortest(char* first, char* last, T value) {
    if (std::isnan(value)) return copyOut(first, last, std::signbit(value) ? "-nan" : "nan", std::signbit(value) ? 4 : 3);
    if (std::isinf(value)) return copyOut(first, last, value < 0 ? "-inf" : "inf", value < 0 ? 4 : 3);
    char text[400];
    std::size_t at = 0;
    if (std::signbit(value)) text[at++] = '-';
    if (value == 0) {
        text[at++] = '0';
        return copyOut(first, last, text, at);
    }
    std::uint64_t digits = 0;
    int n = 0, e = 0;
    shortestDigits(std::fabs(value), digits, n, e);
    char d[24];
    std::snprintf(d, sizeof d, "%llu", static_cast<unsigned long long>(digits));

    const int scientificLength = n + (n > 1 ? 1 : 0) + 2 + (std::abs(e) >= 100 ? 3 : 2);
    const int fixedLength = e >= 0 ? (n - 1 > e ? n + 1 : e + 1) : n + 1 - e;
    if (fixedLength <= scientificLength) {
        if (e > n - 1) {
            // A whole number: printed exactly, as printf does, which may take more of the binary
            // value's digits than the shortest form had.
            at += std::size_t(std::snprintf(text + at, sizeof text - at, "%.0f", double(std::fabs(value))));
        } else if (e >= 0) {
            std::memcpy(text + at, d, std::size_t(e + 1));
            at += std::size_t(e + 1);
            if (n - 1 > e) {
                text[at++] = '.';
                std::memcpy(text + at, d + e + 1, std::size_t(n - e - 1));
                at += std::size_t(n - e - 1);
            }
        } else {
            text[at++] = '0';
            text[at++] = '.';
            for (int i = 0; i < -e - 1; ++i) text[at++] = '0';
            std::memcpy(text + at, d, std::size_t(n));
            at += std::size_t(n);
        }
    } else {
        text[at++] = d[0];
        if (n > 1) {
            text[at++] = '.';
            std::memcpy(text + at, d + 1, std::size_t(n - 1));
            at += std::size_t(n - 1);
        }
        at += std::size_t(std::snprintf(text + at, sizeof text - at, "e%c%02d", e < 0 ? '-' : '+', std::abs(e)));
    }
    return copyOut(first, last, text, at);
}

}  // namespace

std::from_chars_result fromChars(const char* first, const char* last, double& value) { return parse(first, last, value); }
std::from_chars_result fromChars(const char* first, const char* last, float& value) { return parse(first, last, value); }
std::to_chars_result toChars(char* first, char* last, double value) { return shortest(first, last, value); }
std::to_chars_result toChars(char* first, char* last, float value) { return shortest(first, last, value); }

std::to_chars_result toChars(char* first, char* last, double value, std::chars_format format, int precision) {
    if (format != std::chars_format::fixed && format != std::chars_format::scientific) {
        return {last, std::errc::invalid_argument};
    }
    const char* pattern = format == std::chars_format::fixed ? "%.*f" : "%.*e";
    const int length = std::snprintf(nullptr, 0, pattern, precision, value);
    if (length < 0 || last - first < length) return {last, std::errc::value_too_large};
    // snprintf writes a terminating zero that the range need not have room for.
    if (last - first > length) {
        std::snprintf(first, std::size_t(length + 1), pattern, precision, value);
        return {first + length, std::errc{}};
    }
    auto text = std::make_unique<char[]>(std::size_t(length + 1));
    std::snprintf(text.get(), std::size_t(length + 1), pattern, precision, value);
    return copyOut(first, last, text.get(), std::size_t(length));
}

}  // namespace engine::emulated
