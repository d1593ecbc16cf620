#include "core/measurement.h"

#include <gtest/gtest.h>

#include "core/calibration.h"
#include "core/derived.h"
#include "core/tableformat.h"

#include <array>
#include <string>

using motra::core::AutoRowTexts;
using motra::core::CalibratedHeaderTexts;
using motra::core::HeaderTexts;
using motra::core::Point;
using motra::core::RowCountForFrame;
using motra::core::RowForFrame;

namespace {

using Header = std::array<std::string, 3>;

TEST(Measurement, HeaderInPixelsOnlyForFactorExactlyOne) {
    const Header pixels{"Zeit /s", "X1 /Pixel", "Y1 /Pixel"};
    const Header metres{"Zeit /s", "X1 /m", "Y1 /m"};
    const std::pair<double, const Header*> cases[] = {
        {1.0, &pixels},          {0.004, &metres},   {1.0000000001, &metres},
        {0.9999999999, &metres}, {2.0, &metres},     {0.1 * 10.0, &pixels},  // exactly 1.0
        {0.0, &metres},          {-1.0, &metres},
    };
    for (const auto& [factor, expected] : cases) {
        EXPECT_EQ(HeaderTexts(factor), *expected) << factor;
    }
    EXPECT_EQ(CalibratedHeaderTexts(), (Header{"", "X1 /m", "Y1 /m"}));
}

struct RowCase {
    int p, start, rate, px, py;
    double factor;
    Point origin;
    const char *t, *x, *y;
};

TEST(Measurement, AutoRowTexts) {
    const RowCase cases[] = {
        // first frame of the range: time 0
        {0, 0, 25, 100, 50, 1.0, {0, 288}, "0", "100", "238"},
        {10, 0, 25, 100, 50, 1.0, {0, 288}, "0.4", "100", "238"},
        {17, 7, 25, 100, 50, 1.0, {0, 288}, "0.4", "100", "238"},  // S + 10
        {1, 0, 16, 100, 50, 1.0, {0, 288}, "0.063", "100", "238"},  // 0.0625 away from zero
        {101, 100, 16, 0, 288, 1.0, {0, 288}, "0.063", "0", "0"},
        {0, 0, 25, 100, 50, 0.004, {0, 288}, "0", "0.4", "0.952"},
        {0, 0, 25, 88, 300, 1.0, {100, 288}, "0", "-12", "-12"},  // left of and below the origin
        {3, 0, 30, 5, 5, 1.0, {5, 5}, "0.1", "0", "0"},
        {1, 0, 3, 1, 0, 1.0 / 3.0, {0, 0}, "0.333", "0.33333", "0"},
        {2, 0, 3, 2, 0, 1.0 / 3.0, {0, 0}, "0.667", "0.66667", "0"},
        {999, 0, 999, 360, 0, 0.001, {0, 288}, "1", "0.36", "0.288"},
        // a tiny negative that rounds to zero keeps its sign
        {0, 0, 25, 99, 288, 0.000001, {100, 288}, "0", "-0", "0"},
        // a frame rate that is not yet in range counts as 1
        {4, 0, 0, 0, 0, 1.0, {0, 0}, "4", "0", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "p=" << c.p << " S=" << c.start << " F=" << c.rate
                                        << " (" << c.px << "," << c.py << ") f=" << c.factor);
        const auto row = AutoRowTexts(c.p, c.start, c.rate, c.px, c.py, c.factor, c.origin);
        EXPECT_EQ(row.t, c.t);
        EXPECT_EQ(row.x, c.x);
        EXPECT_EQ(row.y, c.y);
    }
}

TEST(Measurement, RowsFollowTheFrame) {
    struct {
        int p, start, row, count;
    } const cases[] = {
        {0, 0, 1, 2},       // first frame: row 1, header + one row
        {10, 0, 11, 12},
        {260, 250, 11, 12},
        {250, 250, 1, 2},
        {499, 0, 500, 501},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RowForFrame(c.p, c.start), c.row) << c.p << " " << c.start;
        EXPECT_EQ(RowCountForFrame(c.p, c.start), c.count) << c.p << " " << c.start;
        EXPECT_EQ(RowCountForFrame(c.p, c.start), RowForFrame(c.p, c.start) + 1);
    }
}

// What the row count of the measurement table (header included) allows: an evaluation
// from three rows under the header on, the acceleration diagrams from four, and the
// conversion of a calibration from two. A data table read from a file needs as many
// lines as the evaluation rows.
TEST(Measurement, RowCountRules) {
    const struct {
        int rows;
        bool auswertung, beschleunigung, umrechnen;
    } cases[] = {
        {0, false, false, false}, {1, false, false, false}, {2, false, false, false}, {3, false, false, true},
        {4, true, false, true},   {5, true, true, true},    {6, true, true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(motra::core::GenugMesswerte(c.rows), c.auswertung) << c.rows;
        EXPECT_EQ(motra::core::BeschleunigungenMoeglich(c.rows), c.beschleunigung) << c.rows;
        EXPECT_EQ(motra::core::EichungRechnetZeilenUm(c.rows), c.umrechnen) << c.rows;
    }
    EXPECT_EQ(motra::core::kMinDataTableLines, std::size_t(motra::core::kMindestzeilen));
}

TEST(Measurement, MessageTextIsOneLine) {
    const std::string msg = motra::core::kMsgZurueckgesprungen;
    EXPECT_EQ(msg, "Das Video ist zur\xC3\xBC" "ckgesprungen!Fehlermelung: Liste \xC3\xBC"
                   "berschreitet Maximum.");
    EXPECT_EQ(msg.find('\n'), std::string::npos);
}

}  // namespace
