#pragma once
// Timed waits that keep every window working, and the one flag that ends every
// wait loop when the program is being closed.
#include <cstdint>

namespace motra {

// Milliseconds since an arbitrary start, as an unsigned 32-bit count that wraps.
uint32_t TickCount();
// Tests move the counter close to its wrap; the offset is added to every reading.
void SetTickOffset(uint32_t offset);

// Processes pending events at least once, then until more than n ms have passed.
// No sleep between passes, as waits for an analysis frame must stay short.
void Pause(int n);

// Set when the main window closes: wait loops (clicks, typed lengths, playback,
// analyses) end at their next pass.
bool ProgramClosing();
void SetProgramClosing(bool closing);

}  // namespace motra
