#pragma once
// Keeps the mouse pointer inside a screen rectangle while the program awaits a drag
// or a click there, and lets it go again.
//
// On an X11 display the pointer is grabbed and confined to an input-only window
// laid over the rectangle and stacked below every other window, so it catches no
// click meant for them; events over the program's own windows arrive as usual.
// The grab is held for the program's window the pointer is kept for, so the cursor
// the program shows (the cross, a calibration cursor, any change of it during the
// wait) is the one the display shows, not the desktop's arrow.
// Elsewhere (offscreen, Wayland) the pointer is not held, but the request is still
// recorded, so callers behave the same and tests can see it.
//
// One confinement at a time: a new one replaces the last. Release() may be called
// at any time, also with nothing confined; the main window calls it when it closes.
// Use CursorClipGuard so that every way out of a wait releases the pointer.
#include <QRect>

class QWidget;

namespace motra {

class CursorClip {
public:
    // Confines the pointer to the rectangle (screen pixels, edges included as Qt's
    // QRect has them) for the program's `window`, whose cursor shows meanwhile
    // (with none, the desktop's). An empty rectangle confines nothing.
    static void Confine(const QRect& screenRect, const QWidget* window = nullptr);
    static void Release();

    // A confinement is in force (recorded on every platform).
    static bool Active();
    static QRect Rect();
    // The display really holds the pointer (X11 only).
    static bool Grabbed();
};

// Confines for the lifetime of the guard.
class CursorClipGuard {
public:
    explicit CursorClipGuard(const QRect& screenRect, const QWidget* window = nullptr) {
        CursorClip::Confine(screenRect, window);
    }
    ~CursorClipGuard() { CursorClip::Release(); }
    CursorClipGuard(const CursorClipGuard&) = delete;
    CursorClipGuard& operator=(const CursorClipGuard&) = delete;
};

}  // namespace motra

namespace motra {
// A screen rectangle from its edges, right and bottom outside it (as the
// program's rectangles give them).
inline QRect RectFromEdges(int left, int top, int right, int bottom) {
    return QRect(left, top, right - left, bottom - top);
}
}  // namespace motra
