#include "core/search.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

using namespace motra::core;

namespace {

constexpr uint32_t kGrau = 0xFF808080u;
constexpr uint32_t kRot = 0xFFC81E1Eu;  // (200, 30, 30)
const Farbe kRotFarbe{200, 30, 30};

// A picture of w x h grey pixels with red at the given points.
struct Bild {
    int w, h;
    std::vector<uint32_t> px;
    Bild(int w_, int h_) : w(w_), h(h_), px(size_t(w_) * h_, kGrau) {}
    void Set(int x, int y, uint32_t c = kRot) { px[size_t(y) * w + x] = c; }
    Bildansicht Ansicht() const { return {px.data(), w, w, h}; }
};

using Punkte = std::set<std::pair<int, int>>;

TEST(FullSearch, BoundingBoxAndMiddle) {
    struct {
        std::vector<std::pair<int, int>> red;
        Begrenzung box;
        Point middle;
    } cases[] = {
        {{{10, 20}}, {10, 10, 20, 20, true}, {10, 20}},
        {{{10, 20}, {13, 25}}, {10, 13, 20, 25, true}, {11, 22}},
        {{{0, 0}, {99, 79}}, {0, 99, 0, 79, true}, {49, 39}},  // the area's corners are searched
        {{}, {100, 0, 80, 0, false}, {50, 40}},                // nothing: the picture's middle
    };
    for (const auto& c : cases) {
        Bild b(100, 80);
        for (auto [x, y] : c.red) b.Set(x, y);
        Punkte hits;
        const Begrenzung box =
            Vollsuche(b.Ansicht(), {0, 0, 100, 80}, Farbfenster(kRotFarbe, 10), 100, 80, [&](int x, int y) {
                hits.insert({x, y});
            });
        EXPECT_EQ(box.minX, c.box.minX);
        EXPECT_EQ(box.maxX, c.box.maxX);
        EXPECT_EQ(box.minY, c.box.minY);
        EXPECT_EQ(box.maxY, c.box.maxY);
        EXPECT_EQ(box.gefunden, c.box.gefunden);
        EXPECT_EQ(box.Mitte().x, c.middle.x);
        EXPECT_EQ(box.Mitte().y, c.middle.y);
        EXPECT_EQ(hits, Punkte(c.red.begin(), c.red.end()));
    }
}

TEST(FullSearch, RightAndBottomEdgesAreExcluded) {
    Bild b(120, 120);
    b.Set(100, 5);
    b.Set(5, 100);
    b.Set(99, 99);
    const Begrenzung box = Vollsuche(b.Ansicht(), {0, 0, 100, 100}, Farbfenster(kRotFarbe, 10), 120, 120);
    EXPECT_EQ(box.minX, 99);
    EXPECT_EQ(box.maxX, 99);
    EXPECT_EQ(box.minY, 99);
    EXPECT_EQ(box.maxY, 99);
    // A match on the left and top edges of an inner area counts.
    Bild c(120, 120);
    c.Set(30, 40);
    const Begrenzung inner = Vollsuche(c.Ansicht(), {30, 40, 31, 41}, Farbfenster(kRotFarbe, 10), 120, 120);
    EXPECT_TRUE(inner.gefunden);
    EXPECT_EQ(inner.Mitte().x, 30);
    EXPECT_EQ(inner.Mitte().y, 40);
    // Empty areas read nothing.
    for (Bereich leer : {Bereich{30, 40, 30, 50}, Bereich{30, 40, 40, 40}, Bereich{50, 40, 30, 50}}) {
        int reads = 0;
        EXPECT_FALSE(
            Vollsuche(c.Ansicht(), leer, Farbfenster(kRotFarbe, 255), 120, 120, [&](int, int) { ++reads; }).gefunden);
        EXPECT_EQ(reads, 0);
    }
}

TEST(FullSearch, OutsideThePictureReadsWhite) {
    Bild b(50, 40);
    // An area reaching past the picture: the outside is white, which matches a white
    // reference and nothing else.
    const Bereich weit{-2, -1, 52, 40};
    EXPECT_FALSE(Vollsuche(b.Ansicht(), weit, Farbfenster(kRotFarbe, 40), 50, 40).gefunden);
    const Begrenzung w = Vollsuche(b.Ansicht(), weit, Farbfenster({250, 250, 250}, 10), 50, 40);
    EXPECT_TRUE(w.gefunden);
    EXPECT_EQ(w.minX, -2);
    EXPECT_EQ(w.maxX, 51);
    EXPECT_EQ(w.minY, -1);
    EXPECT_EQ(w.maxY, 39);
    // Grey picture under a grey reference: matches inside only.
    const Begrenzung g = Vollsuche(b.Ansicht(), weit, Farbfenster({128, 128, 128}, 5), 50, 40);
    EXPECT_EQ(g.minX, 0);
    EXPECT_EQ(g.maxX, 49);
    EXPECT_EQ(g.minY, 0);
    EXPECT_EQ(g.maxY, 39);
}

TEST(FullSearch, ToleranceBoundaryPixelByPixel) {
    Bild b(20, 20);
    b.Set(3, 3, 0xFF000000u | (209u << 16) | (39u << 8) | 39u);    // just inside t 10
    b.Set(15, 15, 0xFF000000u | (210u << 16) | (30u << 8) | 30u);  // just outside
    const Begrenzung box = Vollsuche(b.Ansicht(), {0, 0, 20, 20}, Farbfenster(kRotFarbe, 10), 20, 20);
    EXPECT_EQ(box.maxX, 3);
    EXPECT_EQ(box.maxY, 3);
    EXPECT_FALSE(Vollsuche(b.Ansicht(), {0, 0, 20, 20}, Farbfenster(kRotFarbe, 0), 20, 20).gefunden);
}

TEST(Disc, PredictionIsLinear) {
    EXPECT_EQ(Vorhersage({10, 20}, {4, 25}).x, 16);
    EXPECT_EQ(Vorhersage({10, 20}, {4, 25}).y, 15);
    // Lost object: the picture's middle mirrors the last centre.
    EXPECT_EQ(Vorhersage({160, 120}, {100, 50}).x, 220);
    EXPECT_EQ(Vorhersage({160, 120}, {160, 120}).y, 120);
}

TEST(Disc, WindowBounds) {
    const Bereich all{0, 0, 320, 240};
    struct {
        Point c;
        int r;
        Bereich area;
        Fenster f;
    } cases[] = {
        {{100, 100}, 10, all, {90, 110, 90, 110}},
        {{5, 3}, 10, all, {1, 15, 1, 13}},                         // row and column 0 never belong
        {{315, 238}, 10, all, {305, 319, 228, 239}},               // cut at the last row and column
        {{100, 100}, 10, {95, 96, 104, 105}, {95, 104, 96, 105}},  // area edges belong
        {{100, 100}, 0, all, {100, 100, 100, 100}},
        {{-50, 100}, 10, all, {1, -40, 90, 110}},  // wholly outside: empty
    };
    for (const auto& c : cases) {
        const Fenster f = ScheibenFenster(c.c, c.r, 320, 240, c.area);
        EXPECT_EQ(f.x0, c.f.x0);
        EXPECT_EQ(f.x1, c.f.x1);
        EXPECT_EQ(f.y0, c.f.y0);
        EXPECT_EQ(f.y1, c.f.y1);
    }
    EXPECT_TRUE(ScheibenFenster({-50, 100}, 10, 320, 240, all).Leer());
}

TEST(Disc, MembershipMissByOnePixel) {
    const Point c{50, 50};
    EXPECT_TRUE(InScheibe(60, 50, c, 10));
    EXPECT_FALSE(InScheibe(61, 50, c, 10));
    EXPECT_TRUE(InScheibe(56, 58, c, 10));   // 36 + 64 = 100
    EXPECT_FALSE(InScheibe(57, 58, c, 10));  // 49 + 64 = 113
    EXPECT_TRUE(InScheibe(50, 50, c, 0));
    EXPECT_FALSE(InScheibe(51, 50, c, 0));
}

TEST(Disc, SearchReadsOnlyTheDisc) {
    Bild b(100, 100);
    b.Set(61, 50);  // one pixel outside the disc of radius 10
    b.Set(60, 50);  // on its edge
    Punkte disc, hits;
    const Begrenzung box = Scheibensuche(
        b.Ansicht(), {50, 50}, 10, {0, 0, 100, 100}, Farbfenster(kRotFarbe, 10), 100, 100,
        [&](int x, int y) {
            disc.insert({x, y});
        },
        [&](int x, int y) {
            hits.insert({x, y});
        });
    EXPECT_EQ(hits, (Punkte{{60, 50}}));
    EXPECT_EQ(box.Mitte().x, 60);
    EXPECT_FALSE(disc.count({61, 50}));
    EXPECT_EQ(disc.size(), 317u);  // lattice points of a disc of radius 10
    // Radius 0 reads the predicted pixel only.
    disc.clear();
    Scheibensuche(b.Ansicht(), {60, 50}, 0, {0, 0, 100, 100}, Farbfenster(kRotFarbe, 10), 100, 100, [&](int x, int y) {
        disc.insert({x, y});
    });
    EXPECT_EQ(disc, (Punkte{{60, 50}}));
    // Not found: the middle of the picture.
    Bild leer(100, 80);
    const Begrenzung none =
        Scheibensuche(leer.Ansicht(), {500, 500}, 10, {0, 0, 100, 80}, Farbfenster(kRotFarbe, 10), 100, 80);
    EXPECT_FALSE(none.gefunden);
    EXPECT_EQ(none.Mitte().x, 50);
    EXPECT_EQ(none.Mitte().y, 40);
}

TEST(SecondSearch, AsymmetricObject) {
    // An L: a column x 20, y 10..20 and a foot y 20, x 20..30, disc around (22, 18).
    Bild b(60, 60);
    for (int y = 10; y <= 20; ++y) b.Set(20, y);
    for (int x = 20; x <= 30; ++x) b.Set(x, 20);
    Punkte disc, hits;
    const Zweitergebnis z = Zweitsuche(
        b.Ansicht(), {22, 18}, 16, {0, 0, 60, 60}, Farbfenster(kRotFarbe, 60), 60, 60,
        [&](int x, int y) {
            disc.insert({x, y});
        },
        [&](int x, int y) {
            hits.insert({x, y});
        });
    // The rule spelled out pixel by pixel, then compared.
    long long sx = 0, nx = 0, sy = 0, ny = 0;
    for (int y = 10; y <= 26; ++y) {
        int lo = 60, hi = 0;
        bool any = false;
        for (int x = 14; x <= 30; ++x)
            if (InScheibe(x, y, {22, 18}, 8) && b.px[size_t(y) * 60 + x] == kRot) {
                any = true;
                lo = std::min(lo, x);
                hi = std::max(hi, x);
            }
        if (any) {
            sx += (lo + hi) / 2;
            ++nx;
        }
    }
    for (int x = 14; x <= 30; ++x) {
        int lo = 60, hi = 0;
        bool any = false;
        for (int y = 10; y <= 26; ++y)
            if (InScheibe(x, y, {22, 18}, 8) && b.px[size_t(y) * 60 + x] == kRot) {
                any = true;
                lo = std::min(lo, y);
                hi = std::max(hi, y);
            }
        if (any) {
            sy += (lo + hi) / 2;
            ++ny;
        }
    }
    ASSERT_TRUE(z.xGefunden && z.yGefunden);
    EXPECT_EQ(z.x, int(sx / nx));
    EXPECT_EQ(z.y, int(sy / ny));
    // Worked by hand: rows 11..19 give 20 each (9 rows), row 20 gives (20+29)/2 = 24
    // (x 30 lies outside: dx 8, dy 2); x = (9*20 + 24) / 10 = 20. Column 20 spans
    // y 11..20 -> 15, columns 21..29 give 20 each: y = (15 + 9*20) / 10 = 19.
    EXPECT_EQ(z.x, 20);
    EXPECT_EQ(z.y, 19);
    EXPECT_EQ(disc.size(), 197u);  // lattice points of a disc of radius 8
    EXPECT_TRUE(hits.count({20, 11}));
    EXPECT_FALSE(hits.count({20, 10}));
}

TEST(SecondSearch, RingUsesMidpointsNotPixelMean) {
    // Pixels at x 10 and x 11..13 on one row: the midpoint (10 + 13) / 2 = 11, while
    // the pixel mean would be 11.75 -> 11 too; use a heavier right side to tell them
    // apart: x 10 and 20..29 give midpoint 19, mean 24.
    Bild b(60, 60);
    b.Set(10, 30);
    for (int x = 20; x <= 29; ++x) b.Set(x, 30);
    const Zweitergebnis z = Zweitsuche(b.Ansicht(), {20, 30}, 40, {0, 0, 60, 60}, Farbfenster(kRotFarbe, 60), 60, 60);
    EXPECT_EQ(z.x, 19);
    EXPECT_EQ(z.y, 30);
}

TEST(SecondSearch, SizesAndEdges) {
    Bild b(60, 60);
    b.Set(30, 30);
    // Sizes 0 and 1: the single centre pixel.
    for (int size : {0, 1}) {
        Punkte disc;
        const Zweitergebnis z = Zweitsuche(b.Ansicht(), {30, 30}, size, {0, 0, 60, 60}, Farbfenster(kRotFarbe, 60), 60,
                                           60, [&](int x, int y) {
                                               disc.insert({x, y});
                                           });
        EXPECT_EQ(disc, (Punkte{{30, 30}}));
        EXPECT_TRUE(z.xGefunden);
        EXPECT_EQ(z.x, 30);
        EXPECT_EQ(z.y, 30);
    }
    // 16 and 17 give the same disc.
    Punkte d16, d17;
    Zweitsuche(b.Ansicht(), {30, 30}, 16, {0, 0, 60, 60}, Farbfenster(kRotFarbe, 60), 60, 60, [&](int x, int y) {
        d16.insert({x, y});
    });
    Zweitsuche(b.Ansicht(), {30, 30}, 17, {0, 0, 60, 60}, Farbfenster(kRotFarbe, 60), 60, 60, [&](int x, int y) {
        d17.insert({x, y});
    });
    EXPECT_EQ(d16, d17);
    // Near the corner: row and column 0 are never searched.
    Bild c(60, 60);
    c.Set(0, 2);
    c.Set(2, 0);
    const Zweitergebnis corner =
        Zweitsuche(c.Ansicht(), {1, 1}, 16, {0, 0, 60, 60}, Farbfenster(kRotFarbe, 60), 60, 60);
    EXPECT_FALSE(corner.xGefunden);
    EXPECT_FALSE(corner.yGefunden);
    // Nothing found: the held exact centre stays, and the row takes the main centre.
    const Point held{7, 9};
    EXPECT_EQ(GenauerMittelpunkt(held, corner).x, 7);
    EXPECT_EQ(ZeilenpunktNachZweitsuche(GenauerMittelpunkt(held, corner), {1, 1}, corner).x, 1);
    const Zweitergebnis found{true, 4, true, 5};
    EXPECT_EQ(ZeilenpunktNachZweitsuche(GenauerMittelpunkt(held, found), {1, 1}, found).y, 5);
}

}  // namespace

namespace {

// The row scan that tests many pixels at once agrees with the single test, at every
// offset and length (the tail that is not a multiple of sixteen included).
TEST(FullSearch, RowScanAgreesWithTheSingleTest) {
    std::vector<uint32_t> row(101);
    uint32_t seed = 12345;
    for (auto& p : row) {
        seed = seed * 1103515245u + 12345u;
        // Values near the reference so that both sides of every bound occur.
        const uint32_t r = 190 + (seed >> 8) % 21, g = 20 + (seed >> 16) % 21, b = 20 + (seed >> 24) % 21;
        p = (seed & 0xFF000000u) | (r << 16) | (g << 8) | b;
    }
    for (int t : {1, 5, 9, 10, 11}) {
        const Farbfenster f({200, 30, 30}, t);
        for (int xa = 0; xa < 20; ++xa)
            for (int xb = xa; xb <= 101; xb += 7) {
                std::vector<int> fast, slow;
                ZeileDurchsuchen(row.data(), xa, xb, f, [&](int x) { fast.push_back(x); });
                for (int x = xa; x < xb; ++x)
                    if (Farbtest(Farbe{int((row[x] >> 16) & 0xFF), int((row[x] >> 8) & 0xFF), int(row[x] & 0xFF)},
                                 {200, 30, 30}, t))
                        slow.push_back(x);
                ASSERT_EQ(fast, slow) << "t " << t << " from " << xa << " to " << xb;
            }
    }
}

}  // namespace
