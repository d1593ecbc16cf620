#include "core/ticks.h"

#include <gtest/gtest.h>

#include <cstdint>

using motra::core::TickElapsed;
using motra::core::TickElapsedMoreThan;
using motra::core::TimedWaitOver;

namespace {

struct ElapsedCase {
    uint32_t start;
    uint32_t now;
    uint32_t elapsed;
};

constexpr uint32_t kMax = 0xFFFFFFFFu;

TEST(Ticks, ElapsedIsTakenModulo32Bits) {
    const ElapsedCase cases[] = {
        {0, 0, 0},
        {100, 100, 0},
        {100, 140, 40},
        {kMax, 0, 1},                  // the wrap itself
        {kMax - 9, 10, 20},            // ten before, ten after the wrap
        {kMax - 99, kMax, 99},         // just before the wrap
        {0x80000000u, 0x7FFFFFFFu, kMax},  // "now" one behind start: almost a full turn
        {5, 4, kMax},
        {0, kMax, kMax},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TickElapsed(c.start, c.now), c.elapsed) << "start " << c.start << " now " << c.now;
    }
}

TEST(Ticks, MoreThanIsStrict) {
    struct Case {
        uint32_t start, now, n;
        bool over;
    };
    const Case cases[] = {
        {1000, 1000, 0, false},  // the counter has not moved: a wait of 0 goes on
        {1000, 1001, 0, true},   // any movement ends a wait of 0
        {1000, 1040, 40, false}, // exactly n is not yet more than n
        {1000, 1041, 40, true},
        {kMax - 19, 20, 40, false},  // 40 ms across the wrap
        {kMax - 19, 21, 40, true},
        {kMax, kMax, 0, false},
        {kMax, 0, 0, true},
        {kMax - 4, 3, 100, false},  // 8 ms across the wrap is not a huge elapsed time
        {0, kMax, kMax - 1, true},
        {0, kMax, kMax, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TickElapsedMoreThan(c.start, c.now, c.n), c.over)
            << "start " << c.start << " now " << c.now << " n " << c.n;
    }
}

TEST(Ticks, TimedWaitOverHandlesNegativeAndWrappedWaits) {
    struct Case {
        uint32_t start, now;
        int n;
        bool over;
    };
    const Case cases[] = {
        {500, 500, -1, true},  // a negative wait is over at the first look
        {500, 500, -1000, true},
        {500, 500, 0, false},
        {500, 501, 0, true},
        {kMax - 1, 1, 2, true},    // 3 ms across the wrap
        {kMax - 1, 0, 2, false},   // 2 ms across the wrap
        {0, 100, 100, false},
        {0, 101, 100, true},
        {kMax - 50, 2147483647u - 51, 2147483647, false},  // the largest int
        {kMax - 50, 2147483647u - 50, 2147483647, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimedWaitOver(c.start, c.now, c.n), c.over)
            << "start " << c.start << " now " << c.now << " n " << c.n;
    }
}

}  // namespace
