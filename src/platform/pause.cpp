#include "platform/pause.h"

#include "core/ticks.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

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
    // Each pass handles everything that is pending and then looks at the clock again.
    // There is no sleep and no blocking wait between passes: waiting for more events
    // would block until some event arrives, and a wait with nothing on the timer
    // list would then never end. Passing a maximum time to processEvents would not
    // save CPU either, as it does not sleep; it only stops early when events keep
    // coming. The waits are short (single frames, a 100 ms settle), so a busy loop is
    // the price of handing the time back exactly.
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (core::TimedWaitOver(start, TickCount(), n)) return;
    }
}

bool ProgramClosing() { return gProgramClosing; }

void SetProgramClosing(bool closing) { gProgramClosing = closing; }

}  // namespace motra
