#include "core/ticks.h"

namespace motra::core {

uint32_t TickElapsed(uint32_t start, uint32_t now) {
    // Unsigned subtraction is defined modulo 2^32, which is exactly the wrap we need.
    return static_cast<uint32_t>(now - start);
}

bool TickElapsedMoreThan(uint32_t start, uint32_t now, uint32_t n) { return TickElapsed(start, now) > n; }

bool TimedWaitOver(uint32_t start, uint32_t now, int n) {
    if (n < 0) return true;
    return TickElapsedMoreThan(start, now, static_cast<uint32_t>(n));
}

}  // namespace motra::core
