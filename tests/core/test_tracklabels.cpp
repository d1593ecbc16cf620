/*
 * Pins the arithmetic behind the labels of a track bar: the text of a number, the value of a tick,
 * the places of the labels and the clamping of a selection. The placing functions get settings
 * plus a geometry of plain numbers and callbacks for tick positions and text sizes, so everything
 * runs without a real control and each expected pixel can be worked out by hand. Interior labels
 * take their place from the tick callback, the two end labels from the channel and the thumb.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "core/tracklabels.h"

using motra::core::HorizontalLabelPlaces;
using motra::core::InteriorTickValue;
using motra::core::LabelGeometry;
using motra::core::LabelPlace;
using motra::core::LabelSettings;
using motra::core::LabelText;
using motra::core::VerticalLabelPlaces;

namespace {

// One number to format: v is multiplied by the factor, or divided by it if divide is set, and the
// text is appended.
struct TextCase {
    long long v;
    int factor;
    bool divide;
    const char* text;
    const char* expected;
};

class LabelTextTable : public ::testing::TestWithParam<TextCase> {};

TEST_P(LabelTextTable, Formats) {
    const TextCase& c = GetParam();
    EXPECT_EQ(LabelText(c.v, c.factor, c.divide, c.text), c.expected)
        << "v=" << c.v << " factor=" << c.factor << " divide=" << c.divide;
}

// Halves go to the even neighbour, so 10 / 4 = 2.5 gives 2 but 14 / 4 = 3.5 gives 4, and the sign
// does not change that. Reading factor 0 as 1 keeps the division defined. Products beyond the
// range of long long stop at its limits instead of wrapping.
INSTANTIATE_TEST_SUITE_P(
    Cases, LabelTextTable,
    ::testing::Values(
        TextCase{0, 1, false, "", "0"},
        TextCase{7, 1, false, "", "7"},
        TextCase{2, 5, false, " s", "10 s"},
        TextCase{-3, 5, false, "", "-15"},
        TextCase{6, 4, true, "", "2"},     // 1.5 -> 2
        TextCase{10, 4, true, "", "2"},    // 2.5 -> 2
        TextCase{14, 4, true, "", "4"},    // 3.5 -> 4
        TextCase{9, 4, true, "", "2"},     // 2.25 -> 2
        TextCase{11, 4, true, "", "3"},    // 2.75 -> 3
        TextCase{-10, 4, true, "", "-2"},  // -2.5 -> -2
        TextCase{-6, 4, true, "", "-2"},   // -1.5 -> -2
        TextCase{10, -4, true, "", "-2"},
        TextCase{3, 1, true, " cm", "3 cm"},
        TextCase{5, 0, false, "", "5"},    // factor 0 reads as 1
        TextCase{5, 0, true, "", "5"},
        TextCase{LLONG_MAX, 2, false, "", "9223372036854775807"},
        TextCase{LLONG_MAX, -2, false, "", "-9223372036854775808"}));

TEST(InteriorTickValue, NumbersTheTicksBetweenTheEnds) {
    // Every position has a tick: tick n is position min + n + 1.
    EXPECT_EQ(InteriorTickValue(0, 10, 1, 0), 1);
    EXPECT_EQ(InteriorTickValue(0, 10, 1, 8), 9);
    EXPECT_EQ(InteriorTickValue(0, 10, 1, 9), std::nullopt);  // 10 is the end, not an interior tick
    // The count starts at the minimum, not at zero: 5 + 1 + 1 = 7, which is still below 8.
    EXPECT_EQ(InteriorTickValue(5, 8, 1, 1), 7);
    // Every third position: 3, 6, 9 lie between 0 and 10.
    EXPECT_EQ(InteriorTickValue(0, 10, 3, 0), 3);
    // With a step of 3, tick n has the value 0 + 3 * (n + 1). Tick 2 gives 9, and tick 3 would
    // give 12, past the end, so it has no value.
    EXPECT_EQ(InteriorTickValue(0, 10, 3, 2), 9);
    EXPECT_EQ(InteriorTickValue(0, 10, 3, 3), std::nullopt);
    // A step of 0 and a negative tick number have no value either.
    EXPECT_EQ(InteriorTickValue(0, 10, 0, 0), std::nullopt);
    EXPECT_EQ(InteriorTickValue(0, 10, 1, -1), std::nullopt);
}

// A bar 224 pixels wide whose channel runs from 8 to 216, thumb 11 wide,
// ticks every 20 pixels from 13 on, and digits 6 pixels wide each.
LabelGeometry StandardGeometry() {
    LabelGeometry g;
    // Maps a tick number through its value to a pixel: tick 1 has the value 2 and lies at 13 + 40
    // = 53. A tick number outside the interior gives -1.
    g.tickPos = [](int n) {
        auto v = InteriorTickValue(0, 10, 1, n);
        return v ? 13 + 20 * *v : -1;
    };
    g.channelStart = 8;
    g.channelEnd = 216;
    g.thumbLength = 11;
    g.controlLength = 224;
    // For horizontal labels the extent is the width, so "10" measures 12 pixels.
    g.textExtent = [](const std::string& t) { return 6 * static_cast<int>(t.size()); };
    return g;
}

// Keeps the order of the places, so comparing texts also checks that interior labels come before
// the first and last.
std::vector<std::string> Texts(const std::vector<LabelPlace>& places) {
    std::vector<std::string> out;
    for (const auto& p : places) out.push_back(p.text);
    return out;
}

TEST(HorizontalLabelPlaces, ZeroToTenEverySecond) {
    LabelSettings s;  // 0..10, interval 2, first/last on, row at 30
    const auto places = HorizontalLabelPlaces(s, StandardGeometry());
    // 0 and 10 are multiples of the interval too, but they appear once each, as ends behind the
    // interior labels.
    ASSERT_EQ(Texts(places), (std::vector<std::string>{"2", "4", "6", "8", "0", "10"}));
    // Interior labels centred on their ticks: tick - width div 2.
    EXPECT_EQ(places[0].x, 13 + 40 - 3);
    EXPECT_EQ(places[1].x, 13 + 80 - 3);
    EXPECT_EQ(places[2].x, 13 + 120 - 3);
    EXPECT_EQ(places[3].x, 13 + 160 - 3);
    // Ends: channel start + thumb div 2 - width div 2, channel end - thumb div 2 - width div 2.
    EXPECT_EQ(places[4].x, 8 + 5 - 3);
    // Half the thumb is 11 div 2 = 5 and half of "10" is 6, giving 205. The tick callback plays no
    // part here.
    EXPECT_EQ(places[5].x, 216 - 5 - 6);
    for (const auto& p : places) EXPECT_EQ(p.y, 30);
}

TEST(HorizontalLabelPlaces, WithoutEndsOnlyTheInteriorMultiples) {
    LabelSettings s;
    s.firstLast = false;
    s.interval = 3;
    s.leftTop = 50;
    // Horizontal labels use leftTop as their common y.
    const auto places = HorizontalLabelPlaces(s, StandardGeometry());
    ASSERT_EQ(Texts(places), (std::vector<std::string>{"3", "6", "9"}));
    for (const auto& p : places) EXPECT_EQ(p.y, 50);
}

TEST(HorizontalLabelPlaces, IntervalBelowOneLabelsEveryPosition) {
    // Zero and negative intervals act like 1, which labels the nine positions 1 to 9; taken
    // literally, they could never step forward.
    for (int interval : {0, -3, 1}) {
        LabelSettings s;
        s.firstLast = false;
        s.interval = interval;
        EXPECT_EQ(HorizontalLabelPlaces(s, StandardGeometry()).size(), 9u) << interval;
    }
}

TEST(HorizontalLabelPlaces, TextAndFactorApplyToEveryLabel) {
    LabelSettings s;
    s.factor = 5;
    s.text = " s";
    const auto places = HorizontalLabelPlaces(s, StandardGeometry());
    // The interval picks positions before the factor is applied: position 2 becomes "10 s".
    ASSERT_EQ(Texts(places), (std::vector<std::string>{"10 s", "20 s", "30 s", "40 s", "0 s", "50 s"}));
}

TEST(HorizontalLabelPlaces, DividedLabelsRoundHalfToEven) {
    LabelSettings s;
    s.min = 0;
    s.max = 16;
    s.interval = 2;
    s.firstLast = false;
    s.factor = 4;
    s.divide = true;
    LabelGeometry g = StandardGeometry();
    // The standard callback covers the range 0 to 10 and would return -1 for the later ticks of
    // this range of 16. The pixels do not matter here, so the tick number itself serves.
    g.tickPos = [](int n) { return n; };
    const auto places = HorizontalLabelPlaces(s, g);
    // Positions 2, 4, ..., 14 over 4: 0.5 1 1.5 2 2.5 3 3.5.
    EXPECT_EQ(Texts(places), (std::vector<std::string>{"0", "1", "2", "2", "2", "3", "4"}));
}

// Bar measurements with the expected x of the two end labels: minX for "0" and maxX for "100".
struct EdgeCase {
    const char* name;
    int channelStart, channelEnd, thumb, control, charWidth;
    int minX, maxX;
};

class HorizontalEdges : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(HorizontalEdges, EndLabelsStayInside) {
    const EdgeCase& c = GetParam();
    LabelSettings s;
    s.min = 0;
    s.max = 100;
    // The interval exceeds the range, which leaves the two end labels alone in the result.
    s.interval = 1000;  // no interior labels
    LabelGeometry g;
    g.tickPos = [](int) { return 0; };
    g.channelStart = c.channelStart;
    g.channelEnd = c.channelEnd;
    g.thumbLength = c.thumb;
    g.controlLength = c.control;
    const int cw = c.charWidth;
    g.textExtent = [cw](const std::string& t) { return cw * static_cast<int>(t.size()); };
    const auto places = HorizontalLabelPlaces(s, g);
    ASSERT_EQ(Texts(places), (std::vector<std::string>{"0", "100"}));
    EXPECT_EQ(places[0].x, c.minX);
    EXPECT_EQ(places[1].x, c.maxX);
}

// In the wide case "0" would start at 8 + 5 - 15 = -2 and is held at 1. "100" would start at 216 -
// 5 - 45 = 166 and end at 256, beyond 224, so it moves to 133.
INSTANTIATE_TEST_SUITE_P(
    Cases, HorizontalEdges,
    ::testing::Values(
        // Plenty of room: centred on the thumb's centre at either end.
        EdgeCase{"roomy", 8, 216, 11, 224, 6, 8 + 5 - 3, 216 - 5 - 9},
        // A wide font: "0" would start left of 1 and is held at 1; "100" (90 px)
        // would run past the right edge and is moved to end one pixel inside.
        EdgeCase{"wide", 8, 216, 11, 224, 30, 1, 224 - 90 - 1},
        // "100" from 84 to 114: ending exactly at the control's width already
        // counts as reaching it ...
        EdgeCase{"touching", 0, 100, 2, 114, 10, 1, 114 - 30 - 1},
        // ... one pixel short of it stays where it is.
        EdgeCase{"just inside", 0, 100, 2, 115, 10, 1, 84}),
    [](const ::testing::TestParamInfo<EdgeCase>& i) {
        // GoogleTest allows no spaces in test names, so they become underscores.
        std::string n = i.param.name;
        for (auto& ch : n) if (ch == ' ') ch = '_';
        return n;
    });

TEST(VerticalLabelPlaces, AxesExchanged) {
    LabelSettings s;
    s.leftTop = 40;
    LabelGeometry g = StandardGeometry();
    // Along a vertical bar the extent that counts is the text height, the same for every label;
    // half of 13 is 6.
    g.textExtent = [](const std::string&) { return 13; };  // the font's height
    const auto places = VerticalLabelPlaces(s, g);
    ASSERT_EQ(Texts(places), (std::vector<std::string>{"2", "4", "6", "8", "0", "10"}));
    EXPECT_EQ(places[0].y, 13 + 40 - 6);
    EXPECT_EQ(places[3].y, 13 + 160 - 6);
    EXPECT_EQ(places[4].y, 8 + 5 - 6);
    EXPECT_EQ(places[5].y, 216 - 5 - 6);
    for (const auto& p : places) EXPECT_EQ(p.x, 40);

    // The last label starts at 216 - 5 - 6 = 205 and would end at 218, so it moves up to 201.
    g.controlLength = 215;  // the last label would reach the bottom edge
    EXPECT_EQ(VerticalLabelPlaces(s, g).back().y, 215 - 13 - 1);
    // The start would be -20 + 5 - 6 = -21 and is held at 1.
    g.channelStart = -20;   // and the first would start above the top
    EXPECT_EQ(VerticalLabelPlaces(s, g)[4].y, 1);
}

TEST(LabelPlaces, EmptyAndInvertedRanges) {
    LabelSettings s;
    s.min = 4;
    s.max = 4;
    auto places = HorizontalLabelPlaces(s, StandardGeometry());
    // A range of a single value still gets both end labels, with equal texts.
    EXPECT_EQ(Texts(places), (std::vector<std::string>{"4", "4"}));
    s.min = 5;
    s.max = 6;
    s.firstLast = false;
    EXPECT_TRUE(HorizontalLabelPlaces(s, StandardGeometry()).empty());
    // The one interior position lies directly below the largest int, so stepping on from it must
    // not overflow.
    s.min = INT_MAX - 2;
    s.max = INT_MAX;
    s.interval = 1;
    places = HorizontalLabelPlaces(s, StandardGeometry());
    EXPECT_EQ(Texts(places), (std::vector<std::string>{std::to_string(INT_MAX - 1)}));
}

}  // namespace

TEST(TrackSelection, SpanIsClampedIntoTheRange) {
    struct Case {
        int min, max, start, end;
        std::optional<std::pair<int, int>> span;
    };
    // Each end is clamped on its own, so 600 to 700 in a range up to 500 collapses to 500 to 500.
    // A start behind its end, as in 7 to 3, or an inverted range gives no span.
    const Case cases[] = {
        {0, 10, 2, 6, std::make_pair(2, 6)},    {0, 10, 0, 0, std::make_pair(0, 0)},
        {0, 10, -5, 4, std::make_pair(0, 4)},   {0, 10, 3, 40, std::make_pair(3, 10)},
        {0, 10, 7, 3, std::nullopt},            {0, 500, 600, 700, std::make_pair(500, 500)},
        {5, 5, 0, 9, std::make_pair(5, 5)},     {10, 0, 1, 2, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(motra::core::SelectionSpan(c.min, c.max, c.start, c.end), c.span)
            << c.min << ".." << c.max << " sel " << c.start << ".." << c.end;
}
