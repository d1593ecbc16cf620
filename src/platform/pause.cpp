#include "platform/pause.h"

#include "core/ticks.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <atomic>

namespace motra {
namespace {

const QElapsedTimer& Clock() {
    static const QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock;
}

std::atomic<uint32_t> gTickOffset{0};
bool gProgramClosing = false;

}  // namespace

uint32_t TickCount() {
    // Truncation to 32 bits is deliberate: the counter wraps like a system tick count,
    // and every wait measures with wrap-safe differences.
    return static_cast<uint32_t>(Clock().elapsed()) + gTickOffset.load(std::memory_order_relaxed);
}

void SetTickOffset(uint32_t offset) {
    gTickOffset.store(offset, std::memory_order_relaxed);
}

void Pause(int n) {
    const uint32_t start = TickCount();
    // Everything pending is handled at least once, even for a wait of 0.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    while (!core::TimedWaitOver(start, TickCount(), n) && !ProgramClosing()) {
        // Sleep in an event loop until the time is up: events (clicks, repaints, the
        // player's timer) are handled as they come, and the loop ends on the timer,
        // when the program closes, or when the application leaves its event loops.
        // "More than n" ms: one millisecond beyond what is left.
        const int left = n - static_cast<int>(core::TickElapsed(start, TickCount())) + 1;
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        QObject::connect(&ProgramClosingNotice(), &ClosingNotice::Closing, &loop, &QEventLoop::quit);
        timer.start(std::max(1, left));
        if (loop.exec() != 0) break;  // the application is ending its event loops
    }
}

bool ProgramClosing() { return gProgramClosing; }

void SetProgramClosing(bool closing) {
    const bool starts = closing && !gProgramClosing;
    gProgramClosing = closing;
    if (starts) emit ProgramClosingNotice().Closing();
}

ClosingNotice& ProgramClosingNotice() {
    static ClosingNotice notice;
    return notice;
}

}  // namespace motra
