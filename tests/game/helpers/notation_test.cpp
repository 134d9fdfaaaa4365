/*
 * Checks the short text made from a number: two decimals plus a suffix for the power of a thousand
 * once the number reaches ten to the given threshold power. Tables of cases cover the threshold,
 * numbers outside the suffix table and rounding, and a final walk tries each suffix at its
 * boundaries.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "game/helpers/helper.hpp"

namespace reeftest {
namespace {

using HelperClasses::Helper;

TEST(NotateNumber, ShortTextsAroundTheThreshold) {
    // The suffix is chosen before rounding, so 999999 becomes 1000.00K and not 1.00M. Negative
    // numbers lie below the threshold and stay unshortened, and with power 3.5 the threshold lies
    // above 1500 but not above 10000.
    const struct {
        double number;
        float notateAfter;
        const char* text;
    } cases[] = {
        {1234567, 3, "1.23M"},     {1500, 3, "1.50K"},         {999, 3, "999.00"},      {999999, 3, "1000.00K"},
        {1000, 3, "1.00K"},        {1500, 3.5f, "1500.00"},    {10000, 3.5f, "10.00K"}, {2e15, 3, "2.00aa"},
        {5e302, 3, "500.00dr"},    {12340, 0, "12.34K"},       {-5000, 3, "-5000.00"},  {0.5, -2, "0.50"},
        {12345.678, 1e9f, "12345.68"},
    };
    for (const auto& c : cases) EXPECT_EQ(Helper::NotateNumber(c.number, c.notateAfter), c.text) << c.number << ", " << c.notateAfter;
}

TEST(NotateNumber, WhereTheTableHasNoSuffix) {
    // Beyond the table the last suffix, for 1e303, keeps counting: 1.5e308 / 1e303 is 150000.
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double number;
        float notateAfter;
        const char* text;
    } cases[] = {
        {500, 2, "500.00"},  // past the threshold of 100, but below the first suffix
        {1, 0, "1.00"},
        {1e306, 3, "1000.00ds"},  // beyond the table: the last suffix
        {1.5e308, 3, "150000.00ds"},
        {inf, 3, "Infinity"},
        {-inf, 3, "-Infinity"},
        {std::nan(""), 3, "NaN"},
        {1e6, std::numeric_limits<float>::quiet_NaN(), "1.00M"},  // a NaN threshold power is 1
    };
    for (const auto& c : cases) EXPECT_EQ(Helper::NotateNumber(c.number, c.notateAfter), c.text) << c.number << ", " << c.notateAfter;
}

TEST(NotateNumber, TwoDecimalsRoundToTheNearestAndExactHalvesAwayFromZero) {
    // Eighths such as 0.125 are exact in binary and so true ties; rounding ties to even would give
    // 0.12 in the first row. 1125 is a tie only after the division by 1000.
    const struct {
        double number;
        const char* text;
    } cases[] = {
        {0.125, "0.13"},    {0.375, "0.38"},   {2.625, "2.63"},    {-0.125, "-0.13"},  {-2.875, "-2.88"},
        {1.005, "1.00"},    // the double below 1.005 is no half
        {0.124999, "0.12"}, {1125, "1.13K"},   {1124.9, "1.12K"},  {999.995, "1000.00"}, {999.994, "999.99"},
    };
    for (const auto& c : cases) EXPECT_EQ(Helper::NotateNumber(c.number, 3), c.text) << c.number;
}

TEST(NotateNumber, EverySuffixOfTheTableAtItsBoundaries) {
    const auto& prefixes = Helper::Prefixes();
    // Exponents 3 to 303 in steps of 3 make 101 entries.
    ASSERT_EQ(prefixes.size(), 101u);
    const struct {
        double exponent;
        const char* suffix;
    } named[] = {{3, "K"},    {6, "M"},    {9, "B"},    {12, "T"},   {15, "aa"},  {18, "ab"},  {90, "az"},
                 {93, "ba"},  {168, "bz"}, {171, "ca"}, {246, "cz"}, {249, "da"}, {300, "dr"}, {303, "ds"}};
    for (const auto& n : named) EXPECT_EQ(prefixes.at(n.exponent), n.suffix) << n.exponent;
    std::string previous;
    for (const auto& [exponent, suffix] : prefixes) {
        // K, M, B and T are not in alphabetical order, so up to 12 the suffix only has to be
        // non-empty. The text order starts at aa, which is still compared with the empty string
        // left by T.
        EXPECT_GT(suffix, exponent > 12 ? previous : "") << exponent;  // two letters, in order
        previous = exponent > 12 ? suffix : "";
        const int e = int(exponent);
        // Parsing the decimal text gives the double nearest to the power, whereas a computed power
        // might land just below the boundary and get the suffix before.
        const double power = std::stod("1e" + std::to_string(e));
        EXPECT_EQ(Helper::NotateNumber(power, 3), "1.00" + suffix) << e;
        EXPECT_EQ(Helper::NotateNumber(std::stod("999.99e" + std::to_string(e)), 3), "999.99" + suffix) << e;
        EXPECT_EQ(Helper::NotateNumber(std::stod("1.5e" + std::to_string(e + 2)), 3), "150.00" + suffix) << e;
    }
}

}  // namespace
}  // namespace reeftest
