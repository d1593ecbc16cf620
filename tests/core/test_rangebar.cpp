#include "core/rangebar.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using namespace motra::core;

namespace {

constexpr int W = kLeistenbreite;

TEST(RangeBar, StartLayoutForWholeFilm) {
    for (int L = 1; L <= 1000; ++L) {
        ASSERT_EQ(StartMarkerLeftForFrame(0, W, L), 37) << L;
        ASSERT_EQ(RangeBarLeftForFrame(0, W, L), 40) << L;
        ASSERT_EQ(RangeBarWidth(0, L, W, L), 198) << L;
        ASSERT_EQ(EndMarkerLeftForFrame(L, W, L), 233) << L;
        ASSERT_EQ(EndMarkerLeftAfterDrop(RangeBarLeftForFrame(0, W, L), RangeBarWidth(0, L, W, L)), 233) << L;
    }
    EXPECT_EQ(StartMarkerMin(), 37);
    EXPECT_EQ(EndMarkerMax(W), 233);
}

struct StartDragCase {
    int L;
    int markerLeft;  // where the drag left the start marker
    int frame;       // S chosen
    int barLeft;     // range bar's left edge for that S
    int afterDrop;   // the marker's left edge once the drag ended
};

TEST(RangeBar, StartMarkerDrag) {
    const StartDragCase cases[] = {
        {99, 38, 0, 40, 37},                                  // one frame = 2 pixels, f = 0.5 exactly rounds down
        {99, 39, 1, 42, 39},       {99, 40, 1, 42, 39},       // f = 1.5
        {100, 38, 1, 41, 38},                                 // f = 0.505
        {500, 137, 253, 140, 137},                            // f = 252.53
        {500, 136, 250, 139, 136},                            // the pixel a start at 252 is drawn on stands for 250
        {250, 37, 0, 40, 37},      {198, 100, 63, 103, 100},  // one frame = one pixel
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "L=" << c.L << " left=" << c.markerLeft);
        const int S = FrameFromStartMarker(c.markerLeft, W, c.L);
        EXPECT_EQ(S, c.frame);
        EXPECT_EQ(RangeBarLeftForFrame(S, W, c.L), c.barLeft);
        EXPECT_EQ(StartMarkerLeftAfterDrop(RangeBarLeftForFrame(S, W, c.L)), c.afterDrop);
    }
    // 500 frames, S = 252 taken with the start button: the marker is drawn at 136.
    EXPECT_EQ(StartMarkerLeftForFrame(252, W, 500), 136);
    EXPECT_EQ(RangeBarWidth(253, 500, W, 500), 97);
}

TEST(RangeBar, StartMarkerBounds) {
    struct {
        int candidate, E, L;
        DragVerdict verdict;
    } const cases[] = {
        {36, 500, 500, DragVerdict::ClampLow}, {-5, 500, 500, DragVerdict::ClampLow},
        {37, 500, 500, DragVerdict::Accept},   {234, 500, 500, DragVerdict::Accept},
        {235, 500, 500, DragVerdict::Ignore},  {54, 10, 100, DragVerdict::Accept},
        {55, 10, 100, DragVerdict::Ignore},    {37, 1, 1, DragVerdict::Accept},
        {38, 1, 1, DragVerdict::Ignore},       {233, 99, 99, DragVerdict::Accept},
        {234, 99, 99, DragVerdict::Ignore},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StartMarkerCandidate(c.candidate, c.E, W, c.L), c.verdict)
            << c.candidate << " E=" << c.E << " L=" << c.L;
    }
    // Whatever is accepted keeps the start before the end.
    for (int L = 1; L <= 600; ++L) {
        for (int E = 1; E <= L; ++E) {
            int highest = 37;
            while (StartMarkerCandidate(highest + 1, E, W, L) == DragVerdict::Accept) {
                ++highest;
            }
            ASSERT_LT(FrameFromStartMarker(highest, W, L), E) << "L=" << L << " E=" << E;
            ASSERT_GE(FrameFromStartMarker(37, W, L), 0);
        }
    }
}

TEST(RangeBar, EndMarkerBounds) {
    constexpr int L = 500;
    // Trunc(W / L) = 0: the end marker may reach the start marker's edge but not pass it.
    for (int S = 0; S < L; ++S) {
        const int startLeft = StartMarkerLeftForFrame(S, W, L);
        for (bool upperFirst : {false, true}) {
            ASSERT_EQ(EndMarkerCandidate(startLeft - 1, startLeft, W, L, upperFirst), DragVerdict::Ignore) << S;
            // The last start frames put the start marker right of the end marker's
            // upper bound (498 -> 234): then the end marker can only be clamped.
            const DragVerdict atEdge = startLeft <= EndMarkerMax(W) ? DragVerdict::Accept : DragVerdict::ClampHigh;
            ASSERT_EQ(EndMarkerCandidate(startLeft, startLeft, W, L, upperFirst), atEdge) << S;
        }
        ASSERT_GT(FrameFromEndMarker(startLeft, W, L), S) << "S=" << S;
    }
    EXPECT_EQ(StartMarkerLeftForFrame(497, W, L), 233);
    EXPECT_EQ(StartMarkerLeftForFrame(498, W, L), 234);
    // One frame = 2 pixels: the lower bound is two pixels right of the start marker.
    EXPECT_EQ(EndMarkerCandidate(38, 37, W, 99, false), DragVerdict::Ignore);
    EXPECT_EQ(EndMarkerCandidate(39, 37, W, 99, false), DragVerdict::Accept);
    EXPECT_EQ(FrameFromEndMarker(39, W, 99), 2);
    // Beyond the right end: clamped, in either order of the tests.
    EXPECT_EQ(EndMarkerCandidate(234, 37, W, L, true), DragVerdict::ClampHigh);
    EXPECT_EQ(EndMarkerCandidate(234, 37, W, L, false), DragVerdict::ClampHigh);
    EXPECT_EQ(EndMarkerCandidate(233, 37, W, L, true), DragVerdict::Accept);
    // A one-frame film: lower bound 235, upper 233, so for 234 the order decides.
    EXPECT_EQ(EndMarkerCandidate(234, 37, W, 1, true), DragVerdict::ClampHigh);
    EXPECT_EQ(EndMarkerCandidate(234, 37, W, 1, false), DragVerdict::Ignore);
}

TEST(RangeBar, EndMarkerFullyRightIsTheLastFrame) {
    for (int L = 1; L <= 1000; ++L) {
        const int right = EndMarkerMax(W);
        ASSERT_EQ(FrameFromEndMarker(right, W, L), L) << L;
        if (L >= 2) {
            for (bool upperFirst : {false, true}) {
                ASSERT_EQ(EndMarkerCandidate(right, 37, W, L, upperFirst), DragVerdict::Accept) << L;
                ASSERT_EQ(EndMarkerCandidate(right + 1, 37, W, L, upperFirst), DragVerdict::ClampHigh) << L;
            }
        }
    }
}

TEST(RangeBar, FrameFromEndMarkerRounding) {
    EXPECT_EQ(FrameFromEndMarker(36, W, 99), 0);  // f = 0.5
    EXPECT_EQ(FrameFromEndMarker(37, W, 99), 1);
    EXPECT_EQ(FrameFromEndMarker(36, W, 100), 1);     // f = 0.505
    EXPECT_EQ(FrameFromEndMarker(135, W, 500), 253);  // f = 252.53
    EXPECT_EQ(FrameFromEndMarker(35, W, 500), 0);
}

TEST(RangeBar, TakingTheShownFrame) {
    // Start at P: marker, bar and width as from the frame.
    EXPECT_EQ(StartMarkerLeftForFrame(120, W, 500), 37 + 47);
    EXPECT_EQ(RangeBarLeftForFrame(120, W, 500), 40 + 47);
    EXPECT_EQ(RangeBarWidth(120, 500, W, 500), 150);
    EXPECT_EQ(EndMarkerLeftForFrame(300, W, 500), 35 + 118);
    EXPECT_EQ(RangeBarWidth(0, 300, W, 500), 118);

    EXPECT_TRUE(StartFrameAllowed(499, 500));
    EXPECT_FALSE(StartFrameAllowed(500, 500));  // E itself as the start
    EXPECT_FALSE(StartFrameAllowed(501, 500));
    EXPECT_TRUE(EndFrameAllowed(1, 0));
    EXPECT_FALSE(EndFrameAllowed(0, 0));  // frame 0 as the end with S = 0
    EXPECT_FALSE(EndFrameAllowed(9, 10));

    EXPECT_EQ(RangeLabel(0, 500), "0-500");
    EXPECT_EQ(RangeLabel(253, 400), "253-400");
}

TEST(RangeBar, FrameRateForFilm) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::pair<double, int> cases[] = {
        {25.0, 25},    {60.0, 60},     {30.0, 30}, {29.97, 30}, {23.976, 24}, {59.94, 60},  {12.5, 13},
        {12.49, 12},   {240.0, 240},   {1.0, 1},   {0.4, 1},    {0.6, 1},     {999.0, 999}, {999.4, 999},
        {1000.0, 999}, {90000.0, 999}, {0.0, 25},  {-30.0, 25}, {nan, 25},    {inf, 25},    {-inf, 25},
    };
    for (const auto& [rate, field] : cases) {
        EXPECT_EQ(FrameRateForFilm(rate), field) << rate;
    }
}

TEST(RangeBar, FrameRateFromText) {
    const std::pair<const char*, int> cases[] = {
        {"", 1},    {"0", 1}, {"25", 25},   {"abc", 1},  {"1000", 999}, {"-5", 1},
        {"007", 7}, {"1", 1}, {"999", 999}, {"+30", 30}, {" 50 ", 50},  {"2.5", 1},
        {"12x", 1}, {"-", 1}, {"+", 1},     {"-0", 1},   {"000", 1},    {"99999999999999999999999", 999},
    };
    for (const auto& [text, rate] : cases) {
        EXPECT_EQ(FrameRateFromText(text), rate) << '"' << text << '"';
    }
}

TEST(RangeBar, NoFramesDividesNothing) {
    EXPECT_EQ(StartMarkerLeftForFrame(5, W, 0), 37);
    EXPECT_EQ(RangeBarWidth(0, 5, W, 0), 0);
    EXPECT_EQ(FrameFromStartMarker(100, W, 0), 0);
    EXPECT_EQ(FrameFromEndMarker(100, W, -1), 0);
}

}  // namespace

TEST(RangeBar, SteppedFrameRate) {
    const struct {
        int value, delta, expected;
    } cases[] = {
        {25, 1, 26}, {25, -1, 24}, {1, -1, 1}, {999, 1, 999}, {998, 1, 999}, {2, -1, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(SteppedFrameRate(c.value, c.delta), c.expected) << c.value << c.delta;
}
