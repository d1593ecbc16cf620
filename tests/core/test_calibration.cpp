/*
 * Pins down the arithmetic of calibration without a window: the factor from two clicks and a
 * length, the reading of a typed length, and the conversion of recorded rows to a new factor or
 * origin. Rows go in and come out as text and are compared as text, so rounding and number format
 * are tested along with the values. An empty optional stands for a refused calculation. Most
 * checks run through tables of cases, whose trace or message tells which one failed.
 */
#include "core/calibration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace core = motra::core;
using core::Koordinatenzeile;
using core::Point;
using Rows = std::vector<Koordinatenzeile>;

namespace {

// `p1` and `p2` are picture pixels, `laenge` the real length between them; no `expected` means
// that no factor may come back.
struct FactorCase {
    double laenge;
    Point p1, p2;
    std::optional<double> expected;
};

// The factor is length over pixel distance: (10, 10) to (13, 14) is sqrt(9 + 16) = 5 pixels, so
// 1.0 gives 0.2. A quotient that is not finite is refused, as with 0.8 / 0 for two clicks on one
// pixel, while 1e308 / 1 still counts.
TEST(Calibration, FactorFromTwoPointsAndALength) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const FactorCase cases[] = {
        {0.8, {50, 100}, {250, 100}, 0.004},      // 200 pixels across
        {1.0, {10, 10}, {13, 14}, 0.2},           // a 3-4-5 triangle
        {1.0, {13, 14}, {10, 10}, 0.2},           // order does not matter
        {1.0, {100, 500}, {400, 100}, 0.002},     // 500 pixels
        {5.0, {0, 0}, {0, 5}, 1.0},               // exactly one metre per pixel
        {-0.8, {0, 0}, {200, 0}, -0.004},         // the entry refuses this; the rule does not care
        {0.8, {7, 7}, {7, 7}, std::nullopt},      // the same pixel twice
        {0.0, {7, 7}, {7, 7}, std::nullopt},      // 0 / 0
        {inf, {0, 0}, {1, 0}, std::nullopt},
        {nan, {0, 0}, {1, 0}, std::nullopt},
        {1e308, {0, 0}, {0, 1}, 1e308},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.laenge << " (" << c.p1.x << "," << c.p1.y << ")-(" << c.p2.x << ","
                                        << c.p2.y << ")");
        const auto f = core::Eichfaktor(c.laenge, c.p1, c.p2);
        // Presence is compared first and ends the test on a mismatch, so both optionals hold a
        // value when they are dereferenced below.
        ASSERT_EQ(f.has_value(), c.expected.has_value());
        if (f) {
            EXPECT_DOUBLE_EQ(*f, *c.expected);
        }
    }
    // Far-apart corners of a large picture: the distance is computed in floating point.
    const auto wide = core::Eichfaktor(1.0, {-2147483647, 0}, {2147483647, 0});
    // The difference, 4294967294, does not fit a 32-bit int; subtracting the coordinates as ints
    // would overflow before the root is taken.
    ASSERT_TRUE(wide.has_value());
    EXPECT_DOUBLE_EQ(*wide, 1.0 / 4294967294.0);
}

// A leading number is enough: "2.5m" reads 2.5 and "1..2" reads 1. Negative and overflowing
// entries read 0 like plain garbage, so a negative length cannot come from typing; the manual
// panel relies on that to tell an abandoned entry apart.
TEST(Calibration, TypedLengthThatKeepsTheEntryOpenReadsZero) {
    const std::pair<const char*, double> cases[] = {
        {"0.8", 0.8}, {"1", 1.0},  {"2.5m", 2.5}, {" 3", 3.0}, {"0", 0.0},    {"", 0.0},   {"-", 0.0},
        {".", 0.0},   {"-1", 0.0}, {"-0.8", 0.0}, {"0.000", 0.0}, {"abc", 0.0}, {"1e999", 0.0}, {"1..2", 1.0},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(core::StreckenlaengeAusText(text), expected) << text;
}

// `alt` and `neu` are the factors before and after, `altNull` and `neuNull` the origins in picture
// pixels, with y counted downwards.
struct TableCase {
    const char* name;
    Rows rows;
    double alt, neu;
    Point altNull, neuNull;
    std::optional<Rows> expected;
};

// A row goes back to its pixel and out again, with y turned upwards. In the first case ("150",
// "88") from origin (0, 288) is pixel (150, 200); from (100, 200) at 0.01 that is (0.5, 0). Empty
// cells stay empty one by one, and "1,5" reads as 1 up to the comma, hence "2". A failure yields
// no table at all, not a partly converted one.
TEST(Calibration, Tabelleumrechnen) {
    const TableCase cases[] = {
        {"pixels to metres with a moved origin",
         {{"150", "88"}, {"", ""}, {"100", "288"}, {"0", "0"}},
         1.0, 0.01, {0, 288}, {100, 200},
         Rows{{"0.5", "0"}, {"", ""}, {"0", "2"}, {"-1", "-0.88"}}},
        {"rescale without a move", {{"0.5", "0.25"}}, 0.01, 0.02, {100, 200}, {100, 200}, Rows{{"1", "0.5"}}},
        {"a negative coordinate after the move", {{"40", "10"}}, 1.0, 1.0, {0, 288}, {50, 250},
         Rows{{"-10", "-28"}}},
        {"a negative factor mirrors", {{"10", "20"}}, 1.0, -0.5, {0, 0}, {0, 0}, Rows{{"-5", "-10"}}},
        {"five decimals, rounded half away from zero", {{"1", "2"}}, 1.0, 1.0 / 3.0, {0, 0}, {0, 0},
         Rows{{"0.33333", "0.66667"}}},
        {"texts that are not numbers read as 0", {{"abc", "1,5"}}, 1.0, 2.0, {0, 0}, {0, 0}, Rows{{"0", "2"}}},
        {"an empty x with a filled y", {{"", "5"}}, 1.0, 2.0, {0, 0}, {0, 0}, Rows{{"", "10"}}},
        {"no rows", {}, 1.0, 0.5, {0, 0}, {3, 3}, Rows{}},
        {"an old factor of 0 fails", {{"1", "1"}}, 0.0, 0.5, {0, 0}, {0, 0}, std::nullopt},
        {"a result out of range fails", {{"1", "1"}, {"1e300", "1"}}, 1e-300, 1e10, {0, 0}, {0, 0}, std::nullopt},
        {"a new factor that is not finite fails", {{"1", "1"}}, 1.0, std::numeric_limits<double>::infinity(),
         {0, 0}, {0, 0}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(core::Tabelleumrechnen(c.rows, c.alt, c.neu, c.altNull, c.neuNull), c.expected);
    }
}

// The second call must name 0.01 as the old factor, the one its input is in: 1.5 / 0.01 * 0.02 =
// 3. Passing 1.0 again would give 0.03.
TEST(Calibration, ConvertingTwiceWithTwoFactors) {
    // Measured in pixels, calibrated to 0.01 m per pixel, then recalibrated to 0.02.
    const Rows pixels{{"150", "88"}, {"", ""}, {"-20", "300"}};
    const auto once = core::Tabelleumrechnen(pixels, 1.0, 0.01, {0, 288}, {0, 288});
    ASSERT_TRUE(once);
    EXPECT_EQ(*once, (Rows{{"1.5", "0.88"}, {"", ""}, {"-0.2", "3"}}));
    const auto twice = core::Tabelleumrechnen(*once, 0.01, 0.02, {0, 288}, {0, 288});
    ASSERT_TRUE(twice);
    EXPECT_EQ(*twice, (Rows{{"3", "1.76"}, {"", ""}, {"-0.4", "6"}}));
}

struct OriginCase {
    const char* name;
    Rows rows;
    double f;
    Point alt, neu;
    std::optional<Rows> expected;
};

// The factor stays and only the origin moves. For the metres case 0.2 / 0.01 is 20 pixels above
// 288, so row 268, which lies 10 below the new origin at 258: -0.1. The last case fails although
// both origins are equal, because 1e308 / 1e-10 exceeds a double.
TEST(Calibration, Nullpunktumrechnen) {
    const OriginCase cases[] = {
        {"pixels, origin moved right and up", {{"150", "88"}, {"", ""}}, 1.0, {0, 288}, {100, 200},
         Rows{{"50", "0"}, {"", ""}}},
        {"metres", {{"0.5", "0.2"}}, 0.01, {0, 288}, {20, 258}, Rows{{"0.3", "-0.1"}}},
        {"back to where it was", {{"50", "0"}}, 1.0, {100, 200}, {0, 288}, Rows{{"150", "88"}}},
        {"a factor of 0 fails", {{"1", "1"}}, 0.0, {0, 0}, {1, 1}, std::nullopt},
        {"a result out of range fails", {{"1e308", "0"}}, 1e-10, {0, 0}, {0, 0}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(core::Nullpunktumrechnen(c.rows, c.f, c.alt, c.neu), c.expected);
    }
}

TEST(Calibration, PointerRectangles) {
    using core::Bereich;
    // A short window: down to screen row 531 below it.
    EXPECT_EQ(core::EichklickRahmen(5, 50, 320, 240), (Bereich{5, 50, 325, 531}));
    // A tall picture at Top 20 that reaches below row 531 stays whole.
    EXPECT_EQ(core::EichklickRahmen(5, 20, 720, 576), (Bereich{5, 20, 725, 596}));
    // A window placed below row 531.
    EXPECT_EQ(core::EichklickRahmen(100, 600, 320, 240), (Bereich{100, 600, 420, 840}));
    // Arguments are left, top, width and height, the result its four edges: 5 pixels in at the
    // left, right and bottom, 20 at the top, so 372 + 450 - 5 = 817 and 216 + 225 - 5 = 436.
    EXPECT_EQ(core::LaengeneingabeRahmen(372, 216, 450, 225), (Bereich{377, 236, 817, 436}));
}

// The manual panel shows the first text when moving the origin fails and the second when rescaling
// fails; the \r is part of the text compared.
TEST(Calibration, Texts) {
    EXPECT_STREQ(core::kMsgEichungFehler, "Fehler!\rBitte wiederholen Sie die Eichung.");
    EXPECT_STREQ(core::kMsgUmrechnungFehler, "Fehler!\rBitte wiederholen Sie die Eichung. (Eichfaktoralt=0?)");
}

}  // namespace
