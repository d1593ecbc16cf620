#pragma once
// A desktop of its own for tests that drive motra as a user does: an Xvfb server
// with openbox as its window manager (which stacks, focuses and decorates windows
// by the same rules as the common desktops), motra started on it, mouse and keys
// given with XTest, and what the screen shows read back: pixels, which window is
// active, which windows lie above another, the cursor shown.
//
// Use:
//     motra::display::Desktop desktop;
//     std::string why;
//     bool skip = false;
//     if (!desktop.Start(1280, 1024, &why, &skip)) ...  // skip: no Xvfb or openbox
//     motra::display::Program motra;
//     ASSERT_TRUE(motra.Start(desktop, &why)) << why;
//     ASSERT_TRUE(motra.LoadFilm(path, &why)) << why;
//     motra.ClickControl(motra::display::kAutomatisch);
//     ... Click(x, y), Tap(XK_l, {XK_Control_L}), ShownCursor(), WindowsAbove(w) ...
//
// One desktop at a time per test program: the free functions below act on the one
// started last. A Program kills its process when it goes, the Desktop its server
// and window manager; every process started here also ends with the test program.
//
// Include it after GoogleTest: Xlib's macros (None, Bool) would break its headers.
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace motra::display {

void Sleep(std::chrono::milliseconds ms);
// Polls until done() holds or the time is up; gives done()'s last answer.
bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit);

class Desktop {
public:
    Desktop() = default;
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    // Starts the X server with one screen of w x h pixels and the window manager,
    // and returns when the window manager runs. False with the reason otherwise
    // (*skip is set when Xvfb or openbox is not installed: nothing to test then).
    bool Start(int w, int h, std::string* why, bool* skip = nullptr);
    void Stop();

    Display* X() const { return x_; }
    const std::string& Name() const { return name_; }  // ":N"
    // A directory of this desktop's own (removed at the end): films, the
    // program's working directory, the window manager's settings.
    const std::string& Dir() const { return dir_; }

private:
    pid_t xvfb_ = -1;
    pid_t wm_ = -1;
    Display* x_ = nullptr;
    std::string name_;
    std::string dir_;
};

// The film control panel's corner on the screen; its controls from there.
struct Panel {
    int x = 0, y = 0;
    int X(int px) const { return x + px; }
    int Y(int py) const { return y + py; }
};

// A control of the main window where the layout places it, in the coordinates of
// the window's central area (below the menu bar), with the default settings.
struct Place {
    int x, y;
};
inline constexpr Place kFilmPanel{7, 320};      // the film control panel's corner
inline constexpr Place kManuell{460, 392};      // "Manuell" of the question after a load
inline constexpr Place kAutomatisch{590, 392};  // "Automatisch"
inline constexpr Place kSuchgebiet{690, 371};   // "Suchgebiet" on the colour panel

inline constexpr Place kKalibrierung{454, 535};  // "Kalibrierung" on the action panel
inline constexpr Place kFilmanalyse{575, 535};   // "Filmanalyse" beside it
inline constexpr Place kAuswertung{697, 535};    // "Auswertung"
// Controls of the evaluation window ("Auswertung"), in its central area.
inline constexpr Place kExport{65, 396};      // "Export" on its export panel
inline constexpr Place kTextFormat{45, 457};  // "Text-Format" below it

// motra on the desktop, in the desktop's directory.
class Program {
public:
    ~Program();
    // Starts it and waits for its main window.
    bool Start(const Desktop& desktop, std::string* why);
    // Loads a film as a user does: the main window activated (as a click on it
    // would), Ctrl+L, the path typed into the open dialog, Enter. Returns when the
    // video window shows the film's first frame; nothing is activated afterwards.
    bool LoadFilm(const std::string& path, std::string* why);
    // Where the film control panel is, as found after the last load.
    Panel FilmPanel() const { return panel_; }
    // Clicks a control of the main window.
    void ClickControl(Place p) const;
    // Clicks a control of another of the program's windows with a menu bar (the
    // evaluation window); its menu bar is as high as the main window's.
    void ClickControlOf(Window w, Place p) const;
    // Waits until the process has ended; its status then in *status.
    bool WaitEnded(std::chrono::milliseconds limit, int* status);
    void Kill();

    Window Main() const { return main_; }
    Window Video() const { return video_; }
    bool Running() const { return pid_ > 0; }
    pid_t Pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    Window main_ = 0;
    Window video_ = 0;
    Panel panel_;
};

// The range bar of the film control panel: the only pure blue run of its kind on
// the main window; its geometry tells the analysed range (198 pixels wide for the
// whole film).
struct RangeBar {
    int left = -1, top = -1, width = 0;  // root coordinates
};
RangeBar FindRangeBar(Window main);

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool Overlaps(const Rect& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
    bool Contains(const Rect& o) const { return o.x >= x && o.y >= y && o.x + o.w <= x + w && o.y + o.h <= y + h; }
    int CentreX() const { return x + w / 2; }
    int CentreY() const { return y + h / 2; }
};

// ---- windows (the programs' own windows, not the window manager's frames)

std::string WindowName(Window w);
bool Viewable(Window w);
// The client windows the window manager manages, oldest first.
std::vector<Window> ClientWindows();
// A viewable client window whose name passes the test, or 0.
Window FindWindow(const std::function<bool(const std::string&)>& nameFits);
Window WaitForWindow(const std::function<bool(const std::string&)>& nameFits,
                     std::chrono::milliseconds limit = std::chrono::seconds(10));
// A viewable dialog of `owner` (a window transient for it), or 0.
Window FindDialogOf(Window owner);
Window WaitForDialogOf(Window owner, std::chrono::milliseconds limit = std::chrono::seconds(5));
// The client area on the screen.
Rect RootRect(Window w);
// The window with the frame the window manager gives it, on the screen.
Rect FrameRect(Window w);
// The whole screen.
Rect ScreenRect();
// The screen's available area, as the window manager gives it (its work area);
// the whole screen when it gives none.
Rect WorkArea();

// A shown top-level window with the frame around it on the screen.
struct ShownWindow {
    std::string name;
    Rect frame;  // the window manager's frame, or the window itself where it has none (menus, tool tips)
};
// Every shown top-level window of the process, managed or not (the process names
// itself on its windows, as the desktop's own programs ask).
std::vector<ShownWindow> WindowsOf(pid_t pid);
// The frame number stamped into the film picture a window shows (-1: none), also
// where the film stands between bars.
int ShownFrame(Window w);
// The window that has the keyboard, as the window manager says.
Window ActiveWindow();
// Activates a window as the user does by clicking it or choosing it in a task
// bar; also restores a minimised one. True when it became active.
bool Activate(Window w);
// Minimises it through the window manager; true when it is no longer shown.
bool Minimise(Window w);
// The names of the shown windows stacked above `w` that cover part of it
// (empty: nothing hides it).
std::vector<std::string> WindowsAbove(Window w);

// ---- the screen

// The screen's picture of a rectangle, as 0xFFRRGGBB words.
std::vector<uint32_t> Grab(const Rect& r);

struct CursorImage {
    int w = 0, h = 0, xhot = 0, yhot = 0;
    std::vector<uint32_t> argb;  // w x h, row by row
    bool Opaque(int x, int y) const {
        return x >= 0 && y >= 0 && x < w && y < h && (argb[size_t(y) * size_t(w) + size_t(x)] >> 24) != 0;
    }
    // A cross: the picture reaches out from the hot spot in all four directions.
    bool IsCross() const;
    bool operator==(const CursorImage& o) const {
        return w == o.w && h == o.h && xhot == o.xhot && yhot == o.yhot && argb == o.argb;
    }
};
// The cursor the display shows now.
CursorImage ShownCursor();

// ---- input

void MoveTo(int x, int y);
void Button(bool down, unsigned button = 1);
void Click(int x, int y, unsigned button = 1);
void Key(KeySym sym, bool down);
// A key pressed and released while the `held` keys are down.
void Tap(KeySym sym, std::initializer_list<KeySym> held = {});
// Types letters, digits and / . - _ as keys.
void Type(const std::string& text);
// The text on the clipboard, or nothing.
std::optional<std::string> Clipboard();

}  // namespace motra::display
