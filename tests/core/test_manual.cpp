#include "core/manual.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace core = motra::core;
using core::Point;
using core::Rechteck;

namespace {

TEST(Manual, FilmKeepsItsAspectRatioCentred) {
    struct Case {
        int cw, ch, fw, fh;
        Rechteck expected;
    };
    const Case cases[] = {
        {1280, 1024, 320, 240, {0, 32, 1280, 960}},    // wider than tall: black bands above and below
        {1280, 1024, 360, 288, {0, 0, 1280, 1024}},    // 5:4 on 5:4 fills the screen
        {1920, 1080, 720, 576, {285, 0, 1350, 1080}},  // 5:4 on 16:9: bands left and right
        {1024, 768, 320, 240, {0, 0, 1024, 768}},
        {1000, 1000, 3, 2, {0, 166, 1000, 667}},       // height rounded to the nearest pixel
        {800, 600, 0, 0, {0, 0, 800, 600}},            // no film size: the whole client area
        {0, 600, 320, 240, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(core::Einpassen(c.cw, c.ch, c.fw, c.fh), c.expected) << c.cw << "x" << c.ch << " " << c.fw << "x" << c.fh;
    }
}

TEST(Manual, ClicksOnTheBorderHitNoPixel) {
    const Rechteck bild{0, 32, 1280, 960};
    struct Case {
        int X, Y;
        bool hit;
        int x, y;
    };
    const Case cases[] = {
        {0, 32, true, 0, 0},      {1279, 991, true, 1279, 959}, {640, 31, false, 0, 0},
        {640, 992, false, 0, 0},  {-1, 100, false, 0, 0},       {1280, 100, false, 0, 0},
        {100, 532, true, 100, 500},
    };
    for (const Case& c : cases) {
        const auto p = core::Bildpunkt(bild, c.X, c.Y);
        ASSERT_EQ(p.has_value(), c.hit) << c.X << "," << c.Y;
        if (p) {
            EXPECT_EQ(p->x, c.x);
            EXPECT_EQ(p->y, c.y);
        }
    }
}

TEST(Manual, RowOfAClick) {
    struct Case {
        int p, start, rate, X, Y;
        double f;
        Point origin;
        const char *t, *x, *y;
    };
    const Case cases[] = {
        // frame 13 of a range from 10 at 25 frames/s: three decimals kept
        {13, 10, 25, 100, 567, 1.0, {0, 768}, "0.120", "100.00000", "200.00000"},
        // the bottom row is y = 0, the top row y = height - 1, the leftmost column x = 0
        {10, 10, 25, 0, 767, 1.0, {0, 768}, "0.000", "0.00000", "0.00000"},
        {10, 10, 25, 5, 0, 1.0, {0, 768}, "0.000", "5.00000", "767.00000"},
        // on the origin itself: x = 0, y = -1 (times the factor)
        {11, 10, 25, 300, 400, 0.002, {300, 400}, "0.040", "0.00000", "-0.00200"},
        {12, 10, 0, 300, 200, 0.002, {0, 701}, "2.000", "0.60000", "1.00000"},  // rate 0 reads as 1
    };
    for (const Case& c : cases) {
        const core::RowTexts r = core::ManuelleZeile(c.p, c.start, c.rate, c.X, c.Y, c.f, c.origin);
        EXPECT_EQ(r.t, c.t) << c.p;
        EXPECT_EQ(r.x, c.x) << c.p;
        EXPECT_EQ(r.y, c.y) << c.p;
    }
}

TEST(Manual, PointerCoordinates) {
    struct Case {
        int X, Y;
        double f;
        Point origin;
        const char *x, *y;
    };
    const Case cases[] = {
        {100, 567, 1.0, {0, 768}, "x: 100 Pixel", "y: 200 Pixel"},
        {250, 0, 0.004, {0, 501}, "x: 1 m", "y: 2 m"},
        {0, 768, 1.0, {10, 768}, "x: -10 Pixel", "y: -1 Pixel"},
        {3, 2, 1.0000001, {0, 4}, "x: 3 m", "y: 1 m"},
    };
    for (const Case& c : cases) {
        const core::Zeigertexte z = core::Zeigerkoordinaten(c.X, c.Y, c.f, c.origin);
        EXPECT_EQ(z.x, c.x);
        EXPECT_EQ(z.y, c.y);
    }
}

TEST(Manual, StepsStayInTheRangeAndTheFilm) {
    struct Case {
        int p, start, end, length;
        std::optional<int> vor, zurueck;
    };
    const Case cases[] = {
        {5, 2, 9, 20, 6, 4},
        {9, 2, 9, 20, std::nullopt, 8},       // at the end frame
        {2, 2, 9, 20, 3, std::nullopt},       // at the start frame
        {20, 0, 25, 20, std::nullopt, 19},    // an end frame past the film: never past its end
        {0, 0, 20, 20, 1, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(core::BildVor(c.p, c.end, c.length), c.vor) << c.p;
        EXPECT_EQ(core::BildZurueck(c.p, c.start), c.zurueck) << c.p;
    }
}

TEST(Manual, SkippedFrames) {
    EXPECT_FALSE(core::BildUebersprungen({"1", "2", "3"}));
    EXPECT_TRUE(core::BildUebersprungen({"1", "", "3"}));
    EXPECT_TRUE(core::BildUebersprungen({"", "", "3"}));
    EXPECT_FALSE(core::BildUebersprungen({}));
}

}  // namespace
