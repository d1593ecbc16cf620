// The program on a real X display: motra runs under an Xvfb server of its own and
// is driven with real X input (XTest), as a desktop's mouse and keyboard drive it.
// Offscreen window tests cannot see faults in how the desktop's events arrive
// (double clicks, the texts keys carry), so these few cases go through a display.
//
// The tests run in order against one running program: quick step clicks, the
// frame-rate field (Delete, Tab with clamping), quick marker drags to each end and,
// last, closing the main window, which must end the process.
// GoogleTest before Xlib, whose macros (None, Bool) would break its headers.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "fixtures/fixturefilm.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

void Sleep(std::chrono::milliseconds ms) { std::this_thread::sleep_for(ms); }

bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto end = Clock::now() + limit;
    while (Clock::now() < end) {
        if (done()) return true;
        Sleep(50ms);
    }
    return done();
}

bool OnPath(const char* program) {
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::string all(path);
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

// The whole run's shared state: the X server, the program and the test film.
struct Session {
    pid_t xvfb = -1;
    pid_t motra = -1;
    int motraStatus = -1;  // once it has ended
    std::string display;
    Display* x = nullptr;
    std::string dir;
    std::string film;
    Window main = 0;
    Window video = 0;
    std::string skipReason;
};
Session* gS = nullptr;

// ---------------------------------------------------------------- X helpers

std::string WindowName(Window w) {
    char* name = nullptr;
    std::string out;
    if (XFetchName(gS->x, w, &name) && name) out = name;
    if (name) XFree(name);
    return out;
}

bool Viewable(Window w) {
    XWindowAttributes a;
    return XGetWindowAttributes(gS->x, w, &a) && a.map_state == IsViewable;
}

// A viewable top-level window whose name passes the test.
Window FindWindow(const std::function<bool(const std::string&)>& nameFits) {
    Window root = DefaultRootWindow(gS->x), parent = 0, *children = nullptr;
    unsigned n = 0;
    Window found = 0;
    if (XQueryTree(gS->x, root, &root, &parent, &children, &n)) {
        for (unsigned i = 0; i < n && !found; ++i)
            if (Viewable(children[i]) && nameFits(WindowName(children[i]))) found = children[i];
        if (children) XFree(children);
    }
    return found;
}

Window WaitForWindow(const std::function<bool(const std::string&)>& nameFits) {
    Window w = 0;
    WaitFor([&] { return (w = FindWindow(nameFits)) != 0; }, 20s);
    return w;
}

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

Rect RootRect(Window w) {
    XWindowAttributes a;
    Rect r;
    if (!XGetWindowAttributes(gS->x, w, &a)) return r;
    Window child;
    XTranslateCoordinates(gS->x, w, DefaultRootWindow(gS->x), 0, 0, &r.x, &r.y, &child);
    r.w = a.width;
    r.h = a.height;
    return r;
}

// The screen's picture of a rectangle, as 0xAARRGGBB words.
std::vector<uint32_t> Grab(const Rect& r) {
    std::vector<uint32_t> px;
    XImage* img = XGetImage(gS->x, DefaultRootWindow(gS->x), r.x, r.y, unsigned(r.w), unsigned(r.h), AllPlanes,
                            ZPixmap);
    if (!img) return px;
    px.resize(size_t(r.w) * size_t(r.h));
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x) px[size_t(y) * size_t(r.w) + size_t(x)] = uint32_t(XGetPixel(img, x, y)) | 0xFF000000u;
    XDestroyImage(img);
    return px;
}

void Sync() { XSync(gS->x, False); }

void MoveTo(int x, int y) {
    XTestFakeMotionEvent(gS->x, -1, x, y, CurrentTime);
    Sync();
}

void Button(bool down, unsigned button = 1) {
    XTestFakeButtonEvent(gS->x, button, down ? True : False, CurrentTime);
    Sync();
}

void Key(KeySym sym, bool down) {
    const KeyCode code = XKeysymToKeycode(gS->x, sym);
    XTestFakeKeyEvent(gS->x, code, down ? True : False, CurrentTime);
    Sync();
}

void Tap(KeySym sym, std::initializer_list<KeySym> held = {}) {
    for (KeySym h : held) Key(h, true);
    Key(sym, true);
    Key(sym, false);
    for (KeySym h : held) Key(h, false);
    Sleep(30ms);
}

// Types lower-case letters, digits and / . - _ as keys.
void Type(const std::string& text) {
    for (char c : text) {
        switch (c) {
            case '/': Tap(XK_slash); break;
            case '.': Tap(XK_period); break;
            case '-': Tap(XK_minus); break;
            case '_': Tap(XK_underscore, {XK_Shift_L}); break;
            default: Tap(XStringToKeysym(std::string(1, c).c_str())); break;
        }
    }
}

// Gives a window the keyboard, as a window manager does when the user activates it.
void Focus(Window w) {
    const Rect r = RootRect(w);
    MoveTo(r.x + r.w / 2, r.y + 5);
    XSetInputFocus(gS->x, w, RevertToPointerRoot, CurrentTime);
    Sync();
    Sleep(150ms);
}

// The text on the clipboard, or nothing.
std::optional<std::string> Clipboard() {
    Display* x = gS->x;
    const Window me = XCreateSimpleWindow(x, DefaultRootWindow(x), 0, 0, 1, 1, 0, 0, 0);
    const Atom clipboard = XInternAtom(x, "CLIPBOARD", False);
    const Atom utf8 = XInternAtom(x, "UTF8_STRING", False);
    const Atom prop = XInternAtom(x, "MOTRA_TEST_CLIP", False);
    XConvertSelection(x, clipboard, utf8, prop, me, CurrentTime);
    Sync();
    std::optional<std::string> out;
    const auto end = Clock::now() + 5s;
    while (Clock::now() < end && !out) {
        XEvent ev;
        if (XCheckTypedWindowEvent(x, me, SelectionNotify, &ev)) {
            if (ev.xselection.property == None) break;
            Atom type;
            int format;
            unsigned long items, after;
            unsigned char* data = nullptr;
            if (XGetWindowProperty(x, me, prop, 0, 1024, False, AnyPropertyType, &type, &format, &items, &after,
                                   &data) == Success && data) {
                out = std::string(reinterpret_cast<char*>(data), items);
                XFree(data);
            }
            break;
        }
        Sleep(20ms);
    }
    XDestroyWindow(x, me);
    Sync();
    return out;
}

// ---------------------------------------------------------------- the program's panel

// The film control panel is found by its range bar, the only pure blue run of its
// kind on the main window; its geometry tells the analysed range.
struct RangeBar {
    int left = -1, top = -1, width = 0;  // root coordinates
};

RangeBar FindRangeBar() {
    const Rect r = RootRect(gS->main);
    const std::vector<uint32_t> px = Grab(r);
    RangeBar bar;
    for (int y = 0; y < r.h && bar.left < 0; ++y) {
        int run = 0;
        for (int x = 0; x <= r.w; ++x) {
            const bool blue = x < r.w && (px[size_t(y) * size_t(r.w) + size_t(x)] & 0xFFFFFFu) == 0x0000FFu;
            if (blue) {
                ++run;
                continue;
            }
            if (run >= 60) {
                bar = {r.x + x - run, r.y + y, run};
                break;
            }
            run = 0;
        }
    }
    return bar;
}

// The panel's corner, from the range bar while it covers the whole film (S = 0).
struct Panel {
    int x = 0, y = 0;
    int X(int px) const { return x + px; }
    int Y(int py) const { return y + py; }
};
Panel gPanel;

int ShownFrame() {
    const Rect r = RootRect(gS->video);
    const std::vector<uint32_t> px = Grab(r);
    if (px.empty()) return -1;
    return motra::fixtures::ReadStampedFrameNumber(reinterpret_cast<const uint8_t*>(px.data()), r.w * 4, r.w, r.h);
}

// Reads the frame-rate field: into it, everything selected, copied.
std::optional<std::string> FrameRateText() {
    MoveTo(gPanel.X(245), gPanel.Y(138));
    Button(true);
    Button(false);
    Sleep(100ms);
    Tap(XK_a, {XK_Control_L});
    Tap(XK_c, {XK_Control_L});
    Sleep(100ms);
    return Clipboard();
}

// ---------------------------------------------------------------- the run

class RealDisplay : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        gS = new Session;
        if (!OnPath("Xvfb")) {
            gS->skipReason = "Xvfb is not installed";
            return;
        }
        // The server picks a free display number itself and writes it to us.
        int fds[2];
        if (pipe(fds) != 0) {
            gS->skipReason = "no pipe";
            return;
        }
        gS->xvfb = fork();
        if (gS->xvfb == 0) {
            close(fds[0]);
            const int devnull = open("/dev/null", O_WRONLY);
            dup2(devnull, 1);
            dup2(devnull, 2);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        char c;
        while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        ASSERT_FALSE(number.empty()) << "Xvfb gave no display number";
        gS->display = ":" + number;
        gS->x = XOpenDisplay(gS->display.c_str());
        ASSERT_NE(gS->x, nullptr) << "cannot open " << gS->display;
        int ev, err, major, minor;
        ASSERT_TRUE(XTestQueryExtension(gS->x, &ev, &err, &major, &minor)) << "no XTest on the server";

        // A film of 250 frames, each stamped with its number.
        gS->dir = "/tmp/motra-display-" + std::to_string(getpid());
        mkdir(gS->dir.c_str(), 0700);
        gS->film = gS->dir + "/film250.avi";
        motra::fixtures::FixtureSpec spec;
        spec.path = gS->film;
        spec.width = 160;
        spec.height = 120;
        spec.frames = 250;
        spec.radius = 6;
        std::string error;
        ASSERT_TRUE(motra::fixtures::WriteFixtureFilm(spec, &error)) << error;

        gS->motra = fork();
        if (gS->motra == 0) {
            if (chdir(gS->dir.c_str()) != 0) _exit(126);
            setenv("DISPLAY", gS->display.c_str(), 1);
            setenv("QT_QPA_PLATFORM", "xcb", 1);
            setenv("XDG_RUNTIME_DIR", gS->dir.c_str(), 1);
            unsetenv("WAYLAND_DISPLAY");
            execl(MOTRA_PROGRAM, MOTRA_PROGRAM, static_cast<char*>(nullptr));
            _exit(127);
        }
        gS->main = WaitForWindow([](const std::string& n) { return n == "Devir3.64 ohneLog"; });
        ASSERT_NE(gS->main, 0u) << "the main window did not appear";
        Sleep(300ms);

        // Load the film as a user does: Ctrl+L, the path typed into the open dialog.
        Focus(gS->main);
        Tap(XK_l, {XK_Control_L});
        const Window dialog = WaitForWindow([](const std::string& n) { return !n.empty() && n != "Devir3.64 ohneLog"; });
        ASSERT_NE(dialog, 0u) << "the open dialog did not appear";
        Sleep(300ms);
        Focus(dialog);
        Type(gS->film);
        Tap(XK_Return);
        gS->video = WaitForWindow([](const std::string& n) { return n == "Form3"; });
        ASSERT_NE(gS->video, 0u) << "the video window did not appear";
        ASSERT_TRUE(WaitFor([] { return FindRangeBar().width == 198; }, 10s)) << "no range bar on the panel";
        const RangeBar bar = FindRangeBar();
        gPanel = {bar.left - 40, bar.top - 88};
        ASSERT_TRUE(WaitFor([] { return ShownFrame() == 0; }, 5s)) << "frame 0 is not shown";
    }

    static void TearDownTestSuite() {
        if (gS->motra > 0 && gS->motraStatus < 0) {
            kill(gS->motra, SIGKILL);
            waitpid(gS->motra, nullptr, 0);
        }
        if (gS->x) XCloseDisplay(gS->x);
        if (gS->xvfb > 0) {
            kill(gS->xvfb, SIGTERM);
            waitpid(gS->xvfb, nullptr, 0);
        }
        // The program may have left files of its own there (it runs with that directory).
        std::error_code ignored;
        if (!gS->dir.empty()) std::filesystem::remove_all(gS->dir, ignored);
        delete gS;
        gS = nullptr;
    }

    void SetUp() override {
        if (!gS->skipReason.empty()) GTEST_SKIP() << gS->skipReason;
        ASSERT_NE(gS->video, 0u) << "the program did not start up with its film";
    }
};

TEST_F(RealDisplay, QuickClicksOnTheStepButtonStepOncePerPress) {
    ASSERT_EQ(ShownFrame(), 0);
    MoveTo(gPanel.X(266), gPanel.Y(69));  // one frame forward
    Sleep(100ms);
    for (int i = 0; i < 6; ++i) {  // quick enough for pairs to be double clicks
        Button(true);
        Sleep(20ms);
        Button(false);
        Sleep(60ms);
    }
    EXPECT_TRUE(WaitFor([] { return ShownFrame() == 6; }, 3s)) << "shown: " << ShownFrame();
    MoveTo(gPanel.X(15), gPanel.Y(69));  // one frame back, quickly twice
    for (int i = 0; i < 2; ++i) {
        Button(true);
        Sleep(20ms);
        Button(false);
        Sleep(60ms);
    }
    EXPECT_TRUE(WaitFor([] { return ShownFrame() == 4; }, 3s)) << "shown: " << ShownFrame();
}

TEST_F(RealDisplay, DeleteEditsTheFrameRateField) {
    ASSERT_EQ(FrameRateText().value_or("?"), "25");
    Tap(XK_Home);
    Tap(XK_Delete);
    EXPECT_EQ(FrameRateText().value_or("?"), "5");
}

TEST_F(RealDisplay, TabLeavesTheFrameRateFieldWithTheValueClamped) {
    FrameRateText();  // into the field, all selected
    Type("1200");
    Tap(XK_Tab);
    Sleep(150ms);
    // The focus has left: typed digits no longer reach the field.
    Type("7");
    EXPECT_EQ(FrameRateText().value_or("?"), "999");
    Type("0");  // all selected: "0", which Shift+Tab brings to 1
    Tap(XK_Tab, {XK_Shift_L});
    Sleep(150ms);
    EXPECT_EQ(FrameRateText().value_or("?"), "1");
    Type("25");
    Tap(XK_Tab);
}

TEST_F(RealDisplay, MarkersDraggedQuicklyReachBothEnds) {
    // The start marker into the middle and on in one jump far to the left.
    MoveTo(gPanel.X(47), gPanel.Y(104));
    Button(true);
    Sleep(30ms);
    MoveTo(gPanel.X(90), gPanel.Y(104));
    MoveTo(gPanel.X(150), gPanel.Y(104));
    Sleep(50ms);
    MoveTo(gPanel.X(8), gPanel.Y(118));
    Sleep(50ms);
    Button(false);
    Sleep(300ms);
    RangeBar bar = FindRangeBar();
    EXPECT_EQ(bar.left - gPanel.x, 40) << "the start marker stopped short of frame 0";
    EXPECT_EQ(bar.width, 198);
    EXPECT_TRUE(WaitFor([] { return ShownFrame() == 0; }, 3s)) << "shown: " << ShownFrame();

    // The end marker to the middle and in one jump far to the right.
    MoveTo(gPanel.X(241), gPanel.Y(104));
    Button(true);
    Sleep(30ms);
    MoveTo(gPanel.X(190), gPanel.Y(104));
    MoveTo(gPanel.X(140), gPanel.Y(104));
    Sleep(50ms);
    RangeBar middle = FindRangeBar();
    EXPECT_LT(middle.width, 150);
    MoveTo(gPanel.X(340), gPanel.Y(118));
    Sleep(50ms);
    Button(false);
    Sleep(300ms);
    bar = FindRangeBar();
    EXPECT_EQ(bar.left - gPanel.x, 40);
    EXPECT_EQ(bar.width, 198) << "the end marker stopped short of the last frame";
    EXPECT_TRUE(WaitFor([] { return ShownFrame() == 249; }, 3s)) << "shown: " << ShownFrame();
}

TEST_F(RealDisplay, ClosingTheMainWindowEndsTheProgram) {
    // What the title bar's close button and Alt+F4 do through the window manager.
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = gS->main;
    ev.xclient.message_type = XInternAtom(gS->x, "WM_PROTOCOLS", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = long(XInternAtom(gS->x, "WM_DELETE_WINDOW", False));
    ev.xclient.data.l[1] = CurrentTime;
    XSendEvent(gS->x, gS->main, False, NoEventMask, &ev);
    Sync();
    int status = 0;
    const bool ended = WaitFor([&] { return waitpid(gS->motra, &status, WNOHANG) == gS->motra; }, 10s);
    ASSERT_TRUE(ended) << "the program still runs after its main window was closed";
    gS->motraStatus = status;
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
