// The program on a real X display with a window manager: motra runs on a desktop
// of its own (Xvfb and openbox, see desktop.h) and is driven with real X input, as
// a desktop's mouse and keyboard drive it. Offscreen window tests cannot see faults
// in how the desktop's events arrive (double clicks, the texts keys carry) nor in
// how a window manager stacks and activates windows and shows the cursor, so these
// few cases go through a display.
//
// The tests run in order against one running program: quick step clicks, the
// frame-rate field (Delete, Tab with clamping), quick marker drags to each end;
// then the keyboard after every kind of film load, the manual panel in front of the
// full-screen overlay, the cursor while the pointer is held in the video window and
// the calibration's questions in front of its enlarged video window; last, Alt+F4
// after a minimise and restore, which must end the process. A second program then
// ends with Alt+F4 right after its film load.
//
// Then, on a laptop's screen of its own, a film larger than that screen is analysed,
// calibrated and evaluated as a user does it, with every window of the program on
// the screen throughout and the table in the film's own pixels.
#include <gtest/gtest.h>

#include "display/desktop.h"

#include <sys/wait.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <future>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "fixtures/fixturefilm.h"

namespace {

namespace d = motra::display;
using namespace std::chrono_literals;

// A suite's desktop with its program.
struct Desk {
    d::Desktop desktop;
    d::Program motra;
    std::string skipReason;
    bool ready = false;  // the program runs with its film
};

// Starts the desktop of a suite: false when there is none, skipped (no Xvfb or
// openbox) or failed.
bool StartDesktop(Desk* desk, int w, int h) {
    std::string why;
    bool skip = false;
    if (desk->desktop.Start(w, h, &why, &skip)) return true;
    if (skip)
        desk->skipReason = why;
    else
        ADD_FAILURE() << why;
    return false;
}

// What each test of a suite checks first.
void SkipOrRequireReady(const Desk* desk) {
    if (!desk->skipReason.empty()) GTEST_SKIP() << desk->skipReason;
    ASSERT_TRUE(desk->ready) << "the program did not start up with its film";
}

// The whole run's shared state.
struct Session : Desk {
    std::string film;       // 160 x 120, 250 frames
    std::string largeFilm;  // 800 x 600: analysed and calibrated at full size
};
Session* gS = nullptr;

// ---------------------------------------------------------------- the program's panel

d::Panel gPanel;  // the film control panel

d::RangeBar FindRangeBar() { return d::FindRangeBar(gS->motra.Main()); }

void ClickControl(d::Place p) { gS->motra.ClickControl(p); }

int ShownFrame() { return d::ShownFrame(gS->motra.Video()); }

// Reads the frame-rate field: into it, everything selected, copied.
std::optional<std::string> FrameRateText() {
    d::MoveTo(gPanel.X(245), gPanel.Y(138));
    d::Button(true);
    d::Button(false);
    d::Sleep(100ms);
    d::Tap(XK_a, {XK_Control_L});
    d::Tap(XK_c, {XK_Control_L});
    d::Sleep(100ms);
    return d::Clipboard();
}

// ---------------------------------------------------------------- messages and keys

std::string Names(const std::vector<std::string>& names) {
    std::string all;
    for (const std::string& n : names) all += (all.empty() ? "" : ", ") + n;
    return all.empty() ? "nothing" : all;
}

// The program's message box ("Devir3") that is open now, or 0.
Window MessageBox() {
    return d::WaitForWindow([](const std::string& n) { return n == "Devir3"; }, 5s);
}

// Nothing covers the window once the desktop has settled.
::testing::AssertionResult InFront(Window w) {
    if (d::WaitFor([&] { return d::WindowsAbove(w).empty(); }, 2s)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "above \"" << d::WindowName(w) << "\": " << Names(d::WindowsAbove(w));
}

// Ctrl+L reaches the main window: its open dialog comes. Escape then cancels it,
// which loads the same film again.
::testing::AssertionResult CtrlLOpensTheDialog(const char* when) {
    d::Tap(XK_l, {XK_Control_L});
    const Window dialog = d::WaitForDialogOf(gS->motra.Main(), 3s);
    if (!dialog)
        return ::testing::AssertionFailure() << when << ": Ctrl+L opened no dialog; the keyboard is with \""
                                             << d::WindowName(d::ActiveWindow()) << "\"";
    d::Tap(XK_Escape);
    if (!d::WaitFor([&] { return !d::Viewable(dialog); }, 3s))
        return ::testing::AssertionFailure() << when << ": Escape did not close the open dialog";
    if (!d::WaitFor([] { return d::Viewable(gS->motra.Video()) && ShownFrame() == 0; }, 5s))
        return ::testing::AssertionFailure() << when << ": the film was not loaded again";
    return ::testing::AssertionSuccess();
}

// The program ends, and well.
::testing::AssertionResult Ended(d::Program& p) {
    int status = -1;
    if (!p.WaitEnded(10s, &status))
        return ::testing::AssertionFailure()
               << "the program still runs; the keyboard is with \"" << d::WindowName(d::ActiveWindow()) << "\"";
    if (WIFSIGNALED(status)) return ::testing::AssertionFailure() << "the program ended by signal " << WTERMSIG(status);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return ::testing::AssertionFailure() << "the program ended with status " << WEXITSTATUS(status);
    return ::testing::AssertionSuccess();
}

// ---------------------------------------------------------------- the run

class RealDisplay : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        gS = new Session;
        if (!StartDesktop(gS, 1280, 1024)) return;
        // Films stamped with their frame numbers.
        motra::fixtures::FixtureSpec spec;
        spec.path = gS->film = gS->desktop.Dir() + "/film250.avi";
        spec.width = 160;
        spec.height = 120;
        spec.frames = 250;
        spec.radius = 6;
        std::string error;
        ASSERT_TRUE(motra::fixtures::WriteFixtureFilm(spec, &error)) << error;
        spec.path = gS->largeFilm = gS->desktop.Dir() + "/film800.avi";
        spec.width = 800;
        spec.height = 600;
        spec.frames = 10;
        spec.radius = 20;
        ASSERT_TRUE(motra::fixtures::WriteFixtureFilm(spec, &error)) << error;

        std::string why;
        ASSERT_TRUE(gS->motra.Start(gS->desktop, &why)) << why;
        ASSERT_TRUE(gS->motra.LoadFilm(gS->film, &why)) << why;
        gPanel = gS->motra.FilmPanel();
        gS->ready = true;
    }

    static void TearDownTestSuite() {
        delete gS;
        gS = nullptr;
    }

    void SetUp() override { SkipOrRequireReady(gS); }
};

TEST_F(RealDisplay, QuickClicksOnTheStepButtonStepOncePerPress) {
    ASSERT_EQ(ShownFrame(), 0);
    d::MoveTo(gPanel.X(266), gPanel.Y(69));  // one frame forward
    d::Sleep(100ms);
    for (int i = 0; i < 6; ++i) {  // quick enough for pairs to be double clicks
        d::Button(true);
        d::Sleep(20ms);
        d::Button(false);
        d::Sleep(60ms);
    }
    EXPECT_TRUE(d::WaitFor([] { return ShownFrame() == 6; }, 3s)) << "shown: " << ShownFrame();
    d::MoveTo(gPanel.X(15), gPanel.Y(69));  // one frame back, quickly twice
    for (int i = 0; i < 2; ++i) {
        d::Button(true);
        d::Sleep(20ms);
        d::Button(false);
        d::Sleep(60ms);
    }
    EXPECT_TRUE(d::WaitFor([] { return ShownFrame() == 4; }, 3s)) << "shown: " << ShownFrame();
}

TEST_F(RealDisplay, DeleteEditsTheFrameRateField) {
    ASSERT_EQ(FrameRateText().value_or("?"), "25");
    d::Tap(XK_Home);
    d::Tap(XK_Delete);
    EXPECT_EQ(FrameRateText().value_or("?"), "5");
}

TEST_F(RealDisplay, TabLeavesTheFrameRateFieldWithTheValueClamped) {
    FrameRateText();  // into the field, all selected
    d::Type("1200");
    d::Tap(XK_Tab);
    d::Sleep(150ms);
    // The focus has left: typed digits no longer reach the field.
    d::Type("7");
    EXPECT_EQ(FrameRateText().value_or("?"), "999");
    d::Type("0");  // all selected: "0", which Shift+Tab brings to 1
    d::Tap(XK_Tab, {XK_Shift_L});
    d::Sleep(150ms);
    EXPECT_EQ(FrameRateText().value_or("?"), "1");
    d::Type("25");
    d::Tap(XK_Tab);
}

TEST_F(RealDisplay, MarkersDraggedQuicklyReachBothEnds) {
    // The start marker into the middle and on in one jump far to the left.
    d::MoveTo(gPanel.X(47), gPanel.Y(104));
    d::Button(true);
    d::Sleep(30ms);
    d::MoveTo(gPanel.X(90), gPanel.Y(104));
    d::MoveTo(gPanel.X(150), gPanel.Y(104));
    d::Sleep(50ms);
    d::MoveTo(gPanel.X(8), gPanel.Y(118));
    d::Sleep(50ms);
    d::Button(false);
    d::Sleep(300ms);
    d::RangeBar bar = FindRangeBar();
    EXPECT_EQ(bar.left - gPanel.x, 40) << "the start marker stopped short of frame 0";
    EXPECT_EQ(bar.width, 198);
    EXPECT_TRUE(d::WaitFor([] { return ShownFrame() == 0; }, 3s)) << "shown: " << ShownFrame();

    // The end marker to the middle and in one jump far to the right.
    d::MoveTo(gPanel.X(241), gPanel.Y(104));
    d::Button(true);
    d::Sleep(30ms);
    d::MoveTo(gPanel.X(190), gPanel.Y(104));
    d::MoveTo(gPanel.X(140), gPanel.Y(104));
    d::Sleep(50ms);
    d::RangeBar middle = FindRangeBar();
    EXPECT_LT(middle.width, 150);
    d::MoveTo(gPanel.X(340), gPanel.Y(118));
    d::Sleep(50ms);
    d::Button(false);
    d::Sleep(300ms);
    bar = FindRangeBar();
    EXPECT_EQ(bar.left - gPanel.x, 40);
    EXPECT_EQ(bar.width, 198) << "the end marker stopped short of the last frame";
    EXPECT_TRUE(d::WaitFor([] { return ShownFrame() == 249; }, 3s)) << "shown: " << ShownFrame();
}

TEST_F(RealDisplay, KeysReachTheMainWindowAfterEveryLoadAndRestore) {
    // The video window comes up with every load; the keyboard stays with the main window.
    std::string why;
    ASSERT_TRUE(gS->motra.LoadFilm(gS->largeFilm, &why)) << why;
    ASSERT_TRUE(CtrlLOpensTheDialog("after a film load"));
    ASSERT_TRUE(CtrlLOpensTheDialog("after a cancelled load, which loads the film again"));
    ASSERT_TRUE(d::Minimise(gS->motra.Main()));
    EXPECT_TRUE(d::WaitFor([] { return !d::Viewable(gS->motra.Video()); }, 3s)) << "the video window stayed";
    ASSERT_TRUE(d::Activate(gS->motra.Main())) << "the main window did not come back";
    ASSERT_TRUE(d::WaitFor([] { return d::Viewable(gS->motra.Video()); }, 3s)) << "the video window stayed away";
    d::Sleep(300ms);
    EXPECT_TRUE(CtrlLOpensTheDialog("after minimise and restore"));
}

TEST_F(RealDisplay, ManualPanelStaysInFrontOfTheOverlay) {
    ClickControl(d::kManuell);
    const Window panel = d::WaitForWindow([](const std::string& n) { return n == "Manuell"; });
    const Window overlay = d::WaitForWindow([](const std::string& n) { return n == "Manuelle Auswertung"; });
    ASSERT_TRUE(panel && overlay) << "manual measurement did not start";
    const d::Rect screen = d::RootRect(overlay);
    EXPECT_TRUE(d::ScreenRect().Contains(d::FrameRect(panel))) << "the panel is not wholly on the screen";
    // Its buttons "Kalibrieren" to " Auswertung": they change with nothing done here.
    d::Rect buttons = d::RootRect(panel);
    buttons.y += 100;
    buttons.h = 95;
    std::vector<uint32_t> shown;
    ASSERT_TRUE(d::WaitFor(
        [&] {
            const std::vector<uint32_t> now = d::Grab(buttons);
            const bool same = now == shown;
            shown = now;
            return same && d::WindowsAbove(panel).empty();
        },
        5s))
        << "the panel is not shown in front at the start; above it: " << Names(d::WindowsAbove(panel));

    auto inFront = [&](const char* when) -> ::testing::AssertionResult {
        d::Sleep(300ms);
        const std::vector<std::string> above = d::WindowsAbove(panel);
        if (!above.empty()) return ::testing::AssertionFailure() << when << ": above the panel: " << Names(above);
        if (d::Grab(buttons) != shown)
            return ::testing::AssertionFailure() << when << ": the panel's buttons are not on the screen";
        return ::testing::AssertionSuccess();
    };
    // Right clicks step the film on the overlay, which a window manager then activates.
    for (int i = 0; i < 2; ++i) d::Click(screen.CentreX(), screen.CentreY(), 3);
    EXPECT_TRUE(inFront("after right clicks on the overlay"));
    // The first left click asks whether to calibrate first: the question in front, No.
    d::Click(screen.CentreX(), screen.CentreY());
    const Window question = MessageBox();
    ASSERT_TRUE(question) << "the calibration question did not come";
    EXPECT_TRUE(InFront(question));
    d::Tap(XK_Escape);
    ASSERT_TRUE(d::WaitFor([&] { return !d::Viewable(question); }, 3s));
    // The pointer's coordinates on the panel follow it again: shown over the picture,
    // empty over the black bar beside it.
    d::Rect labels = d::RootRect(panel);
    labels.y += 22;
    labels.h = 40;
    auto labelsWith = [&](int x, int y) {
        d::MoveTo(x, y);
        d::Sleep(300ms);
        return d::Grab(labels);
    };
    const std::vector<uint32_t> overBar = labelsWith(screen.x + 2, screen.CentreY());
    EXPECT_TRUE(labelsWith(screen.CentreX() + 10, screen.CentreY()) != overBar)
        << "after the question the panel shows no coordinates over the picture";
    d::Click(screen.CentreX(), screen.CentreY());  // records a point
    EXPECT_TRUE(inFront("after a point was recorded"));

    // Shift+Delete on the overlay ends manual measurement.
    d::MoveTo(screen.CentreX(), screen.CentreY());
    d::Tap(XK_Delete, {XK_Shift_L});
    EXPECT_TRUE(d::WaitFor([&] { return !d::Viewable(panel) && !d::Viewable(overlay); }, 3s));
    EXPECT_TRUE(d::WaitFor([] { return d::Viewable(gS->motra.Main()) && d::Viewable(gS->motra.Video()); }, 3s));
}

TEST_F(RealDisplay, SearchRectangleShowsTheCrossWhileThePointerIsHeld) {
    ClickControl(d::kAutomatisch);
    d::Sleep(300ms);
    ClickControl(d::kSuchgebiet);
    const Window question = MessageBox();
    ASSERT_TRUE(question) << "no question after \"Suchgebiet\"";
    d::Tap(XK_Return);  // Yes
    ASSERT_TRUE(d::WaitFor([&] { return !d::Viewable(question); }, 3s));
    const d::Rect video = d::RootRect(gS->motra.Video());
    d::MoveTo(video.x + 40, video.y + 40);
    d::Sleep(200ms);
    const d::CursorImage armed = d::ShownCursor();
    EXPECT_TRUE(armed.IsCross()) << "while armed the display shows a " << armed.w << " x " << armed.h
                                 << " cursor with its hot spot at (" << armed.xhot << ", " << armed.yhot << ")";
    // A band dragged and confirmed; the pointer is free again with the usual cursor.
    d::Button(true);
    d::MoveTo(video.x + 100, video.y + 80);
    d::MoveTo(video.x + 150, video.y + 120);
    d::Sleep(100ms);
    d::Button(false);
    const Window confirmation = MessageBox();
    ASSERT_TRUE(confirmation) << "no confirmation of the search area";
    d::Tap(XK_Return);
    ASSERT_TRUE(d::WaitFor([&] { return !d::Viewable(confirmation); }, 3s));
    d::MoveTo(video.x + video.w + 200, video.y + video.h + 200);
    d::Sleep(200ms);
    EXPECT_FALSE(d::ShownCursor().IsCross());
}

TEST_F(RealDisplay, CalibrationShowsItsCursorsAndItsQuestionsInFront) {
    // The film is taller than 288 lines: the calibration shows it at full size, on
    // top, over the middle of the screen where its boxes open.
    ClickControl(d::kKalibrierung);
    const Window instruction = MessageBox();
    ASSERT_TRUE(instruction) << "no instruction box";
    EXPECT_TRUE(InFront(instruction));
    d::Tap(XK_Return);
    ASSERT_TRUE(d::WaitFor([&] { return !d::Viewable(instruction); }, 3s));
    const d::Rect video = d::RootRect(gS->motra.Video());
    ASSERT_GE(video.w, 800) << "the video window is not at the film's size";

    // Each wait for a click shows its own cursor (hot spot (9, 9)), also while the
    // pointer is held in the video window.
    auto awaited = [&](int x, int y) {
        d::MoveTo(video.x + x, video.y + y);
        d::Sleep(200ms);
        return d::ShownCursor();
    };
    const d::CursorImage first = awaited(100, 300);
    d::Click(video.x + 100, video.y + 300);
    const d::CursorImage second = awaited(500, 300);
    d::Click(video.x + 500, video.y + 300);
    for (const d::CursorImage* c : {&first, &second})
        EXPECT_TRUE(c->xhot == 9 && c->yhot == 9)
            << "a calibration wait shows a cursor with its hot spot at (" << c->xhot << ", " << c->yhot << ")";
    EXPECT_FALSE(first == second) << "both points show the same cursor";

    const Window entry = d::WaitForWindow([](const std::string& n) { return n == "Kalibrierung"; });
    ASSERT_TRUE(entry) << "no length entry";
    d::Sleep(200ms);
    d::Type("1");
    d::Tap(XK_Return);
    const Window origin = MessageBox();
    ASSERT_TRUE(origin) << "no origin question";
    EXPECT_TRUE(InFront(origin));
    d::Tap(XK_Return);  // Yes: the origin is clicked
    ASSERT_TRUE(d::WaitFor([&] { return !d::Viewable(origin); }, 3s));
    const d::CursorImage third = awaited(300, 500);
    d::Click(video.x + 300, video.y + 500);
    EXPECT_TRUE(third.xhot == 9 && third.yhot == 9)
        << "the origin wait shows a cursor with its hot spot at (" << third.xhot << ", " << third.yhot << ")";
    EXPECT_FALSE(third == first || third == second) << "the origin wait shows a point's cursor";
    EXPECT_TRUE(d::WaitFor([] { return d::RootRect(gS->motra.Video()).w < 800; }, 3s)) << "the calibration did not end";
}

TEST_F(RealDisplay, KeysComeBackToTheMainWindowAfterTheEvaluation) {
    // An analysis of the small film (its disc starts at (40, 72)), then its
    // evaluation. Leaving the evaluation shows the video and the always-on-top result
    // window again; the window manager hands the keyboard to the topmost of them,
    // which must pass it to the main window.
    std::string why;
    ASSERT_TRUE(gS->motra.LoadFilm(gS->film, &why)) << why;
    ClickControl(d::kAutomatisch);
    d::Sleep(300ms);
    const d::Rect video = d::RootRect(gS->motra.Video());
    d::Click(video.x + 40, video.y + 72);
    ClickControl(d::kFilmanalyse);
    ASSERT_TRUE(d::WaitForWindow([](const std::string& n) { return n == "Suchergebnisse"; })) << "no result window";
    d::Sleep(1s);
    ClickControl(d::kAuswertung);
    const Window evaluation = d::WaitForWindow([](const std::string& n) { return n == "Auswertung"; });
    ASSERT_TRUE(evaluation) << "no evaluation window";
    ASSERT_TRUE(d::WaitFor([&] { return d::ActiveWindow() == evaluation; }, 3s));
    d::Tap(XK_q, {XK_Control_L});
    ASSERT_TRUE(d::WaitFor([&] { return !d::Viewable(evaluation); }, 3s)) << "Ctrl+Q did not close the evaluation";
    EXPECT_TRUE(d::WaitFor([] { return d::ActiveWindow() == gS->motra.Main(); }, 2s))
        << "the keyboard is with \"" << d::WindowName(d::ActiveWindow()) << "\"";
    EXPECT_TRUE(CtrlLOpensTheDialog("after the evaluation"));
}

TEST_F(RealDisplay, AltF4AfterMinimiseAndRestoreEndsTheProgram) {
    ASSERT_TRUE(d::Minimise(gS->motra.Main()));
    ASSERT_TRUE(d::Activate(gS->motra.Main()));
    ASSERT_TRUE(d::WaitFor([] { return d::Viewable(gS->motra.Video()); }, 3s));
    d::Sleep(300ms);
    // The window manager asks the active window to close, as its close button does.
    d::Tap(XK_F4, {XK_Alt_L});
    EXPECT_TRUE(Ended(gS->motra)) << "after Alt+F4";
}

TEST_F(RealDisplay, AltF4RightAfterAFilmLoadEndsTheProgram) {
    gS->motra.Kill();
    d::Program again;
    std::string why;
    ASSERT_TRUE(again.Start(gS->desktop, &why)) << why;
    ASSERT_TRUE(again.LoadFilm(gS->film, &why)) << why;
    d::Tap(XK_F4, {XK_Alt_L});
    EXPECT_TRUE(Ended(again)) << "after Alt+F4";
}

// ---------------------------------------------------------------- a film larger than the screen

// Today's film on a common laptop screen: 1920 x 1080 H.264 with B-frames at 60
// frames/s on 1366 x 768, a disc thrown along a known path (away from the frame
// number stamped along the top).
constexpr int kScreenW = 1366, kScreenH = 768;
constexpr int kFilmW = 1920, kFilmH = 1080, kFilmFrames = 120, kFilmRate = 60;
std::pair<int, int> ThrowPath(int f) { return {240 + 12 * f, 300 + (f - 60) * (f - 60) / 8}; }
// While the calibration waits for a click the pointer is kept above this screen row.
constexpr int kCalibrationRowLimit = 531;

Desk* gL = nullptr;

// The program's shown windows whose frames do not lie wholly inside the screen's
// available area.
std::vector<std::string> OffTheScreen() {
    const d::Rect area = d::WorkArea();
    std::vector<std::string> off;
    for (const d::ShownWindow& w : d::WindowsOf(gL->motra.Pid())) {
        if (area.Contains(w.frame)) continue;
        std::ostringstream o;
        o << "\"" << w.name << "\" at (" << w.frame.x << ", " << w.frame.y << ") " << w.frame.w << " x " << w.frame.h;
        off.push_back(o.str());
    }
    return off;
}

// The fields of a line of the text export (TAB between them, a decimal comma), each
// read as a number if it is one.
std::vector<std::optional<double>> Numbers(const std::string& line) {
    std::vector<std::optional<double>> out;
    for (size_t at = 0;;) {
        const size_t tab = std::min(line.find('\t', at), line.size());
        std::string field = line.substr(at, tab - at);
        std::replace(field.begin(), field.end(), ',', '.');
        char* end = nullptr;
        const double v = std::strtod(field.c_str(), &end);
        out.push_back(!field.empty() && *end == 0 ? std::optional<double>(v) : std::nullopt);
        if (tab == line.size()) return out;
        at = tab + 1;
    }
}

// The root point of a control of the main window, for a press without a pause after it.
std::pair<int, int> ControlPoint(d::Place p) {
    const d::Panel panel = gL->motra.FilmPanel();
    return {panel.X(p.x - d::kFilmPanel.x), panel.Y(p.y - d::kFilmPanel.y)};
}

class LargeFilm : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        gL = new Desk;
        if (!StartDesktop(gL, kScreenW, kScreenH)) return;
        motra::fixtures::FixtureSpec spec;
        spec.path = gL->desktop.Dir() + "/wurf1080.avi";
        spec.codec = "libx264";
        spec.width = kFilmW;
        spec.height = kFilmH;
        spec.frames = kFilmFrames;
        spec.fps = kFilmRate;
        spec.gop = 30;
        spec.bframes = 2;
        spec.radius = 40;
        spec.texture = false;  // a plain background with a gentle gradient is written faster
        spec.gradient = true;
        spec.centre = ThrowPath;
        // The film is written while the program starts.
        auto written = std::async(std::launch::async, [spec] {
            std::string error;
            return motra::fixtures::WriteFixtureFilm(spec, &error) ? std::string() : "film not written: " + error;
        });
        std::string why;
        const bool started = gL->motra.Start(gL->desktop, &why);
        const std::string error = written.get();
        ASSERT_TRUE(started) << why;
        ASSERT_TRUE(error.empty()) << error;
        ASSERT_TRUE(gL->motra.LoadFilm(spec.path, &why)) << why;
        gL->ready = true;
    }

    static void TearDownTestSuite() {
        delete gL;
        gL = nullptr;
    }

    void SetUp() override { SkipOrRequireReady(gL); }
};

TEST_F(LargeFilm, EveryWindowStaysOnTheScreenAndTheRowsAreTheFilmsPixels) {
    d::Program& motra = gL->motra;
    const Window video = motra.Video();
    std::set<std::string> off;  // every window seen off the screen, and where
    auto look = [&] {
        for (const std::string& o : OffTheScreen()) off.insert(o);
    };
    auto offNames = [&] { return Names(std::vector<std::string>(off.begin(), off.end())); };

    // The colour: a click on the disc as the film is shown before the analysis,
    // reduced into 384 x 288 at one scale, centred.
    motra.ClickControl(d::kAutomatisch);
    d::Sleep(300ms);
    const d::Rect normal = d::RootRect(video);
    ASSERT_TRUE(normal.w == 384 && normal.h == 288) << "the video window is " << normal.w << " x " << normal.h;
    const double reduced = std::min(384.0 / kFilmW, 288.0 / kFilmH);
    const int left = (384 - int(std::lround(kFilmW * reduced))) / 2,
              top = (288 - int(std::lround(kFilmH * reduced))) / 2;
    d::Click(normal.x + left + int(ThrowPath(0).first * reduced), normal.y + top + int(ThrowPath(0).second * reduced));
    look();

    // "Filmanalyse": the windows are looked at all through the run, until the video
    // window is back at its usual size.
    const auto [runX, runY] = ControlPoint(d::kFilmanalyse);
    d::MoveTo(runX, runY);
    d::Sleep(50ms);
    d::Button(true);
    d::Button(false);
    int looksDuringTheRun = 0;
    bool ended = false;
    const auto pressed = std::chrono::steady_clock::now();
    auto waited = [&] { return std::chrono::steady_clock::now() - pressed; };
    while (!ended && waited() < (looksDuringTheRun ? 30s : 5s)) {
        look();
        const d::Rect size = d::RootRect(video);
        const bool running = size.w != normal.w || size.h != normal.h;
        looksDuringTheRun += running;
        ended = looksDuringTheRun > 0 && !running;
        d::Sleep(10ms);
    }
    ASSERT_TRUE(ended) << (looksDuringTheRun ? "the run did not end" : "the run did not start")
                       << "; off the screen: " << offNames();
    d::Sleep(300ms);
    EXPECT_TRUE(d::FindWindow([](const std::string& n) { return n == "Suchergebnisse"; }))
        << "no result window after the run";
    look();
    EXPECT_TRUE(off.empty()) << "during and after the analysis (looked " << looksDuringTheRun
                             << " times during the run), off the screen: " << offNames();
    off.clear();

    // "Kalibrierung": two points and the origin clicked on the film as the calibration
    // shows it, each where the screen shows it and the pointer may go.
    motra.ClickControl(d::kKalibrierung);
    const Window instruction = MessageBox();
    ASSERT_TRUE(instruction) << "no instruction box; above the main window: " << Names(d::WindowsAbove(motra.Main()));
    look();
    d::Tap(XK_Return);
    ASSERT_TRUE(d::WaitFor([&] { return !d::Viewable(instruction); }, 3s));
    const d::Rect shown = d::RootRect(video);
    const d::Rect area = d::WorkArea();
    const int reachW = std::min(shown.w, area.x + area.w - shown.x);
    const int reachH = std::min(shown.h, kCalibrationRowLimit - shown.y);
    ASSERT_TRUE(reachW > 100 && reachH > 100) << "the video window is at (" << shown.x << ", " << shown.y << ")";
    // A window pixel shows the film pixel its place times the film's size over the
    // shown size, the remainder dropped.
    struct Pick {
        int x, y;    // in the window
        int fx, fy;  // in the film
    };
    auto pick = [&](int x, int y) { return Pick{x, y, x * kFilmW / shown.w, y * kFilmH / shown.h}; };
    const Pick a = pick(reachW / 10, reachH * 6 / 10), b = pick(reachW * 8 / 10, reachH * 6 / 10);
    const Pick o = pick(reachW / 16, reachH * 9 / 10);
    auto clickAt = [&](const Pick& p) {
        d::MoveTo(shown.x + p.x, shown.y + p.y);
        d::Sleep(200ms);
        look();
        d::Click(shown.x + p.x, shown.y + p.y);
    };
    clickAt(a);
    clickAt(b);
    const Window entry = d::WaitForWindow([](const std::string& n) { return n == "Kalibrierung"; });
    ASSERT_TRUE(entry) << "no length entry";
    d::Sleep(200ms);
    look();
    d::Tap(XK_a, {XK_Control_L});
    d::Type("1.5");
    d::Tap(XK_Return);
    const Window origin = MessageBox();
    ASSERT_TRUE(origin) << "no origin question";
    look();
    d::Tap(XK_Return);  // Yes: the origin is clicked
    ASSERT_TRUE(d::WaitFor([&] { return !d::Viewable(origin); }, 3s));
    clickAt(o);
    ASSERT_TRUE(d::WaitFor(
        [&] {
            const d::Rect now = d::RootRect(video);
            return now.w == normal.w && now.h == normal.h;
        },
        3s))
        << "the calibration did not end";
    d::Sleep(300ms);
    look();
    EXPECT_TRUE(off.empty()) << "during and after the calibration, off the screen: " << offNames();
    off.clear();

    // The table through "Auswertung" and the "Text-Format" export, which hands it
    // to the clipboard before it asks about a file (No).
    motra.ClickControl(d::kAuswertung);
    const Window evaluation = d::WaitForWindow([](const std::string& n) { return n == "Auswertung"; }, 5s);
    ASSERT_TRUE(evaluation) << "\"Auswertung\" opened no evaluation window; above the main window: "
                            << Names(d::WindowsAbove(motra.Main()));
    d::Sleep(300ms);
    motra.ClickControlOf(evaluation, d::kTextFormat);
    motra.ClickControlOf(evaluation, d::kExport);
    const Window question = MessageBox();
    ASSERT_TRUE(question) << "the export asked nothing";
    look();
    d::Tap(XK_Escape);
    ASSERT_TRUE(d::WaitFor([&] { return !d::Viewable(question); }, 3s));
    look();
    EXPECT_TRUE(off.empty()) << "with the evaluation window, off the screen: " << offNames();
    const std::optional<std::string> text = d::Clipboard();
    ASSERT_TRUE(text) << "nothing on the clipboard";
    std::vector<std::string> lines;
    for (size_t at = 0; at < text->size();) {
        const size_t crlf = text->find("\r\n", at);
        if (crlf == std::string::npos) break;
        lines.push_back(text->substr(at, crlf - at));
        at = crlf + 2;
    }
    ASSERT_EQ(lines.size(), size_t(kFilmFrames + 1)) << *text;
    EXPECT_EQ(lines[0], "t/(s)\tx/(m)\ty/(m)");

    // Each row, taken back through the factor and origin set, is the disc's place
    // in the film to within a pixel; its time is the frame's at 60 frames/s.
    const double factor = 1.5 / std::hypot(b.fx - a.fx, b.fy - a.fy);
    std::vector<std::string> wrong;
    for (int f = 0; f < kFilmFrames; ++f) {
        const std::string& line = lines[size_t(f) + 1];
        const std::vector<std::optional<double>> row = Numbers(line);
        const auto [trueX, trueY] = ThrowPath(f);
        std::ostringstream w;
        w << "frame " << f << ": \"" << line << "\"";
        if (row.size() != 3 || !row[0] || !row[1] || !row[2]) {
            wrong.push_back(w.str() + " is not three numbers");
            continue;
        }
        const double filmX = *row[1] / factor + o.fx, filmY = o.fy - *row[2] / factor;
        if (std::abs(*row[0] - double(f) / kFilmRate) > 0.0006 || std::abs(filmX - trueX) > 1.1 ||
            std::abs(filmY - trueY) > 1.1) {
            w << " is (" << filmX << ", " << filmY << ") for (" << trueX << ", " << trueY << ")";
            wrong.push_back(w.str());
        }
    }
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " rows wrong (factor " << factor << ", origin " << o.fx << ", "
                               << o.fy << "), the first: " << wrong.front();
}

}  // namespace
