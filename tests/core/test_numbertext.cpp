/*
 * Covers the way numbers travel between double and text. FormatFixed writes a fixed number of
 * decimals, Nullenweg strips the zeros that carry nothing, and ZahlText gives the result of both.
 * ReadNumber goes the other way and yields a finite value for whatever text it gets, while
 * Nurzahlen filters single typed characters. Rounding, the sign of tiny values and independence
 * from the locale are the rules most easily broken by a change.
 */
#include "core/numbertext.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <limits>
#include <random>
#include <string>

using motra::core::FormatFixed;
using motra::core::Nullenweg;
using motra::core::Nurzahlen;
using motra::core::ReadNumber;
using motra::core::ZahlText;

namespace {

struct FixedCase {
    double value;
    int decimals;
    const char* fixed;
    const char* zahl;  // after Nullenweg
};

TEST(NumberText, FormatFixedAndZahlText) {
    // The value is first taken to 18 significant digits, and that decimal text is then rounded
    // half away from zero. So 2.675, stored as 2.67499999999999982, gives 2.67, whereas 0.125 is
    // an exact tie and gives 0.13. 281474976710656.0625 has 19 digits, becomes ...656.063 in the
    // first step and is padded to .0630.
    const FixedCase cases[] = {
        {0.0625, 3, "0.063", "0.063"},  // a 5 rounds away from zero
        {-0.0625, 3, "-0.063", "-0.063"},
        {2.675, 2, "2.67", "2.67"},  // stored just below 2.675
        {0.125, 2, "0.13", "0.13"},  // an exact tie goes up, not to even
        {2.5, 0, "3", "3"},
        {-2.5, 0, "-3", "-3"},
        {0.04, 3, "0.040", "0.04"},
        {12.5, 5, "12.50000", "12.5"},
        {100.0, 3, "100.000", "100"},
        {250.0, 0, "250", "250"},
        {-3.0, 5, "-3.00000", "-3"},
        {0.0, 5, "0.00000", "0"},
        {-0.0, 5, "0.00000", "0"},         // negative zero is not a negative value
        {-0.000001, 5, "-0.00000", "-0"},  // rounds to zero, keeps its sign
        {-0.000004999, 5, "-0.00000", "-0"},
        {-0.000005, 5, "-0.00001", "-0.00001"},
        {0.0005, 3, "0.001", "0.001"},  // carry out of nothing
        {0.0004999, 3, "0.000", "0"},
        {9.9996, 3, "10.000", "10"},  // carry through every digit
        {999.9999996, 6, "1000.000000", "1000"},
        {0.952, 5, "0.95200", "0.952"},
        {238.0 * 0.004, 5, "0.95200", "0.952"},
        {1.0 / 3.0, 5, "0.33333", "0.33333"},
        {2.0 / 3.0, 5, "0.66667", "0.66667"},
        {123456.789, 1, "123456.8", "123456.8"},
        {1e-20, 3, "0.000", "0"},
        {1e20, 3, "100000000000000000000.000", "100000000000000000000"},
        {1234567890123456768.0, 0, "1234567890123456770", "1234567890123456770"},  // 18 digits
        {281474976710656.0625, 4, "281474976710656.0630", "281474976710656.063"},  // exact in 19 digits
        {7.0, -2, "7", "7"},                                                       // a negative count means none
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " @" << c.decimals);
        EXPECT_EQ(FormatFixed(c.value, c.decimals), c.fixed);
        EXPECT_EQ(ZahlText(c.value, c.decimals), c.zahl);
    }
}

TEST(NumberText, NotFiniteGivesEmpty) {
    // A value that is not finite has no digits to show, so the text is empty rather than "nan" or
    // "inf".
    EXPECT_EQ(FormatFixed(std::numeric_limits<double>::quiet_NaN(), 3), "");
    EXPECT_EQ(FormatFixed(std::numeric_limits<double>::infinity(), 3), "");
    EXPECT_EQ(FormatFixed(-std::numeric_limits<double>::infinity(), 5), "");
    EXPECT_EQ(ZahlText(std::numeric_limits<double>::quiet_NaN(), 5), "");
}

TEST(NumberText, ExtremesHaveNoExponent) {
    const std::string big = FormatFixed(std::numeric_limits<double>::max(), 2);
    // The largest double has 309 digits before the point; the point and two decimals make the
    // other 3.
    EXPECT_EQ(big.size(), 309u + 3u);
    // The digits go on ...570 81, so the 18th is rounded up from 0 to 1.
    EXPECT_EQ(big.substr(0, 18), "179769313486231571");
    EXPECT_EQ(big.find_first_not_of("0123456789."), std::string::npos);
    EXPECT_EQ(FormatFixed(std::numeric_limits<double>::denorm_min(), 5), "0.00000");
    EXPECT_EQ(FormatFixed(-std::numeric_limits<double>::denorm_min(), 5), "-0.00000");
}

// Away from ties the text must be the correctly rounded fixed text; compared here with
// the standard library's own exact formatter over many values of every size.
TEST(NumberText, MatchesExactRoundingAwayFromTies) {
    // The fixed seed makes a failure repeat on the next run.
    std::mt19937_64 rng(20240611);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> power(-8, 8);
    std::uniform_int_distribution<int> places(0, 6);
    int compared = 0;
    for (int n = 0; n < 20000; ++n) {
        const double v = mantissa(rng) * std::pow(10.0, power(rng));
        const int d = places(rng);
        const double scaled = std::fabs(v) * std::pow(10.0, d);
        const double frac = scaled - std::floor(scaled);
        // std::to_chars rounds the exact binary value, FormatFixed its 18-digit text, so the two
        // may differ close to a tie. Beyond 1e9 the fraction of scaled is too coarse to recognise
        // one.
        if (std::fabs(frac - 0.5) < 1e-6 || scaled > 1e9) {
            continue;  // near a tie (or too large to tell): the 18-digit rule decides
        }
        // The values stay within 1e8 and have at most 6 decimals, so the buffer cannot overflow
        // and res.ec needs no check.
        char buf[128];
        auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, d);
        std::string expected(buf, res.ptr);
        // A negative value that rounds to zero must keep its minus sign, as in "-0.00000".
        if (v < 0 && expected.front() != '-') {
            expected.insert(expected.begin(), '-');
        }
        ASSERT_EQ(FormatFixed(v, d), expected) << v << " @" << d;
        ++compared;
    }
    // Guards the filter above: if it skipped too much, the loop would pass while comparing little.
    EXPECT_GT(compared, 15000);
}

TEST(NumberText, Nullenweg) {
    // Zeros go only when the text has a point, so "100" stays whole while "100.000" loses its
    // decimals and then the bare point. The text need not be a valid number: "1.2.30" just loses
    // its last zero.
    const std::pair<const char*, const char*> cases[] = {
        {"0.040", "0.04"}, {"1.000", "1"},     {"12.50000", "12.5"}, {"-3.00000", "-3"},
        {"0.00000", "0"},  {"100.000", "100"}, {"250", "250"},       {"", ""},
        {"100", "100"},    {"-0.00000", "-0"}, {"0.063", "0.063"},   {"10.", "10"},
        {".500", ".5"},    {"abc0", "abc0"},   {"1.2.30", "1.2.3"},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(Nullenweg(in), out) << '"' << in << '"';
    }
}

struct ReadCase {
    const char* text;
    double value;
};

TEST(NumberText, ReadNumberIsLenient) {
    // An exponent counts only with digits behind it, so "1e+" reads as 1. A number too large for a
    // double gives 0, not infinity or the largest value.
    const ReadCase cases[] = {
        {"0.04", 0.04},
        {"-3", -3.0},
        {".5", 0.5},
        {"1e2", 100.0},
        {"", 0.0},
        {"abc", 0.0},
        {"  7", 7.0},
        {"+2", 2.0},
        {"-.5", -0.5},
        {"1.5E-1", 0.15},
        {"2e+3", 2000.0},
        {"12.5", 12.5},
        {"\t3", 3.0},
        {"100", 100.0},
        {"0.952", 0.952},
        // Text after a number is ignored: the longest number at the start counts.
        {"1,5", 1.0},
        {"1.5abc", 1.5},
        {"7 ", 7.0},
        {"1e", 1.0},
        {"1e+", 1.0},
        {"1.2.3", 1.2},
        {"3-4", 3.0},
        {"5.", 5.0},
        {"1e2e3", 100.0},
        // Nothing that starts like a number.
        {"-", 0.0},
        {"+", 0.0},
        {".", 0.0},
        {"-.", 0.0},
        {",5", 0.0},
        {"e5", 0.0},
        {"  ", 0.0},
        {"--1", 0.0},
        {"+-1", 0.0},
        {"x1", 0.0},
        // Out of a double's range: always finite.
        {"1e999", 0.0},
        {"-1e999", 0.0},
        {"1e-999", 0.0},
    };
    for (const auto& c : cases) {
        const double got = ReadNumber(c.text);
        EXPECT_TRUE(std::isfinite(got)) << '"' << c.text << '"';
        EXPECT_DOUBLE_EQ(got, c.value) << '"' << c.text << '"';
    }
}

TEST(NumberText, ReadNumberIgnoresTheLocale) {
    // A German desktop sets "," as the C locale's separator; the reading must not care.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because a later setlocale call may overwrite the string it returned.
    const std::string saved = previous ? previous : "C";
    const bool german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    EXPECT_DOUBLE_EQ(ReadNumber("0.04"), 0.04);
    EXPECT_DOUBLE_EQ(ReadNumber("1,5"), 1.0);
    EXPECT_EQ(FormatFixed(12.5, 2), "12.50");
    // The locale belongs to the whole process, so it is put back before the skip below leaves the
    // test. The checks above do not end the test when they fail, so this line is reached.
    std::setlocale(LC_NUMERIC, saved.c_str());
    if (!german) {
        GTEST_SKIP() << "no German locale installed; checked under the current one only";
    }
}

TEST(NumberText, WrittenTextReadsBack) {
    const double values[] = {0.063, -12.0, 0.4, 0.952, 238.0, -0.00001, 1234.56789};
    // Each value has at most five decimals, so writing it with five loses nothing.
    for (double v : values) {
        EXPECT_DOUBLE_EQ(ReadNumber(ZahlText(v, 5)), v) << v;
    }
    // Minus zero compares equal to zero, so the sign kept in the text does no harm when read back.
    EXPECT_DOUBLE_EQ(ReadNumber(ZahlText(-0.000001, 5)), 0.0);  // "-0"
}

TEST(NumberText, Nurzahlen) {
    for (char c = '0'; c <= '9'; ++c) {
        EXPECT_EQ(Nurzahlen(c), c);
    }
    // '\0' means the key is dropped. The comma is the one character that is changed, into the
    // point that ReadNumber expects.
    const std::pair<char, char> cases[] = {
        {'-', '-'},   {'.', '.'},  {',', '.'},   {'\b', '\b'}, {'\r', '\r'},   {'a', '\0'},
        {'Z', '\0'},  {' ', '\0'}, {'+', '\0'},  {'\t', '\0'}, {'\x1b', '\0'}, {'\x16', '\0'} /* Ctrl+V */,
        {'\n', '\0'}, {'e', '\0'}, {'\0', '\0'},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(Nurzahlen(in), out) << "code " << static_cast<int>(in);
    }
    // Every key other than the ones above is dropped.
    int passed = 0;
    // The counter is an int because a char could not count past its own largest value; the range
    // covers every char whether the type is signed or not.
    for (int code = -128; code < 128; ++code) {
        if (Nurzahlen(static_cast<char>(code)) != '\0') {
            ++passed;
        }
    }
    // Ten digits, plus minus, point, comma, backspace and return.
    EXPECT_EQ(passed, 10 + 5);
}

}  // namespace
