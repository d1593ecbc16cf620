/*
 * Runs a private X server and window manager for a test, starts the tested program on them, feeds
 * it mouse and key input through XTest and reads back what the screen shows. Desktop::Start must
 * succeed first, because it sets the shared connection gX that the free functions work on.
 * Program::Start then finds the main window, and LoadFilm finds the video window and the panel
 * position from which the control clicks are computed. Requests to the window manager bring no
 * direct answer, so their effect is polled with WaitFor. Desktop::Stop ends the processes and
 * removes the temporary directory.
 */
#include "display/desktop.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xfixes.h>

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <thread>

#include "fixtures/fixturefilm.h"

namespace motra::display {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

// Set by Desktop::Start as soon as the connection is open, since the wait for the window manager
// already reads through it. Null again once that desktop stops.
Display* gX = nullptr;  // the desktop started last

constexpr const char* kMainWindowName = "Devir3.64 ohneLog";

// Splits PATH at the colons and tries each piece: "/usr/bin:/bin" gives "/usr/bin" (start 0, end
// 8) and then "/bin" (start 9, no colon left, so the loop ends). Empty pieces are skipped rather
// than taken as the current directory.
bool OnPath(const char* program) {
    const char* path = std::getenv("PATH");
    if (!path) return false;
    const std::string all(path);
    size_t start = 0;
    while (start <= all.size()) {
        const size_t end = all.find(':', start);
        const std::string dir = all.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return false;
}

Window Root() { return DefaultRootWindow(gX); }

// False creates the atom when the server does not know it yet, so a name nobody has used still
// gives a usable atom.
Atom A(const char* name) { return XInternAtom(gX, name, False); }

// Waits until the server has handled everything sent so far. False keeps the events already
// queued; Clipboard needs that, as its answer may arrive during this call.
void Sync() { XSync(gX, False); }

// The 32-bit items of a window property (windows, cardinals), or none.
std::vector<unsigned long> Property(Window w, const char* name, Atom type) {
    std::vector<unsigned long> out;
    Atom actual;
    int format;
    unsigned long items, after;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(gX, w, A(name), 0, 4096, False, type, &actual, &format, &items, &after, &data) == Success &&
        data && format == 32) {
        // Xlib hands out format 32 items as C longs, even where a long has 64 bits, so reading
        // them as uint32_t would give wrong values.
        const auto* values = reinterpret_cast<const unsigned long*>(data);
        out.assign(values, values + items);
    }
    if (data) XFree(data);
    return out;
}

// Like Property, but for 8-bit data. The length 4096 counts 32-bit units, so text beyond 16384
// bytes is cut off.
std::string TextProperty(Window w, const char* name, Atom type) {
    std::string out;
    Atom actual;
    int format;
    unsigned long items, after;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(gX, w, A(name), 0, 4096, False, type, &actual, &format, &items, &after, &data) == Success &&
        data && format == 8)
        out.assign(reinterpret_cast<const char*>(data), items);
    if (data) XFree(data);
    return out;
}

// The child of the root window that holds w (its frame under a window manager).
Window TopLevelOf(Window w) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned n = 0;
    // Climbs from parent to parent until the parent is the root. A window without a frame is
    // returned itself; the root has no parent, so it ends the loop with 0, as does a window that
    // has gone.
    while (w && XQueryTree(gX, w, &root, &parent, &children, &n)) {
        if (children) XFree(children);
        if (parent == root) return w;
        w = parent;
    }
    return 0;
}

// The window manager runs once it names its check window on the root window.
bool WindowManagerRuns() {
    const auto check = Property(Root(), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    if (check.empty()) return false;
    // The check window must name itself too. A property left on the root by a manager that has
    // ended points to a window that is gone, and this second read then comes back empty.
    const auto self = Property(Window(check[0]), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    return !self.empty() && self[0] == check[0];
}

void SendToRoot(Window w, const char* message, long l0, long l1 = 0, long l2 = 0) {
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = w;
    ev.xclient.message_type = A(message);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = l0;
    ev.xclient.data.l[1] = l1;
    ev.xclient.data.l[2] = l2;
    // The window manager is the client that selects SubstructureRedirect on the root window, so
    // this mask is what delivers the request to it.
    XSendEvent(gX, Root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &ev);
    Sync();
}

// A child process that ends with the test program, however that ends.
pid_t Spawn(const std::function<void()>& child) {
    // Taken before the fork, so that the child can compare it with its parent afterwards.
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the parent died before prctl took effect, no death signal would ever come. The child
        // then has another parent already and must end by itself.
        if (getppid() != parent) _exit(1);
        child();
        // Reached when the exec in child() failed. _exit leaves without running the exit handlers
        // and flushing the buffers copied from the test program.
        _exit(127);
    }
    return pid;
}

// Windows come and go while a test looks at them; a request about one that has
// gone fails quietly instead of ending the test program.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

void Reap(pid_t& pid, int signal) {
    // Covers a process that was never started, a failed fork and a second call. kill with -1 would
    // signal every process the user may signal.
    if (pid <= 0) return;
    kill(pid, signal);
    // Blocks until the process has ended, so no zombie stays behind and the next step of a
    // shutdown can rely on it being gone.
    waitpid(pid, nullptr, 0);
    pid = -1;
}

}  // namespace

void Sleep(std::chrono::milliseconds ms) { std::this_thread::sleep_for(ms); }

bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto end = Clock::now() + limit;
    while (Clock::now() < end) {
        if (done()) return true;
        Sleep(50ms);
    }
    // One last look after the deadline, so a condition that came true during the final sleep still
    // counts, and a limit of zero still tests once.
    return done();
}

// ---------------------------------------------------------------- the desktop

Desktop::~Desktop() { Stop(); }

// `why` must not be null, while `skip` may be. A failure part way leaves what was already started
// in the members, and Stop or the destructor clears it up.
bool Desktop::Start(int w, int h, std::string* why, bool* skip) {
    if (skip) *skip = false;
    for (const char* program : {"Xvfb", "openbox"}) {
        if (!OnPath(program)) {
            *why = std::string(program) + " is not installed";
            if (skip) *skip = true;
            return false;
        }
    }
    // mkdtemp writes the chosen name over the X characters, so this must be a writable array and
    // not a pointer to a literal.
    char dirTemplate[] = "/tmp/motra-desktop-XXXXXX";
    if (!mkdtemp(dirTemplate)) {
        *why = "no temporary directory";
        return false;
    }
    dir_ = dirTemplate;

    // The server picks a free display number itself and writes it to us.
    int fds[2];
    if (pipe(fds) != 0) {
        *why = "no pipe";
        return false;
    }
    const std::string screen = std::to_string(w) + "x" + std::to_string(h) + "x24";
    xvfb_ = Spawn([&] {
        close(fds[0]);
        const int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, 1);
        dup2(devnull, 2);
        // The write end stays open across the exec under the same number, so the number can be
        // handed to Xvfb as an argument.
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
               static_cast<char*>(nullptr));
    });
    // The parent has to close its copy of the write end. Otherwise the read loop would wait
    // forever if Xvfb ended without writing a number, as the pipe would never report its end.
    close(fds[1]);
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) {
        *why = "Xvfb gave no display number";
        return false;
    }
    name_ = ":" + number;
    x_ = XOpenDisplay(name_.c_str());
    if (!x_) {
        *why = "cannot open " + name_;
        return false;
    }
    gX = x_;
    // Xlib's default handler ends the process on an error. This one holds for the whole test
    // program, not just for this connection.
    XSetErrorHandler(IgnoreXError);
    int ev, err, major, minor;
    if (!XTestQueryExtension(x_, &ev, &err, &major, &minor) || !XFixesQueryExtension(x_, &ev, &err)) {
        *why = "the server lacks XTest or XFixes";
        return false;
    }

    // The window manager with its own settings as installed (a user's own would
    // change the rules), its output kept for a look after a failure.
    wm_ = Spawn([&] {
        const std::string log = dir_ + "/openbox.log";
        const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(out, 1);
        dup2(out, 2);
        setenv("DISPLAY", name_.c_str(), 1);
        setenv("HOME", dir_.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (dir_ + "/config").c_str(), 1);
        setenv("XDG_CACHE_HOME", (dir_ + "/cache").c_str(), 1);
        setenv("XDG_DATA_HOME", (dir_ + "/data").c_str(), 1);
        execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
    });
    if (!WaitFor(WindowManagerRuns, 10s)) {
        *why = "openbox did not start (see " + dir_ + "/openbox.log)";
        return false;
    }
    return true;
}

// The order matters: the connection is closed while the server still runs, because Xlib ends the
// whole program when it loses its server. A second call finds nothing left to do, so the
// destructor may follow an explicit Stop.
void Desktop::Stop() {
    Reap(wm_, SIGTERM);
    if (x_) XCloseDisplay(x_);
    // A desktop started later may have taken gX over, and then it must stay.
    if (gX == x_) gX = nullptr;
    x_ = nullptr;
    Reap(xvfb_, SIGTERM);
    // With an error code remove_all reports failures without throwing, which matters because this
    // also runs from the destructor.
    std::error_code ignored;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
    dir_.clear();
}

// ---------------------------------------------------------------- the program

Program::~Program() { Kill(); }

bool Program::Start(const Desktop& desktop, std::string* why) {
    const std::string display = desktop.Name();
    const std::string dir = desktop.Dir();
    pid_ = Spawn([&] {
        if (chdir(dir.c_str()) != 0) _exit(126);
        setenv("DISPLAY", display.c_str(), 1);
        // Together with the removed WAYLAND_DISPLAY this keeps Qt on the X server of the test,
        // even when the tests run inside a Wayland session.
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
        unsetenv("WAYLAND_DISPLAY");
        execl(MOTRA_PROGRAM, MOTRA_PROGRAM, static_cast<char*>(nullptr));
    });
    // Found by its exact name and kept as an id, because the caption changes once a film is
    // loaded.
    main_ = WaitForWindow([](const std::string& n) { return n == kMainWindowName; }, 20s);
    if (!main_) {
        *why = "the main window did not appear";
        return false;
    }
    Sleep(300ms);
    return true;
}

// Each step waits for a visible effect of the one before, since keys go to whichever window has
// the keyboard at that moment. On failure `why` names the step that did not happen.
bool Program::LoadFilm(const std::string& path, std::string* why) {
    if (!Activate(main_)) {
        *why = "the main window cannot be activated";
        return false;
    }
    Tap(XK_l, {XK_Control_L});
    const Window dialog = WaitForDialogOf(main_);
    if (!dialog) {
        *why = "Ctrl+L opened no dialog";
        return false;
    }
    if (ActiveWindow() != dialog && !Activate(dialog)) {
        *why = "the open dialog does not get the keyboard";
        return false;
    }
    Sleep(300ms);
    Type(path);
    Tap(XK_Return);
    if (!WaitFor([&] { return !Viewable(dialog); }, 5s)) {
        *why = "the open dialog stayed";
        return false;
    }
    // Only the file name appears in the caption: "/tmp/x/a.avi" gives "MOTRA - a.avi".
    const std::string caption = "MOTRA - " + std::filesystem::path(path).filename().string();
    if (!WaitFor([&] { return WindowName(main_) == caption; }, 10s)) {
        *why = "the main window's caption did not become \"" + caption + "\"";
        return false;
    }
    video_ = WaitForWindow([](const std::string& n) { return n == "Form3"; });
    if (!video_ || !WaitFor([&] { return ShownFrame(video_) == 0; }, 5s)) {
        *why = "the video window does not show frame 0";
        return false;
    }
    // A load sets the range to the whole film: the bar has its full width.
    RangeBar bar;
    if (!WaitFor([&] { return (bar = FindRangeBar(main_)).width == 198; }, 10s)) {
        *why = "no range bar on the film control panel";
        return false;
    }
    // The bar starts 40 pixels right of the panel's corner and 88 below it, so a bar at (147, 468)
    // puts the panel at (107, 380).
    panel_ = {bar.left - 40, bar.top - 88};
    return true;
}

// panel_ minus kFilmPanel is the screen position of the central area. With the panel at (107, 380)
// that is (100, 60), and kAutomatisch is clicked at (690, 452). The position dates from the last
// LoadFilm, so the main window must not have moved since.
void Program::ClickControl(Place p) const { Click(panel_.x - kFilmPanel.x + p.x, panel_.y - kFilmPanel.y + p.y); }

void Program::ClickControlOf(Window w, Place p) const {
    // The main window's central area begins where its menu bar ends; so does the other's.
    const Rect main = RootRect(main_);
    const Rect other = RootRect(w);
    // Central area minus window corner gives the menu bar's height. With the main window at (100,
    // 30) and the panel at (107, 380) it is 30, so kExport in a window at (400, 200) is clicked at
    // (465, 626).
    Click(other.x + panel_.x - kFilmPanel.x - main.x + p.x, other.y + panel_.y - kFilmPanel.y - main.y + p.y);
}

RangeBar FindRangeBar(Window main) {
    const Rect r = RootRect(main);
    const std::vector<uint32_t> px = Grab(r);
    RangeBar bar;
    for (int y = 0; y < r.h && bar.left < 0 && !px.empty(); ++y) {
        int run = 0;
        // Goes one step past the last pixel, where `blue` is false, so that a run touching the
        // right edge is closed as well.
        for (int x = 0; x <= r.w; ++x) {
            // Grab sets the top byte to 0xFF, so only the colour bytes are compared.
            const bool blue = x < r.w && (px[size_t(y) * size_t(r.w) + size_t(x)] & 0xFFFFFFu) == 0x0000FFu;
            if (blue) {
                ++run;
                continue;
            }
            // Shorter blue runs are passed over, so a bar narrower than 60 pixels is not found.
            // Here x is one past the run: pixels 47 to 244 end at x = 245 with run 198, which
            // gives left 47.
            if (run >= 60) {
                bar = {r.x + x - run, r.y + y, run};
                break;
            }
            run = 0;
        }
    }
    return bar;
}

bool Program::WaitEnded(std::chrono::milliseconds limit, int* status) {
    if (pid_ <= 0) return false;
    const bool ended = WaitFor([&] { return waitpid(pid_, status, WNOHANG) == pid_; }, limit);
    // waitpid has already collected the process, and its number may be used again, so Kill must
    // not signal it afterwards.
    if (ended) pid_ = -1;
    return ended;
}

void Program::Kill() { Reap(pid_, SIGKILL); }

// ---------------------------------------------------------------- windows

std::string WindowName(Window w) {
    std::string name = TextProperty(w, "_NET_WM_NAME", A("UTF8_STRING"));
    if (!name.empty()) return name;
    char* plain = nullptr;
    if (XFetchName(gX, w, &plain) && plain) name = plain;
    if (plain) XFree(plain);
    return name;
}

// IsViewable requires all parents to be mapped too, so a client inside a hidden frame does not
// count as shown.
bool Viewable(Window w) {
    XWindowAttributes a;
    return w && XGetWindowAttributes(gX, w, &a) && a.map_state == IsViewable;
}

std::vector<Window> ClientWindows() {
    std::vector<Window> out;
    for (unsigned long w : Property(Root(), "_NET_CLIENT_LIST", XA_WINDOW)) out.push_back(Window(w));
    return out;
}

Window FindWindow(const std::function<bool(const std::string&)>& nameFits) {
    for (Window w : ClientWindows())
        if (Viewable(w) && nameFits(WindowName(w))) return w;
    return 0;
}

Window WaitForWindow(const std::function<bool(const std::string&)>& nameFits, std::chrono::milliseconds limit) {
    Window w = 0;
    // The last poll leaves its result in w, so a timeout returns 0.
    WaitFor([&] { return (w = FindWindow(nameFits)) != 0; }, limit);
    return w;
}

Window FindDialogOf(Window owner) {
    for (Window w : ClientWindows()) {
        Window forWhom = 0;
        if (Viewable(w) && XGetTransientForHint(gX, w, &forWhom) && forWhom == owner) return w;
    }
    return 0;
}

Window WaitForDialogOf(Window owner, std::chrono::milliseconds limit) {
    Window w = 0;
    WaitFor([&] { return (w = FindDialogOf(owner)) != 0; }, limit);
    return w;
}

Rect RootRect(Window w) {
    XWindowAttributes a;
    Rect r;
    if (!XGetWindowAttributes(gX, w, &a)) return r;
    Window child;
    // The position in the attributes is relative to the parent, which is the frame under a window
    // manager. Translating the window's own corner gives root coordinates. A window that has gone
    // yields the empty rectangle above, for which Grab returns no pixels.
    XTranslateCoordinates(gX, w, Root(), 0, 0, &r.x, &r.y, &child);
    r.w = a.width;
    r.h = a.height;
    return r;
}

Rect FrameRect(Window w) {
    const Window top = TopLevelOf(w);
    return top ? RootRect(top) : Rect{};
}

Rect ScreenRect() { return RootRect(Root()); }

Rect WorkArea() {
    const auto desktop = Property(Root(), "_NET_CURRENT_DESKTOP", XA_CARDINAL);
    const auto areas = Property(Root(), "_NET_WORKAREA", XA_CARDINAL);
    // The property holds four numbers per desktop, so desktop 1 uses items 4 to 7 and the list
    // needs at least 8.
    const size_t at = 4 * (desktop.empty() ? 0 : desktop[0]);
    if (areas.size() < at + 4) return ScreenRect();
    return {int(areas[at]), int(areas[at + 1]), int(areas[at + 2]), int(areas[at + 3])};
}

std::vector<ShownWindow> WindowsOf(pid_t pid) {
    std::vector<ShownWindow> out;
    auto ofProcess = [&](Window w) {
        const auto owner = Property(w, "_NET_WM_PID", XA_CARDINAL);
        return !owner.empty() && pid_t(owner[0]) == pid;
    };
    const std::vector<Window> clients = ClientWindows();
    Window root = 0, parent = 0, *children = nullptr;
    unsigned n = 0;
    if (!XQueryTree(gX, Root(), &root, &parent, &children, &n)) return out;
    for (unsigned i = 0; i < n; ++i) {
        const Window top = children[i];
        XWindowAttributes a;
        // InputOnly windows can be mapped but draw nothing, so they are left out along with the
        // hidden ones.
        if (!XGetWindowAttributes(gX, top, &a) || a.map_state != IsViewable || a.c_class != InputOutput) continue;
        if (ofProcess(top)) {  // not managed: a menu, a tool tip
            out.push_back({WindowName(top), RootRect(top)});
            continue;
        }
        // A frame belongs to the window manager, so the process is looked up on the client inside
        // it, and the frame's rectangle is reported with the client's name.
        for (Window client : clients)
            if (TopLevelOf(client) == top && ofProcess(client)) out.push_back({WindowName(client), RootRect(top)});
    }
    if (children) XFree(children);
    return out;
}

namespace {

// Where a picture of w x h pixels shows the film: a film of another shape than its
// window stands between two bars of one colour, above and below it or left and
// right of it. A film's own top rows are never of one colour (its frame number is
// stamped there), so a picture without bars is all film.
Rect FilmIn(const std::vector<uint32_t>& px, int w, int h) {
    // The corner pixel gives the bar colour, so px must not be empty; ShownFrame checks that
    // first.
    const uint32_t bar = px[0];
    auto barRow = [&](int y) {
        for (int x = 0; x < w; ++x)
            if (px[size_t(y) * size_t(w) + size_t(x)] != bar) return false;
        return true;
    };
    auto barColumn = [&](int x) {
        for (int y = 0; y < h; ++y)
            if (px[size_t(y) * size_t(w) + size_t(x)] != bar) return false;
        return true;
    };
    int top = 0, left = 0;
    while (top < h && barRow(top)) ++top;
    // If every row has the bar colour, top reaches h and there is no film to set apart, so the
    // whole picture is returned in the end. With bars in rows 0 to 9 and 90 to 99 of 100, the film
    // is 80 rows from row 10.
    if (top > 0 && top < h) {
        int bottom = h;
        while (bottom > top && barRow(bottom - 1)) --bottom;
        return {0, top, w, bottom - top};
    }
    while (left < w && barColumn(left)) ++left;
    if (left > 0 && left < w) {
        int right = w;
        while (right > left && barColumn(right - 1)) --right;
        return {left, 0, right - left, h};
    }
    return {0, 0, w, h};
}

}  // namespace

int ShownFrame(Window w) {
    const Rect r = RootRect(w);
    const std::vector<uint32_t> px = Grab(r);
    if (px.empty()) return -1;
    const Rect film = FilmIn(px, r.w, r.h);
    const uint32_t* corner = px.data() + size_t(film.y) * size_t(r.w) + size_t(film.x);
    // The row step stays that of the whole window, r.w * 4 bytes, even where bars make the film
    // narrower. The pixels come from the screen, so anything lying over the window is read with
    // them.
    return motra::fixtures::ReadStampedFrameNumber(reinterpret_cast<const uint8_t*>(corner), r.w * 4, film.w, film.h);
}

Window ActiveWindow() {
    const auto active = Property(Root(), "_NET_ACTIVE_WINDOW", XA_WINDOW);
    return active.empty() ? 0 : Window(active[0]);
}

bool Activate(Window w) {
    // Source 2: the user chose it (a task bar or pager), not a program's request.
    SendToRoot(w, "_NET_ACTIVE_WINDOW", 2, CurrentTime, 0);
    const bool active = WaitFor([&] { return ActiveWindow() == w; }, 3s);
    Sleep(100ms);
    return active;
}

bool Minimise(Window w) {
    XIconifyWindow(gX, w, DefaultScreen(gX));
    Sync();
    // XIconifyWindow only sends a request, so its effect is awaited here.
    return WaitFor([&] { return !Viewable(w); }, 3s);
}

std::vector<std::string> WindowsAbove(Window w) {
    std::vector<std::string> above;
    const Window top = TopLevelOf(w);
    // The client area, not the frame: a window that covers just the title bar is not reported.
    const Rect area = RootRect(w);
    Window root = 0, parent = 0, *children = nullptr;
    unsigned n = 0;
    if (!top || !XQueryTree(gX, Root(), &root, &parent, &children, &n)) return above;
    bool passed = false;  // children run from the bottom of the stack to its top
    for (unsigned i = 0; i < n; ++i) {
        const Window c = children[i];
        if (c == top) {
            passed = true;
            continue;
        }
        XWindowAttributes a;
        if (!passed || !XGetWindowAttributes(gX, c, &a) || a.map_state != IsViewable || a.c_class != InputOutput)
            continue;
        if (!RootRect(c).Overlaps(area)) continue;
        std::string name;
        // c is usually a frame without a name of its own, so the name comes from the client inside
        // it. Menus and tool tips have no managed client and are listed as nameless.
        for (Window client : ClientWindows())
            if (TopLevelOf(client) == c) name = WindowName(client);
        above.push_back(name.empty() ? "a window without a name" : "\"" + name + "\"");
    }
    if (children) XFree(children);
    return above;
}

// ---------------------------------------------------------------- the screen

std::vector<uint32_t> Grab(const Rect& r) {
    std::vector<uint32_t> px;
    if (r.w <= 0 || r.h <= 0) return px;
    // The root's picture includes all windows on it. A rectangle reaching beyond the screen is an
    // error for the server, and the result is then empty.
    XImage* img = XGetImage(gX, Root(), r.x, r.y, unsigned(r.w), unsigned(r.h), AllPlanes, ZPixmap);
    if (!img) return px;
    px.resize(size_t(r.w) * size_t(r.h));
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x)
            px[size_t(y) * size_t(r.w) + size_t(x)] = uint32_t(XGetPixel(img, x, y)) | 0xFF000000u;
    XDestroyImage(img);
    return px;
}

bool CursorImage::IsCross() const {
    // Along the hot spot's row and column, some picture at least 4 pixels away on
    // each side; an arrow has its hot spot at its tip and nothing above or left of it.
    auto reaches = [&](int dx, int dy) {
        // Opaque answers false outside the picture, so the steps need no bounds check. An arrow
        // with its hot spot at (0, 0) already fails to the left, where x runs from -4 down.
        for (int d = 4; d < 64; ++d)
            if (Opaque(xhot + d * dx, yhot + d * dy)) return true;
        return false;
    };
    return reaches(1, 0) && reaches(-1, 0) && reaches(0, 1) && reaches(0, -1);
}

CursorImage ShownCursor() {
    CursorImage c;
    XFixesCursorImage* img = XFixesGetCursorImage(gX);
    if (!img) return c;
    c.w = img->width;
    c.h = img->height;
    c.xhot = img->xhot;
    c.yhot = img->yhot;
    c.argb.resize(size_t(c.w) * size_t(c.h));
    // XFixes stores each pixel in an unsigned long, so the values are converted one by one instead
    // of being copied as a block.
    for (size_t i = 0; i < c.argb.size(); ++i) c.argb[i] = uint32_t(img->pixels[i]);
    XFree(img);
    return c;
}

// ---------------------------------------------------------------- input

void MoveTo(int x, int y) {
    XTestFakeMotionEvent(gX, -1, x, y, CurrentTime);
    Sync();
}

void Button(bool down, unsigned button) {
    XTestFakeButtonEvent(gX, button, down ? True : False, CurrentTime);
    Sync();
}

void Click(int x, int y, unsigned button) {
    // Button events carry no position and act where the pointer is, so the move has to come first.
    MoveTo(x, y);
    Sleep(50ms);
    Button(true, button);
    Sleep(20ms);
    Button(false, button);
    Sleep(100ms);
}

void Key(KeySym sym, bool down) {
    // Finds the key that bears the symbol but says nothing about Shift, so capitals and the
    // underscore need Shift held by the caller.
    const KeyCode code = XKeysymToKeycode(gX, sym);
    XTestFakeKeyEvent(gX, code, down ? True : False, CurrentTime);
    Sync();
}

void Tap(KeySym sym, std::initializer_list<KeySym> held) {
    for (KeySym h : held) Key(h, true);
    Key(sym, true);
    Key(sym, false);
    for (KeySym h : held) Key(h, false);
    Sleep(30ms);
}

void Type(const std::string& text) {
    for (char c : text) {
        switch (c) {
            case '/': Tap(XK_slash); break;
            case '.': Tap(XK_period); break;
            case '-': Tap(XK_minus); break;
            case '_': Tap(XK_underscore, {XK_Shift_L}); break;
            // Letters and digits are their own keysym names, so the character can be looked up
            // directly. Punctuation has names such as "slash" and needs a case of its own. "a_B"
            // becomes a, Shift with underscore, Shift with B.
            default:
                if (c >= 'A' && c <= 'Z')
                    Tap(XStringToKeysym(std::string(1, c).c_str()), {XK_Shift_L});
                else
                    Tap(XStringToKeysym(std::string(1, c).c_str()));
                break;
        }
    }
}

std::optional<std::string> Clipboard() {
    // The clipboard's owner writes the text into a property of a window that the asker names. This
    // one serves just for that and is never mapped.
    const Window me = XCreateSimpleWindow(gX, Root(), 0, 0, 1, 1, 0, 0, 0);
    const Atom prop = A("MOTRA_TEST_CLIP");
    XConvertSelection(gX, A("CLIPBOARD"), A("UTF8_STRING"), prop, me, CurrentTime);
    Sync();
    std::optional<std::string> out;
    const auto end = Clock::now() + 5s;
    while (Clock::now() < end && !out) {
        XEvent ev;
        if (XCheckTypedWindowEvent(gX, me, SelectionNotify, &ev)) {
            // No property means that nobody owns the clipboard or that the owner cannot give text,
            // so the result is nothing. An empty text, in contrast, comes back as an empty string.
            if (ev.xselection.property == None) break;
            out = TextProperty(me, "MOTRA_TEST_CLIP", AnyPropertyType);
            break;
        }
        Sleep(20ms);
    }
    XDestroyWindow(gX, me);
    Sync();
    return out;
}

}  // namespace motra::display
