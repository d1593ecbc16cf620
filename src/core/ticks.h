#pragma once
// Arithmetic on the millisecond tick counter. The counter is an unsigned 32-bit
// value that wraps after about 49.7 days, so every difference is taken modulo 2^32:
// a wait that starts just before the wrap and ends just after it still measures the
// few milliseconds that really passed.
#include <cstdint>

namespace motra::core {

// Milliseconds from start to now, modulo 2^32.
uint32_t TickElapsed(uint32_t start, uint32_t now);

// True when more than n milliseconds lie between start and now.
bool TickElapsedMoreThan(uint32_t start, uint32_t now, uint32_t n);

// The end test of a timed wait of n milliseconds: more than n have passed. A negative
// n is already over once any time (even none) has been measured, because the elapsed
// count is never below zero.
bool TimedWaitOver(uint32_t start, uint32_t now, int n);

}  // namespace motra::core
