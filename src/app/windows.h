#pragma once
// The program's windows and the measurement they share. The program makes them at
// start: first the measurement, then the windows in the order Form1 (the main
// window), Form3 ... Form10, each handed what it reads and writes, and then wires
// the workbench's requests to the evaluation window. The workbench's windows are
// declared in workbench/forms.h; the evaluation window is declared here, where the
// two meet.
#include "workbench/forms.h"

class TForm8;
namespace motra {
class Messung;
}

extern TForm8* Form8;             // the evaluation window
extern motra::Messung* Messung1;  // the measurement the windows share

namespace motra {
// Creates the measurement and Form1, Form3 ... Form10 in that order (the main
// window's creation handler therefore runs before any other window exists).
void CreateForms();
// Destroys them in reverse order, the measurement last; used by the tests and at
// program end.
void DestroyForms();
}  // namespace motra
