// What the evaluation's diagrams plot: points, x-y ranges, the step rule, the trend
// line and the phase-space pairs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/diagrams.h"

using namespace motra::core;

namespace {

// A velocity or acceleration table: rows 0 (header) and 1 (spacer) empty, then the
// given (value, mid-time) pairs from row 2 on, the value in column `spalte`.
TextTable Werte(const std::vector<std::pair<std::string, std::string>>& rows, int spalte = 1, int extraRows = 0) {
    TextTable t(5, static_cast<int>(rows.size()) + 2 + extraRows);
    for (size_t i = 0; i < rows.size(); ++i) {
        t.Set(spalte, static_cast<int>(i) + 2, rows[i].first);
        t.Set(4, static_cast<int>(i) + 2, rows[i].second);
    }
    return t;
}

void ErwartePunkte(const std::vector<XY>& ist, const std::vector<XY>& soll) {
    ASSERT_EQ(ist.size(), soll.size());
    for (size_t i = 0; i < ist.size(); ++i) {
        EXPECT_DOUBLE_EQ(ist[i].x, soll[i].x) << "point " << i;
        EXPECT_DOUBLE_EQ(ist[i].y, soll[i].y) << "point " << i;
    }
}

}  // namespace

TEST(Trend, Weights) {
    EXPECT_EQ(Trendgewichte(1), (std::vector<int>{1}));
    EXPECT_EQ(Trendgewichte(3), (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(Trendgewichte(5), (std::vector<int>{1, 2, 3, 2, 1}));
    EXPECT_EQ(Trendgewichte(9), (std::vector<int>{1, 2, 3, 4, 5, 4, 3, 2, 1}));
}

TEST(Trend, RowRangeForStrengthFive) {
    // RowCount 10, rows 2 to 9 filled: points at rows 4, 5, 6 and 7.
    const TextTable t = Werte({{"1", "0.1"},
                               {"1", "0.2"},
                               {"1", "0.3"},
                               {"1", "0.4"},
                               {"1", "0.5"},
                               {"1", "0.6"},
                               {"1", "0.7"},
                               {"1", "0.8"}});
    ASSERT_EQ(t.Rows(), 10);
    ErwartePunkte(Trendlinie(t, 1, 5), {{0.3, 1}, {0.4, 1}, {0.5, 1}, {0.6, 1}});
}

TEST(Trend, WeightedMeanAndAnEmptyNeighbour) {
    const TextTable voll = Werte({{"1", "0"}, {"2", "0"}, {"3", "0.5"}, {"4", "0"}, {"5", "0"}});
    EXPECT_DOUBLE_EQ(Trendlinie(voll, 1, 5).at(0).y, 3.0);  // (1 + 4 + 9 + 8 + 5) / 9
    const TextTable luecke = Werte({{"1", "0"}, {"", "0"}, {"3", "0.5"}, {"4", "0"}, {"5", "0"}});
    const auto p = Trendlinie(luecke, 1, 5);
    ASSERT_FALSE(p.empty());
    EXPECT_DOUBLE_EQ(p[0].x, 0.5);
    EXPECT_DOUBLE_EQ(p[0].y, 23.0 / 7.0);  // (1 + 9 + 8 + 5) / 7
}

TEST(Trend, StrengthOneRunsThroughThePoints) {
    const TextTable t = Werte({{"1.5", "0.02"}, {"2.5", "0.06"}, {"", "0.1"}, {"-4", "0.14"}});
    ErwartePunkte(Trendlinie(t, 1, 1), {{0.02, 1.5}, {0.06, 2.5}, {0.14, -4}});
}

TEST(Trend, StrengthNineOnAShortTable) {
    // RowCount 8: exactly one point, row 6, over rows 2 to 7 with weights 1 2 3 4 5 4.
    const TextTable t = Werte({{"1", "1"}, {"2", "2"}, {"3", "3"}, {"4", "4"}, {"5", "5"}, {"6", "6"}});
    ASSERT_EQ(t.Rows(), 8);
    ErwartePunkte(Trendlinie(t, 1, 9), {{5, (1 + 4 + 9 + 16 + 25 + 24) / 19.0}});
}

TEST(Trend, TableTooShortStillGetsTheFirstRow) {
    // Strength 5 on RowCount 5: the range 4 .. 2 is empty, row 4 is taken all the same.
    const TextTable t = Werte({{"2", "0.02"}, {"", ""}, {"6", "0.08"}});
    ErwartePunkte(Trendlinie(t, 1, 5), {{0.08, (2 + 3 * 6) / 4.0}});
}

TEST(Trend, EmptyMidTimeGivesNoPointButItsValueCounts) {
    const TextTable t = Werte({{"1", "0.1"}, {"2", "0.2"}, {"3", ""}, {"4", "0.4"}, {"5", "0.5"}});
    // Row 4 has no mid-time: no point for it; row 5 still averages its value.
    ErwartePunkte(Trendlinie(t, 1, 3), {{0.2, 2}, {0.4, (3 + 2 * 4 + 5) / 4.0}});
}

TEST(Trend, ANeighbourhoodWithoutValuesGivesNoPoint) {
    const TextTable t = Werte({{"1", "0.1"}, {"", "0.2"}, {"", "0.3"}, {"", "0.4"}, {"2", "0.5"}});
    ErwartePunkte(Trendlinie(t, 1, 3), {{0.2, 1}, {0.4, 2}});
}

TEST(Diagrams, TimeDiagramRules) {
    const Zeitdiagrammregel& vy = RegelFuer(Zeitdiagramm::vyt);
    EXPECT_STREQ(vy.unten, "t /(s)");
    EXPECT_STREQ(vy.linksMeter, "v_y /(m/s)");
    EXPECT_EQ(vy.testSpalte, 4);
    const Zeitdiagrammregel& ax = RegelFuer(Zeitdiagramm::axt);
    EXPECT_EQ(ax.testSpalte, 2);
    EXPECT_STREQ(ax.linksPixel, "a_x /(Pixel/s^2)");
    EXPECT_FALSE(RegelFuer(Zeitdiagramm::st).trendlinie);
    EXPECT_STREQ(RegelFuer(Zeitdiagramm::vxt).linksPixel, "v_x / (Pixel/s)");
}

TEST(Diagrams, VelocityTestsTheMidTimeAccelerationTheValue) {
    TextTable v(5, 5);
    v.Set(4, 2, "0.02");  // value emptied by hand: plots at 0
    v.Set(1, 3, "7");     // mid-time emptied: not plotted
    v.Set(1, 4, "9");
    v.Set(4, 4, "0.1");
    ErwartePunkte(Diagrammpunkte(v, RegelFuer(Zeitdiagramm::vt)), {{0.02, 0}, {0.1, 9}});
    // In an acceleration table the same rows plot at time 0 when the mid-time is empty.
    ErwartePunkte(Diagrammpunkte(v, RegelFuer(Zeitdiagramm::at)), {{0, 7}, {0.1, 9}});
}

TEST(Diagrams, XyPointsSkipRowsWithoutX) {
    TextTable p(5, 5);
    p.Set(2, 1, "1");
    p.Set(3, 1, "2");
    p.Set(3, 2, "5");  // y without x
    p.Set(2, 4, "3");  // x without y: y reads 0
    ErwartePunkte(XyPunkte(p), {{1, 2}, {3, 0}});
}

TEST(Diagrams, XyTitlesInPixelsOnlyForTheTwoHeaders) {
    EXPECT_TRUE(XyInPixeln("Y1 /Pixel"));
    EXPECT_TRUE(XyInPixeln("y/(Pixel)"));
    EXPECT_FALSE(XyInPixeln("Y1 /m"));
    EXPECT_FALSE(XyInPixeln(""));
    EXPECT_FALSE(XyInPixeln("y /Pixel"));
}

TEST(Diagrams, XyTitlesFollowTheMeasurementTablesYHeader) {
    const struct {
        const char* yKopf;
        std::string unten, links;
    } faelle[] = {
        {"Y1 /Pixel", "x /Pixel", "y /Pixel"}, {"y/(Pixel)", "x /Pixel", "y /Pixel"},
        {"Y1 /m", "x /m", "y /m"},             {"", "x /m", "y /m"},
        {"y /Pixel", "x /m", "y /m"},
    };
    for (const auto& f : faelle) {
        const Achsentitel t = XyAchsentitel(f.yKopf);
        EXPECT_EQ(t.unten, f.unten) << f.yKopf;
        EXPECT_EQ(t.links, f.links) << f.yKopf;
    }
}

TEST(DiagramTitles, UnitFromThePositionTablesHeader) {
    // The derived position table heads its x column "x /Pixel" or "x /m", following the
    // table evaluated; the calibration factor plays no part.
    const std::pair<const char*, bool> faelle[] = {
        {"x /Pixel", true}, {"x /m", false}, {"", false}, {"x /pixel", false}, {"X1 /Pixel", false},
    };
    for (const auto& [kopf, pixel] : faelle) EXPECT_EQ(PositionstabelleInPixeln(kopf), pixel) << kopf;
}

TEST(XyRange, WholePicture) {
    struct Fall {
        int w, h;
        double f;
        Point n;
        double xMin, xMax, yMin, yMax;
    };
    const Fall faelle[] = {
        {320, 240, 0.001, {0, 240}, 0, 0.32, -0.001, 0.239},
        {320, 240, 1.0, {0, 240}, 0, 320, -1, 239},
        {1024, 768, 1.0, {0, 768}, 0, 1024, -1, 767},
        {320, 240, 1.0, {100, 140}, -100, 220, -101, 139},
    };
    for (const Fall& c : faelle) {
        const XyBereich b = XyFesterBereich(c.w, c.h, c.f, c.n);
        EXPECT_DOUBLE_EQ(b.unten.min, c.xMin);
        EXPECT_DOUBLE_EQ(b.unten.max, c.xMax);
        EXPECT_DOUBLE_EQ(b.links.min, c.yMin);
        EXPECT_DOUBLE_EQ(b.links.max, c.yMax);
    }
}

TEST(XyRange, AxisRefusesInvertedPairs) {
    Achsenskala a{false, 0, 10, 0};
    EXPECT_FALSE(a.SetzeMinimum(11));
    EXPECT_EQ(a.minimum, 0);
    EXPECT_FALSE(a.SetzeMaximum(-1));
    EXPECT_EQ(a.maximum, 10);
    EXPECT_TRUE(a.SetzeMinimum(10));
    EXPECT_TRUE(a.SetzeMaximum(10));
}

TEST(XyRange, OrderPassesOnlyThroughValidPairs) {
    struct Fall {
        double altMin, altMax, neuMin, neuMax;
    };
    // Far above, far below, overlapping and inside the range before.
    const Fall faelle[] = {{0, 1, 5, 10}, {5, 10, 0, 1}, {0, 320, -0.001, 0.239}, {-5, 5, -1, 1}, {0, 0, 3, 4}};
    for (const Fall& c : faelle) {
        Achsenskala links{true, c.altMin, c.altMax, 0};
        EXPECT_TRUE(LinkeAchseFestlegen(links, {c.neuMin, c.neuMax}));
        EXPECT_FALSE(links.automatisch);
        EXPECT_EQ(links.minimum, c.neuMin);
        EXPECT_EQ(links.maximum, c.neuMax);
        Achsenskala unten{true, c.altMin, c.altMax, 0};
        EXPECT_TRUE(UntereAchseFestlegen(unten, {c.neuMin, c.neuMax}));
        EXPECT_EQ(unten.minimum, c.neuMin);
        EXPECT_EQ(unten.maximum, c.neuMax);
    }
    // A negative factor inverts the range: refused.
    Achsenskala links{true, 0, 320, 0};
    const XyBereich b = XyFesterBereich(320, 240, -1.0, {0, 240});
    EXPECT_FALSE(LinkeAchseFestlegen(links, b.links));
}

TEST(StepRule, BelowTwoGetsTheSmallIncrement) {
    const std::pair<Achsenskala, double> faelle[] = {
        {{false, 0, 1.99, 0}, 2e-6}, {{false, 0, 2.0, 0}, 0.0}, {{false, -0.001, 0.239, 0}, 2e-6},
        {{false, -1, 239, 0}, 0.0},  {{true, 5, 5, 0}, 2e-6},
    };
    for (const auto& [a, inc] : faelle) EXPECT_EQ(Schrittregel(a), inc);
}

TEST(Phase, PositionWithTheNextRowsVelocity) {
    TextTable pos(5, 6), vel(5, 6), acc(5, 5);
    for (int r = 1; r <= 5; ++r) pos.Set(2, r, std::to_string(r * 10));
    for (int r = 2; r <= 5; ++r) vel.Set(2, r, std::to_string(r));
    ErwartePunkte(Phasenpunkte(pos, vel, acc, RegelFuer(Phasendiagramm::xvx)), {{10, 2}, {20, 3}, {30, 4}, {40, 5}});
    // An empty position row 3 (and so an empty velocity row 3): no points for rows 2 and 3.
    pos.Set(2, 3, "");
    vel.Set(2, 3, "");
    ErwartePunkte(Phasenpunkte(pos, vel, acc, RegelFuer(Phasendiagramm::xvx)), {{10, 2}, {40, 5}});
}

TEST(Phase, VelocityWithTheSameRowsAcceleration) {
    TextTable pos(5, 5), vel(5, 5), acc(5, 4);
    for (int r = 2; r <= 4; ++r) {
        vel.Set(1, r, std::to_string(r));
        vel.Set(3, r, std::to_string(-r));
    }
    acc.Set(1, 2, "7");
    acc.Set(1, 3, "8");
    acc.Set(3, 3, "9");
    // Row 4 of the acceleration table lies beyond it.
    ErwartePunkte(Phasenpunkte(pos, vel, acc, RegelFuer(Phasendiagramm::va)), {{2, 7}, {3, 8}});
    ErwartePunkte(Phasenpunkte(pos, vel, acc, RegelFuer(Phasendiagramm::vyay)), {{-3, 9}});
    EXPECT_STREQ(RegelFuer(Phasendiagramm::va).linksPixel, "a /(Pixel/s^2)");
    EXPECT_STREQ(RegelFuer(Phasendiagramm::xvx).untenMeter, "x / m");
}

TEST(TextTableCells, OutsideReadsEmptyAndWritesAreDropped) {
    TextTable t(2, 2);
    t.Set(5, 5, "x");
    t.Set(-1, 0, "x");
    EXPECT_EQ(t.Cell(5, 5), "");
    EXPECT_EQ(t.Cell(-1, 0), "");
    EXPECT_FALSE(t.Filled(0, 2));
    EXPECT_EQ(t.Value(1, 1), 0.0);
}
