#include "core/playbackclock.h"

#include <cmath>

namespace motra::core {

namespace {

int AtLeastOne(int rate) { return rate < 1 ? 1 : rate; }

}  // namespace

PlaybackClock::PlaybackClock(double startMs, int rate) : anchorMs_(startMs), rate_(AtLeastOne(rate)) {}

double PlaybackClock::DueMs(int frame, int rate) {
    rate = AtLeastOne(rate);
    if (rate != rate_) {
        // The frame shown last keeps its time; the new rate counts from there.
        const int last = frame - 1;
        anchorMs_ += (last - anchorFrame_) * 1000.0 / rate_;
        anchorFrame_ = last;
        rate_ = rate;
    }
    return anchorMs_ + (frame - anchorFrame_) * 1000.0 / rate_;
}

int PlaybackClock::WaitMs(double dueMs, double nowMs) {
    const double left = dueMs - nowMs;
    if (!(left > 0.0)) return 0;
    return static_cast<int>(std::ceil(left));
}

}  // namespace motra::core
