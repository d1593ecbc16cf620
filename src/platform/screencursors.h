#pragma once
// The program's eight cursors and the screen-wide cursor.
//
// The cursor pictures 1 to 8 (drawn by the resource generator) are loaded once for
// the whole run into the slots of a cursor table: picture n goes to slot 8, 7, 5,
// 6, 1, 2, 3, 4. Any window may then use a slot, e.g. the calibrations of the video
// window and of the manual measurement use slots 6, 7 and 8, the manual overlay's
// pointer shapes slots 1 to 3.
//
// The screen-wide cursor overrides every window's own cursor until it is set back
// to the default (it is one override of the application, never stacked).
#include <QCursor>
#include <QPoint>
#include <optional>

namespace motra {

// The slots the program uses, by meaning.
inline constexpr int kCursorZeiger1 = 1;        // circle of 25 pixels divided by a cross
inline constexpr int kCursorZeiger2 = 2;        // circle of 31 pixels with a cross
inline constexpr int kCursorZeiger3 = 3;        // large cross of two 31-pixel lines
inline constexpr int kCursorErsterPunkt = 6;    // first calibration point
inline constexpr int kCursorZweiterPunkt = 7;   // second calibration point
inline constexpr int kCursorNullpunkt = 8;      // origin click

// Loads the eight pictures into their slots; later calls do nothing.
void LadeProgrammCursor();
bool ProgrammCursorGeladen();

// The cursor in slot 1 ... 8 (the arrow for a slot never loaded or out of range).
QCursor ProgrammCursor(int slot);
// The hot spot of the cursor in a slot ((0, 0) for none), for tests and callers
// that mark where a click lands.
QPoint ProgrammCursorHotSpot(int slot);

// The screen-wide cursor: a slot, a standard shape, or back to the default.
void SetScreenCursorSlot(int slot);
void SetScreenCursor(Qt::CursorShape shape);
void SetScreenCursorDefault();
// The screen-wide cursor in force, none for the default.
std::optional<QCursor> ScreenCursor();

}  // namespace motra
