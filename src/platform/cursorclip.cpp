#include "platform/cursorclip.h"

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>
#include <QWidget>

#if __has_include(<xcb/xcb.h>) && defined(MOTRA_HAVE_XCB)
#include <xcb/xcb.h>
#include <cstdlib>
#define MOTRA_CURSORCLIP_XCB 1
#endif

namespace motra {
namespace {

bool gActive = false;
QRect gRect;

#ifdef MOTRA_CURSORCLIP_XCB
xcb_connection_t* gConn = nullptr;
xcb_window_t gFence = XCB_NONE;  // the input-only window the pointer is kept in
bool gGrabbed = false;

xcb_connection_t* Connection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

void Ungrab() {
    if (!gConn) return;
    if (gGrabbed) xcb_ungrab_pointer(gConn, XCB_CURRENT_TIME);
    if (gFence != XCB_NONE) xcb_destroy_window(gConn, gFence);
    xcb_flush(gConn);
    gGrabbed = false;
    gFence = XCB_NONE;
    gConn = nullptr;
}

// Grabs the pointer, reported to `owner` (the program's window it is held for;
// the fence when there is none). The grab names no cursor of its own: over the
// owner the display shows the owner's cursor, elsewhere in the fence too.
bool GrabFor(xcb_connection_t* c, xcb_window_t owner) {
    // owner_events: events over the program's own windows go to them as usual; no
    // event elsewhere is reported, so nothing arrives at the owner from outside it.
    // Another program may hold the pointer for a moment (a panel, a menu): try again briefly.
    for (int attempt = 0; attempt < 20; ++attempt) {
        xcb_grab_pointer_reply_t* reply =
            xcb_grab_pointer_reply(c,
                                   xcb_grab_pointer(c, 1, owner, 0, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC, gFence,
                                                    XCB_NONE, XCB_CURRENT_TIME),
                                   nullptr);
        const uint8_t status = reply ? reply->status : uint8_t(XCB_GRAB_STATUS_INVALID_TIME);
        std::free(reply);
        if (status == XCB_GRAB_STATUS_SUCCESS) return true;
        if (status == XCB_GRAB_STATUS_NOT_VIEWABLE) return false;
    }
    return false;
}

void Grab(const QRect& r, const QWidget* window) {
    xcb_connection_t* c = Connection();
    if (!c) return;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen) return;
    gConn = c;
    gFence = xcb_generate_id(c);
    const uint32_t mask = XCB_CW_OVERRIDE_REDIRECT;
    const uint32_t values[] = {1};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, gFence, screen->root, static_cast<int16_t>(r.x()),
                      static_cast<int16_t>(r.y()), static_cast<uint16_t>(r.width()), static_cast<uint16_t>(r.height()),
                      0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, mask, values);
    const uint32_t below[] = {XCB_STACK_MODE_BELOW};
    xcb_configure_window(c, gFence, XCB_CONFIG_WINDOW_STACK_MODE, below);
    xcb_map_window(c, gFence);
    const QWidget* top = window ? window->window() : nullptr;
    const xcb_window_t owner = top && top->isVisible() ? static_cast<xcb_window_t>(top->winId()) : XCB_NONE;
    // A window not yet on the screen cannot hold a grab; the fence always can.
    gGrabbed = (owner != XCB_NONE && GrabFor(c, owner)) || GrabFor(c, gFence);
    xcb_flush(c);
}
#else
void Ungrab() {}
void Grab(const QRect&, const QWidget*) {}
#endif

}  // namespace

void CursorClip::Confine(const QRect& screenRect, const QWidget* window) {
    Release();
    if (screenRect.isEmpty()) return;
    gActive = true;
    gRect = screenRect;
    Grab(screenRect, window);
}

void CursorClip::Release() {
    Ungrab();
    gActive = false;
    gRect = QRect();
}

bool CursorClip::Active() { return gActive; }

QRect CursorClip::Rect() { return gRect; }

bool CursorClip::Grabbed() {
#ifdef MOTRA_CURSORCLIP_XCB
    return gGrabbed;
#else
    return false;
#endif
}

}  // namespace motra
