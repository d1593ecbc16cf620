#pragma once
// The workbench's windows. Each is created once at start-up by the program
// (app/windows.h: CreateForms, in the order Form1, Form3 ... Form10), lives until
// the program ends and is only shown and hidden; the workbench's windows reach
// each other through these pointers. The evaluation window is not among them: the
// workbench meets it only through the signals the program connects.
class QWidget;
class TForm1;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm7;
class TForm9;
class TForm10;

extern TForm1* Form1;
extern TForm3* Form3;
extern TForm4* Form4;
extern TForm5* Form5;
extern TForm6* Form6;
extern TForm7* Form7;
extern TForm9* Form9;
extern TForm10* Form10;

namespace motra {
// How every other window belongs to the main window (CreateForms applies it to
// Form3 ... Form10, so a window added there follows it without further code):
// - each is a window of its own whose parent is Form1, so it goes with the main
//   window and never outlives the program; the manual panel's parent is the
//   overlay instead (a dialog of it), so the desktop keeps the panel in front of it;
// - it is hidden while the main window is minimised and comes back with it, so an
//   always-on-top window never floats above other programs meanwhile;
// - closing the main window ends the program: every window goes, every wait loop
//   and modal dialog ends, and the event loop returns, whatever window refuses a
//   close of its own (the video window does).
void AttachToMainWindow(QWidget* window);
void HideWithMainWindow();  // the main window was minimised
void ShowWithMainWindow();  // ... and restored
void EndProgram();          // the main window was closed
}  // namespace motra
