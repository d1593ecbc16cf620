/*
 * Pins down the strict per-channel tolerance test for colours, then its prepared form, the packing
 * of colours into numbers, the reading of a colour field, a bar's end position and the adoption of
 * a new search colour. Two layouts meet here: Argb builds picture words with red in bits 16-23 for
 * Passt, while Farbwert and FarbeAus keep red in the lowest byte. Mixing them swaps red and blue.
 * The tests share no state and run in any order.
 */
#include "core/colour.h"

#include <gtest/gtest.h>

using namespace motra::core;

namespace {

// Pixel word as a picture holds it in memory (red in bits 16-23).
uint32_t Argb(Farbe f) { return 0xFF000000u | (uint32_t(f.rot) << 16) | (uint32_t(f.gruen) << 8) | uint32_t(f.blau); }

struct TestCase {
    Farbe pixel;
    Farbe ref;
    // Tolerance: each channel must differ from ref by less than t, so 209 against 200 passes at 10
    // and 210 does not.
    int t;
    bool match;
};

TEST(Colour, StrictBoundsOneTolerance) {
    const TestCase cases[] = {
        {{209, 109, 59}, {200, 100, 50}, 10, true},
        {{210, 100, 50}, {200, 100, 50}, 10, false},
        {{190, 100, 50}, {200, 100, 50}, 10, false},
        {{191, 91, 41}, {200, 100, 50}, 10, true},
        {{200, 100, 60}, {200, 100, 50}, 10, false},  // one channel out is enough
        {{39, 39, 39}, {0, 0, 0}, 40, true},
        {{40, 0, 0}, {0, 0, 0}, 40, false},
        {{0, 0, 0}, {0, 0, 0}, 0, false},  // tolerance 0 matches nothing
        {{7, 8, 9}, {7, 8, 9}, 1, true},   // tolerance 1: only the exact colour
        {{8, 8, 9}, {7, 8, 9}, 1, false},
        {{255, 255, 255}, {250, 250, 250}, 40, true},  // no clipping at 255
        {{255, 255, 255}, {255, 255, 255}, 255, true},
        {{0, 255, 0}, {0, 0, 0}, 255, false},  // 255 is not < 0 + 255
        {{0, 254, 0}, {0, 0, 0}, 255, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Farbtest(c.pixel, c.ref, c.t), c.match)
            << c.pixel.rot << "," << c.pixel.gruen << "," << c.pixel.blau << " t " << c.t;
        // The overload for packed values must split them with red lowest, so this also checks
        // Farbwert against it.
        EXPECT_EQ(Farbtest(Farbwert(c.pixel), c.ref, c.t), c.match);
        // The prepared test agrees with the plain one, also with a top byte set.
        EXPECT_EQ(Farbfenster(c.ref, c.t).Passt(Argb(c.pixel)), c.match);
        EXPECT_EQ(Farbfenster(c.ref, c.t).Passt(Argb(c.pixel) & 0x00FFFFFFu), c.match);
    }
}

TEST(Colour, PreparedTestAgreesEverywhere) {
    const Farbe refs[] = {{0, 0, 0}, {255, 255, 255}, {128, 3, 250}, {200, 100, 50}};
    for (Farbe ref : refs) {
        for (int t : {0, 1, 2, 40, 128, 255}) {
            const Farbfenster f(ref, t);
            for (int v = 0; v < 256; v += 1) {
                // One channel runs through 0 to 255 while the other two sit on the reference, so
                // for t above 0 that channel alone decides the result.
                const Farbe p1{v, ref.gruen, ref.blau}, p2{ref.rot, v, ref.blau}, p3{ref.rot, ref.gruen, v};
                for (Farbe p : {p1, p2, p3}) ASSERT_EQ(f.Passt(Argb(p)), Farbtest(p, ref, t)) << v << " t " << t;
            }
        }
    }
}

TEST(Colour, ValuesSplitRedLowest) {
    EXPECT_EQ(FarbeAus(0x00322D0Au), (Farbe{10, 45, 50}));
    EXPECT_EQ(FarbeAus(0xFF0000FFu), (Farbe{255, 0, 0}));  // the top byte is ignored
    EXPECT_EQ(Farbwert({255, 0, 0}), 255u);
    // 255 * 256 + 255 * 65536 = 16776960: green is the middle byte, blue the high one.
    EXPECT_EQ(Farbwert({0, 255, 255}), 16776960u);
    EXPECT_EQ(Farbwert({255, 255, 0}), 65535u);
    EXPECT_EQ(Farbwert({128, 128, 128}), 8421504u);
}

TEST(Colour, FieldKeys) {
    for (char32_t k = U'0'; k <= U'9'; ++k) EXPECT_TRUE(FarbfeldTasteErlaubt(k));
    EXPECT_TRUE(FarbfeldTasteErlaubt(U'\b'));
    for (char32_t k : {U'-', U'.', U',', U'\r', U'\n', U'a', U' ', U'+', U'\x1b'})
        EXPECT_FALSE(FarbfeldTasteErlaubt(k));
}

// Empty text counts as 0 and leading zeros are allowed. A number too long for an int must be
// refused, not wrapped into the range.
TEST(Colour, FieldValues) {
    struct {
        const char* text;
        bool ok;
        int value;
    } cases[] = {
        {"", true, 0},     {"0", true, 0},     {"007", true, 7},          {"255", true, 255},
        {"256", false, 0}, {"2556", false, 0}, {"99999999999", false, 0}, {"12a", false, 0},
        {"-1", false, 0},  {" 5", false, 0},   {"100", true, 100},
    };
    for (const auto& c : cases) {
        const FarbfeldErgebnis r = FarbfeldLesen(c.text);
        EXPECT_EQ(r.angenommen, c.ok) << c.text;
        // The value is compared only for accepted texts; a refused text promises nothing about
        // wert.
        if (c.ok) {
            EXPECT_EQ(r.wert, c.value) << c.text;
        }
    }
}

// The expected ends fit 30 + value / 5 in whole numbers: 4 / 5 adds nothing, 254 / 5 adds 50.
TEST(Colour, BarEnds) {
    EXPECT_EQ(BalkenEnde(0), 30);
    EXPECT_EQ(BalkenEnde(4), 30);
    EXPECT_EQ(BalkenEnde(5), 31);
    EXPECT_EQ(BalkenEnde(254), 80);
    EXPECT_EQ(BalkenEnde(255), 81);
}

TEST(Colour, AdoptionFollowsOnlyWithinTolerance) {
    const Farbe such{200, 40, 40};
    EXPECT_EQ(Farbuebernahme({210, 45, 35}, such, 40), (Farbe{210, 45, 35}));
    EXPECT_EQ(Farbuebernahme({239, 40, 40}, such, 40), (Farbe{239, 40, 40}));
    EXPECT_FALSE(Farbuebernahme({240, 40, 40}, such, 40).has_value());
    EXPECT_FALSE(Farbuebernahme({255, 255, 255}, such, 40).has_value());
    // A drift: each step within the tolerance of the colour before carries it far
    // from where it started.
    Farbe c = such;
    for (int i = 0; i < 10; ++i) {
        // The reference is the colour adopted last, not such: ten steps of 18 take red from 200 to
        // 20, though each differs by less than 40.
        const auto next = Farbuebernahme({c.rot - 18, c.gruen, c.blau}, c, 40);
        ASSERT_TRUE(next.has_value());
        c = *next;
    }
    EXPECT_EQ(c, (Farbe{20, 40, 40}));
    EXPECT_FALSE(Farbtest(c, such, 40));
}

}  // namespace
