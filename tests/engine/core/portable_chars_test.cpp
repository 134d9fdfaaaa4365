// The page's stand-ins for floating-point from_chars / to_chars, held to the desktop's standard
// library byte for byte: a table of the awkward cases, then sweeps over many values.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/core/portable.hpp"

namespace {

// Holds engine::emulated::toChars and fromChars against the standard library's own conversions,
// which serve as the reference. Helper templates convert one value or text both ways and assert
// that the results agree; the tests feed them hand-picked tables first and then values from
// generators with fixed seeds, so a failing value comes up again on the next run. Numbers that
// were read are compared through Bits, the unsigned integer of the same size, because == would
// take -0.0 for 0.0.
template <class T>
using Bits = std::conditional_t<sizeof(T) == 8, std::uint64_t, std::uint32_t>;

template <class T>
std::string standardShortest(T value) {
    // The shortest form of a double needs at most 24 characters, as in -1.7976931348623157e+308,
    // so the reference cannot run out of room.
    char text[512];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

template <class T>
std::string emulatedShortest(T value) {
    char text[512];
    const auto result = engine::emulated::toChars(text, text + sizeof text, value);
    EXPECT_EQ(result.ec, std::errc{});
    return std::string(text, result.ptr);
}

template <class T>
void expectSameShortest(T value) {
    // ASSERT_EQ leaves only this helper, so the caller's loop goes on to its next value. The bits
    // are printed because they identify the value exactly even when its text is wrong.
    ASSERT_EQ(emulatedShortest(value), standardShortest(value)) << "bits " << std::hex << std::bit_cast<Bits<T>>(value);
}

template <class T>
void expectSameReading(const std::string& text) {
    // Both start from the same odd value because from_chars leaves its target alone on failure. An
    // emulation that wrote 0 for "." would then differ from the untouched -7.25.
    T standard = T(-7.25), emulated = T(-7.25);
    const auto s = std::from_chars(text.data(), text.data() + text.size(), standard);
    const auto e = engine::emulated::fromChars(text.data(), text.data() + text.size(), emulated);
    // How much was consumed matters as much as the value: "12px" must stop at offset 2, and a text
    // with no number at offset 0.
    ASSERT_EQ(e.ptr - text.data(), s.ptr - text.data()) << '"' << text << '"';
    ASSERT_EQ(e.ec, s.ec) << '"' << text << '"';
    if (std::isnan(standard)) {
        ASSERT_TRUE(std::isnan(emulated)) << text;
    } else {
        ASSERT_EQ(std::bit_cast<Bits<T>>(emulated), std::bit_cast<Bits<T>>(standard)) << '"' << text << '"';
    }
}

// 9007199254740992 is 2^53, from where doubles lie 2 apart, so the literal ending in 993 rounds to
// the same value. 2.2250738585072014e-308 is the smallest normal double and the entry after it the
// largest subnormal.
const std::vector<double> kAwkwardDoubles = {
    0.0, -0.0, 1.0, -1.0, 0.1, 0.2, 0.3, 1.0 / 3, 2.0 / 3, 100.0, 1e7, 1e15, 1e16, 1e17, 1e21, 1e22, 1e23,
    123456.0, 1234567.0, 12345678.0, 1e-5, 1e-4, 1.5e-4, 0.001, 123e-7, 9007199254740992.0, 9007199254740993.0,
    18014398509481984.0, 12300000000000001048576.0, 5e-324, 2.2250738585072014e-308, 2.2250738585072009e-308,
    1.7976931348623157e308, 4.9406564584124654e-324, 0.5, 0.25, 1024.0, 65536.0, 1e100, 1.5e-100, 299792458.0,
    std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
    std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::quiet_NaN(),
    std::ldexp(1.0, 60), std::ldexp(1.0, -60), std::ldexp(1.0, 1000), std::ldexp(1.0, -1070), 0.016666666666666666};

const std::vector<float> kAwkwardFloats = {
    0.0f, -0.0f, 1.0f, 0.1f, 0.2f, 1.0f / 3, 16777216.0f, 16777217.0f, 33554432.0f, 1e10f, 3.4028235e38f,
    1.17549435e-38f, 1.4e-45f, 1e-10f, 2.5f, 1e7f, 1e8f, 123456.7f, 0.016666668f, 9.81f,
    std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN(), std::ldexp(1.0f, 100),
    std::ldexp(1.0f, -130)};

TEST(PortableChars, ShortestTextOfAwkwardValuesIsTheStandardOne) {
    for (const double v : kAwkwardDoubles) expectSameShortest(v);
    for (const float v : kAwkwardFloats) expectSameShortest(v);
}

// Every double is drawn from its bits, so all exponents and the powers of two (lopsided rounding
// intervals) come up; the floats sweep whole ranges of neighbours too.
TEST(PortableChars, ShortestTextOfManyValuesIsTheStandardOne) {
    std::mt19937_64 bits(7);
    for (int i = 0; i < 100000; ++i) {
        const double v = std::bit_cast<double>(bits());
        expectSameShortest(v);
        expectSameShortest(float(v));
        // A random double seldom has an exponent that fits a float, so narrowing it mostly gives
        // infinity or zero. Floats made from their own bits cover the whole float range.
        expectSameShortest(std::bit_cast<float>(std::uint32_t(bits())));
    }
    // The exponents run from the smallest subnormal to the largest finite power. At 1.0 the next
    // double down is 2^-53 away and the next one up 2^-52, so both neighbours are tried as well.
    for (int exponent = -1074; exponent <= 1023; ++exponent) {
        const double power = std::ldexp(1.0, exponent);
        expectSameShortest(power);
        expectSameShortest(std::nextafter(power, 0.0));
        expectSameShortest(std::nextafter(power, INFINITY));
    }
    // 0x3f800000 is the bit pattern of 1.0f, and adding one to the bits gives the next float, so
    // this walks 100000 adjacent floats up to about 1.012.
    for (std::uint32_t b = 0x3f800000u; b < 0x3f800000u + 100000; ++b) expectSameShortest(std::bit_cast<float>(b));
    for (int n = 0; n < 100000; ++n) expectSameShortest(double(n) / 100);
}

TEST(PortableChars, FixedAndScientificDigitsAreTheStandardOnes) {
    std::mt19937_64 bits(11);
    std::vector<double> values = kAwkwardDoubles;
    for (int i = 0; i < 20000; ++i) values.push_back(std::bit_cast<double>(bits()));
    // Eighths are exact in binary and bring up true ties: 0.125 at precision 2 lies midway between
    // 0.12 and 0.13, and both sides must settle it the same way.
    for (int i = 0; i < 20000; ++i) values.push_back(double(std::int64_t(bits() % 2000001) - 1000000) / 8);
    for (const double v : values) {
        for (const auto format : {std::chars_format::fixed, std::chars_format::scientific}) {
            for (const int precision : {0, 1, 2, 6, 17}) {
                // The longest text is the largest double in fixed form: 309 digits, a sign, a
                // point and 17 decimals, which fits easily.
                char a[2048], b[2048];
                const auto s = std::to_chars(a, a + sizeof a, v, format, precision);
                const auto e = engine::emulated::toChars(b, b + sizeof b, v, format, precision);
                ASSERT_EQ(e.ec, s.ec);
                ASSERT_EQ(std::string(b, e.ptr), std::string(a, s.ptr)) << v << " precision " << precision;
            }
        }
    }
}

TEST(PortableChars, ARoomTooSmallIsRefusedAsTheStandardRefusesIt) {
    for (std::size_t room = 0; room <= 8; ++room) {
        char a[8], b[8];
        // "-123.25" takes 7 characters, so rooms 0 to 6 are refused and 7 and 8 succeed. The fixed
        // "1.50" below needs 4.
        const auto s = std::to_chars(a, a + room, -123.25);
        const auto e = engine::emulated::toChars(b, b + room, -123.25);
        ASSERT_EQ(e.ec, s.ec) << room;
        ASSERT_EQ(e.ptr - b, s.ptr - a) << room;
        // After a refusal the buffer's contents are unspecified, so only the error and the end
        // pointer are compared then.
        if (s.ec == std::errc{}) {
            EXPECT_EQ(std::string(b, e.ptr), std::string(a, s.ptr));
        }
        const auto sf = std::to_chars(a, a + room, 1.5, std::chars_format::fixed, 2);
        const auto ef = engine::emulated::toChars(b, b + room, 1.5, std::chars_format::fixed, 2);
        ASSERT_EQ(ef.ec, sf.ec) << room;
        ASSERT_EQ(ef.ptr - b, sf.ptr - a) << room;
        if (sf.ec == std::errc{}) {
            EXPECT_EQ(std::string(b, ef.ptr), std::string(a, sf.ptr));
        }
    }
}

TEST(PortableChars, ReadingIsTheStandardOnes) {
    const std::vector<std::string> table = {
        "0", "-0", "1", "1.5", ".5", "5.", ".", "-", "+1", " 1", "1e5", "1e", "1e+", "1e-5", "1E5", "1.5e3x", "12px",
        "0x1p3", "inf", "-inf", "INF", "Infinity", "infinit", "nan", "NaN", "nan(123)", "nan(", "nan()x", "1e400",
        "-1e400", "1e-400", "4.9e-324", "2.4e-324", "1e-320", "3.4028235e38", "3.5e38", "1e-46", "1e-40",
        "0.000000000000000000000000000000000000000000000000001", "00012.50", "1,5", "e5", "-.e5",
        "1.7976931348623157e308", "1.7976931348623159e308", "2.2250738585072011e-308",
        std::string(300, '9'), "0." + std::string(400, '0') + "1", "123456789012345678901234567890"};
    for (const std::string& text : table) {
        expectSameReading<double>(text);
        // The same text can fit one type and not the other: "3.5e38" is an ordinary double but
        // beyond the largest float.
        expectSameReading<float>(text);
    }
    std::mt19937_64 bits(3);
    for (int i = 0; i < 50000; ++i) {
        const std::string text = standardShortest(std::bit_cast<double>(bits()));
        expectSameReading<double>(text);
        // Digits chosen for a double must be rounded to float once, straight from the text. Going
        // through a double first would round twice and can miss by the last bit.
        expectSameReading<float>(text);
    }
}

}  // namespace
