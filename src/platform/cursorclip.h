#pragma once
// Keeps the mouse pointer inside a screen rectangle while the program awaits a drag
// or a click there, and lets it go again.
//
// On an X11 display the pointer is grabbed and confined to an input-only window
// laid over the rectangle and stacked below every other window, so it catches no
// click meant for them; events over the program's own windows arrive as usual.
// Elsewhere (offscreen, Wayland) the pointer is not held, but the request is still
// recorded, so callers behave the same and tests can see it.
//
// One confinement at a time: a new one replaces the last. Release() may be called
// at any time, also with nothing confined; the main window calls it when it closes.
// Use CursorClipGuard so that every way out of a wait releases the pointer.
#include <QRect>

namespace motra {

class CursorClip {
public:
    // Confines the pointer to the rectangle (screen pixels, edges included as Qt's
    // QRect has them). An empty rectangle confines nothing.
    static void Confine(const QRect& screenRect);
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
    explicit CursorClipGuard(const QRect& screenRect) { CursorClip::Confine(screenRect); }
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
