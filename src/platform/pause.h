#pragma once
// Timed waits that keep every window working, and the one flag that ends every
// wait loop when the program is being closed.
#include <QObject>
#include <cstdint>

namespace motra {

// Milliseconds since an arbitrary start, as an unsigned 32-bit count that wraps.
uint32_t TickCount();
// Tests move the counter close to its wrap; the offset is added to every reading.
void SetTickOffset(uint32_t offset);

// Processes pending events at least once, then until more than n ms have passed.
// Between passes it sleeps in the event loop on a timer, so a wait costs no
// processor time; events arriving meanwhile are handled at once. It returns early
// (after that first pass) once the program is closing.
void Pause(int n);

// Set when the main window closes: wait loops (clicks, typed lengths, playback,
// analyses) end at their next pass.
bool ProgramClosing();
void SetProgramClosing(bool closing);

// Raises Closing when the closing flag is set. A wait that runs a QEventLoop of its
// own connects its quit() to it, so it ends at once when the program closes.
class ClosingNotice : public QObject {
    Q_OBJECT
signals:
    void Closing();
};
ClosingNotice& ProgramClosingNotice();

}  // namespace motra
