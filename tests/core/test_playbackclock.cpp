#include "core/playbackclock.h"

#include <gtest/gtest.h>

using motra::core::PlaybackClock;

namespace {

struct Step {
    int frame;
    int rate;    // the field's rate read at this step
    double due;  // ms after a start at 1000
};

void Expect(int startRate, std::initializer_list<Step> steps) {
    PlaybackClock clock(1000.0, startRate);
    for (const Step& s : steps) EXPECT_NEAR(clock.DueMs(s.frame, s.rate), 1000.0 + s.due, 1e-9) << s.frame;
}

TEST(PlaybackClock, FrameKIsDueKOverTheRateAfterTheStart) {
    // 25 frames a second: one frame every 40 ms, frame 500 at 20 s.
    PlaybackClock clock(1000.0, 25);
    for (int k = 1; k <= 500; ++k) ASSERT_NEAR(clock.DueMs(k, 25), 1000.0 + 40.0 * k, 1e-6) << k;
    // Rates whose frame time is no whole number of ms do not drift.
    Expect(30, {{1, 30, 100.0 / 3}, {2, 30, 200.0 / 3}, {3, 30, 100.0}, {30, 30, 1000.0}});
    Expect(60, {{1, 60, 50.0 / 3}, {2, 60, 100.0 / 3}, {3, 60, 50.0}, {60, 60, 1000.0}});
    Expect(1, {{1, 1, 1000.0}, {2, 1, 2000.0}});
    Expect(999, {{1, 999, 1000.0 / 999}, {999, 999, 1000.0}});
}

TEST(PlaybackClock, ANewRatePacesFromTheFrameShownLast) {
    // 25 -> 50 before frame 3: frames 1 and 2 keep 40 and 80 ms, then 20 ms a frame.
    Expect(25, {{1, 25, 40}, {2, 25, 80}, {3, 50, 100}, {4, 50, 120}, {5, 10, 220}, {6, 10, 320}});
    // A rate below 1 counts as 1.
    Expect(0, {{1, 0, 1000}, {2, -5, 2000}, {3, 1, 3000}});
}

TEST(PlaybackClock, WaitIsWhatIsLeftRoundedUpAndNeverBelowZero) {
    const struct {
        double due;
        double now;
        int wait;
    } cases[] = {
        {1040.0, 1000.0, 40}, {1040.0, 1039.2, 1}, {1033.34, 1000.0, 34},
        {1040.0, 1040.0, 0},  {1040.0, 1100.0, 0},  // late: at once, nothing skipped
        {1000.0, 999.999, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(PlaybackClock::WaitMs(c.due, c.now), c.wait) << c.due << " " << c.now;
}

}  // namespace
