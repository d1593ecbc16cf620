// The video window's clicks, the search rectangle "Suchgebiet" and the automatic
// calibration "Kalibrierung" with its length entry, driven through the widgets.
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <cmath>
#include <cstdlib>

#include "app/windows.h"
#include "core/calibration.h"
#include "core/filmrules.h"
#include "core/searchrect.h"
#include "guitestsupport.h"
#include "platform/cursorclip.h"
#include "platform/pause.h"
#include "platform/screencursors.h"
#include "platform/sound.h"
#include "platform/stringgrid.h"
#include "platform/waitloop.h"
#include "workbench/canvasimage.h"
#include "workbench/rahmenband.h"
#include "workbench/unit1.h"
#include "workbench/unit3.h"
#include "workbench/unit5.h"

using namespace motra::guitest;
namespace core = motra::core;
namespace fx = motra::fixtures;

namespace {

// Describes a 12-frame film whose disc moves 3 pixels to the right per frame: centre (40, 60) in
// frame 0, (43, 60) in frame 1, (73, 60) in frame 11. The colour, search and analysis tests below
// rely on these positions. Callers may overwrite fields of the returned copy before MakeFilm gets
// it.
fx::FixtureSpec Spec(int w, int h) {
    fx::FixtureSpec s;
    s.codec = "ffv1";  // exact colours
    s.width = w;
    s.height = h;
    s.frames = 12;
    s.centre = [](int f) { return std::pair<int, int>{40 + 3 * f, 60}; };
    return s;
}

// Steps run in order while the code under test waits in its loops: each one as
// soon as its condition holds. A step that never comes fails the test.
class Script : public QObject {
public:
    using Cond = std::function<bool()>;
    using Act = std::function<void()>;
    // Conditions and actions capture locals of the test by reference, so the script has to stay
    // within the scope of the test that built it.
    void Add(Cond c, Act a) { steps_.push_back({std::move(c), std::move(a)}); }
    // Must be called before the click that starts the calibration, because that click does not
    // return until the calibration has ended. From then on the ticks of this timer are what feeds
    // the waiting code. The clock is started once, so its limit covers the script as a whole and
    // not a single step.
    void Start() {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
        timer_.start();
        clock_.start();
    }
    // True as soon as the last step has been taken off the list, which happens just before its
    // action runs. Tests combine it with TimedOut() to be sure that the steps came and that no
    // forced closing ended the wait.
    bool Finished() const { return next_ >= steps_.size(); }
    size_t Reached() const { return next_; }
    bool TimedOut() const { return timedOut_; }

private:
    void Tick() {
        // An action may process events or open a nested wait, and the timer then fires again
        // inside it. busy_ keeps such a tick from starting the next step before the current one
        // has returned. A finished script returns here too, so it cannot time out later.
        if (busy_ || Finished()) return;
        if (clock_.elapsed() > 10000) {
            timedOut_ = true;
            timer_.stop();
            // Let the code under test go: the program "closes".
            motra::SetProgramClosing(true);
            // Has the waiting loops look at their end conditions again, so that the closing flag
            // set just above takes effect and the blocked click in the test can return. init()
            // clears the flag for the next test.
            motra::WartenPruefen();
            return;
        }
        // At most one step runs per tick. A condition that is constantly true therefore still
        // delays its action to a later tick, after the program has dealt with the input of the
        // step before.
        if (!steps_[next_].first()) return;
        busy_ = true;
        auto act = steps_[next_].second;
        // Advanced before the action runs, so Reached() counts the steps begun. If the number
        // shown on a failure is 2, the third step's condition never held.
        ++next_;
        act();
        busy_ = false;
    }
    std::vector<std::pair<Cond, Act>> steps_;
    size_t next_ = 0;
    QTimer timer_;
    QElapsedTimer clock_;
    bool busy_ = false;
    bool timedOut_ = false;
};

// (0, 0) would mean the widget's centre to QTest: never click there.
void ClickVideo(QPoint p, Qt::MouseButton b = Qt::LeftButton) {
    QTest::mouseClick(Find<motra::VideoDisplay>(Form3, "Display"), b, {}, p);
}

// The program's windows that are shown and do not lie wholly inside the screen's
// available area.
QStringList OffScreen() {
    // Uses the frame geometry, so a title bar or border that sticks out counts as well as the
    // contents. The names of the offending windows are returned for the failure text; an empty
    // list means that they all fit.
    const QRect free = Form1->screen()->availableGeometry();
    QStringList off;
    for (QWidget* w : ShownWindows())
        if (!free.contains(w->frameGeometry())) off << w->objectName();
    return off;
}

// Replaces the entry's text through real key events instead of setText, so that the widget's own
// filtering of keys is exercised: "0,8" arrives as "0.8" and "2a" as "2". An empty text just
// leaves the field cleared. It does not confirm the entry; the caller sends Return or clicks the
// button.
void TypeLength(const QString& text) {
    auto* edit1 = Find<QLineEdit>(Form5, "Edit1");
    edit1->setFocus();
    edit1->selectAll();
    QTest::keyClick(edit1, Qt::Key_Backspace);
    QTest::keyClicks(edit1, text);
}

// Compares the pictures of the two cursors pixel by pixel. When no screen cursor is set the result
// is false.
bool CursorIsSlot(int slot) {
    const auto c = motra::ScreenCursor();
    return c && c->pixmap().toImage() == motra::ProgrammCursor(slot).pixmap().toImage();
}

}  // namespace

class TestCalibration : public QObject {
    Q_OBJECT
    std::unique_ptr<Workbench> wb;
    motra::DialogSink sink;
    QStringList messages;
    QStringList questions;
    // Reply to the program's yes/no questions, given the question's text. init() sets it to yes
    // for each test; a test replaces it to refuse a question or to tell several apart.
    std::function<bool(const QString&)> answer;
    QString film320, film640, film1080, film720;

    // Common start of the tests: loads the film and switches to the automatic mode, where the
    // calibration button is visible. Messages raised on the way are dropped so that a test sees
    // just its own. A failed QVERIFY leaves this helper but not the calling test.
    void Automatic(const QString& film) {
        LoadFilm(*wb, film);
        QTest::mouseClick(Find<QPushButton>(Form1, "AutomatischBtn"), Qt::LeftButton);
        QVERIFY(Find<QPushButton>(Form1, "EichenBtn")->isVisible());
        messages.clear();
    }
    // Three measured rows in pixels: a filled one, an empty one, another filled one.
    void FillPixelRows() {
        Form1->Tabellenvorbereiten();
        // Four rows are the heading plus three measurements. Cell i goes to column i % 3 and row 1
        // + i / 3, so i = 7, the "40", lands in column 1 of row 3. The empty middle row checks
        // that a conversion leaves blanks blank.
        Find<motra::TStringGrid>(Form1, "tabelle1")->SetRowCount(4);
        const QStringList cells{"0", "150", "88", "", "", "", "0.08", "40", "240"};
        for (int i = 0; i < cells.size(); ++i)
            Find<motra::TStringGrid>(Form1, "tabelle1")->SetCell(i % 3, 1 + i / 3, cells[i]);
    }
    QStringList Row(int r) const {
        auto* tabelle1 = Find<motra::TStringGrid>(Form1, "tabelle1");
        return {tabelle1->Cell(0, r), tabelle1->Cell(1, r), tabelle1->Cell(2, r)};
    }

private slots:
    // Runs once before the tests. The workbench comes first because the films are written into its
    // directory, and the dialog sink is set before a test can make the program ask something;
    // without it no test could answer.
    void initTestCase() {
        wb = std::make_unique<Workbench>();
        film320 = MakeFilm(wb->Dir(), "film320.avi", Spec(320, 240));
        film640 = MakeFilm(wb->Dir(), "film640.avi", Spec(640, 480));
        QVERIFY(!film320.isEmpty() && !film640.isEmpty());
        auto full = Spec(1920, 1080);
        full.codec = "libx264";
        full.bframes = 2;
        full.fps = 60;
        full.frames = 4;
        film1080 = MakeFilm(wb->Dir(), "film1080.avi", full);
        // 16:9, shown reduced: the disc at (640, 360) in every frame.
        auto wide = Spec(1280, 720);
        wide.frames = 4;
        wide.radius = 20;
        wide.centre = [](int) { return std::pair<int, int>{640, 360}; };
        film720 = MakeFilm(wb->Dir(), "film720.avi", wide);
        QVERIFY(!film1080.isEmpty() && !film720.isEmpty());
        sink.message = [this](const QString& t) { messages << t; };
        sink.question = [this](const QString& t) {
            questions << t;
            return answer ? answer(t) : false;
        };
        // File dialogs are answered from the workbench's queue, one entry per dialog. An empty
        // queue gives an empty name.
        sink.openFile = [this](const QString&) { return wb->openAnswers.isEmpty() ? QString() : wb->openAnswers.takeFirst(); };
        motra::SetDialogSink(&sink);
        // CursorIsSlot compares against these cursors, so the cursor checks need them loaded.
        QVERIFY(motra::ProgrammCursorGeladen());
    }
    void cleanupTestCase() { wb.reset(); }
    // Qt Test calls this before each test function and again before each data row. It undoes what
    // an earlier test may leave behind: the closing flag set by a timed-out script, a main window
    // that was closed, recorded dialogs and sounds, and a changed answer.
    void init() {
        motra::SetProgramClosing(false);
        Form1->show();
        messages.clear();
        questions.clear();
        answer = [](const QString&) { return true; };
        motra::ClearSoundLog();
    }

    // Runs a full calibration with an origin move, then a second one without. The click on the
    // calibration button blocks until the calibration is over, so the script supplies the clicks
    // and keys meanwhile. The steps store what they see in flags that are checked afterwards,
    // since a failed check inside a lambda leaves only the lambda.
    void wholeCalibrationByMouseAndKeys() {
        Automatic(film320);
        FillPixelRows();
        Find<QLineEdit>(Form5, "Edit1")->setText(QStringLiteral("0.8"));
        Script s;
        bool clippedToVideo = false, clippedToEntry = false, firstCursor = false, secondCursor = false,
             originCursor = false, stayedOpen = false;
        s.Add([&] { return Form1->Eichschritt == core::Eichschritt::ErsterPunkt; },
              [&] {
                  firstCursor = CursorIsSlot(motra::kCursorErsterPunkt);
                  const QRect g = Form3->frameGeometry();
                  // The mouse must be able to reach the whole video window during the point
                  // clicks. QRect::bottom() is the last row inside the rectangle, hence the - 1
                  // against the limit constant.
                  clippedToVideo = motra::CursorClip::Active() && motra::CursorClip::Rect().contains(g) &&
                                   motra::CursorClip::Rect().bottom() == core::kEichklickUnterkante - 1;
                  ClickVideo({50, 100});
              });
        s.Add([&] { return Form1->Eichschritt == core::Eichschritt::ZweiterPunkt; },
              [&] {
                  secondCursor = CursorIsSlot(motra::kCursorZweiterPunkt);
                  ClickVideo({250, 100});
              });
        s.Add([&] { return Form5->isVisible(); }, [&] {
            const QRect g = Form5->frameGeometry();
            // The mouse is held inside the entry window: 5 pixels in from the left, right and
            // bottom edges of its frame and 20 from the top.
            clippedToEntry = motra::CursorClip::Rect() == g.adjusted(5, 20, -5, -5);
            TypeLength("0");
            QTest::keyClick(Find<QLineEdit>(Form5, "Edit1"), Qt::Key_Return);  // 0: the entry stays open
        });
        s.Add([&] { return true; }, [&] {
            stayedOpen = Form5->isVisible();
            TypeLength("0,8");  // "," is shown as "."
            // If this comparison fails, the lambda returns before Return is pressed. The entry
            // then stays open, the origin step never comes and the script ends by its time limit.
            QCOMPARE(Find<QLineEdit>(Form5, "Edit1")->text(), QStringLiteral("0.8"));
            QTest::keyClick(Find<QLineEdit>(Form5, "Edit1"), Qt::Key_Return);
        });
        s.Add([&] { return Form1->Eichschritt == core::Eichschritt::Nullpunkt; },
              [&] {
                  originCursor = CursorIsSlot(motra::kCursorNullpunkt);
                  ClickVideo({100, 200});
              });
        s.Start();
        // Does not return until the calibration has ended; the five steps run inside this call.
        QTest::mouseClick(Find<QPushButton>(Form1, "EichenBtn"), Qt::LeftButton);
        QVERIFY2(s.Finished() && !s.TimedOut(), qPrintable(QString::number(s.Reached())));

        QCOMPARE(messages, QStringList{QString::fromUtf8(core::kMsgEichungAnfang)});
        QCOMPARE(questions, QStringList{QString::fromUtf8(core::kFrageNullpunkt)});
        QVERIFY(firstCursor && secondCursor && originCursor);
        QVERIFY(clippedToVideo && clippedToEntry);
        QVERIFY(stayedOpen);
        QCOMPARE(Form3->Eichpunkt1.x, 50);
        QCOMPARE(Form3->Eichpunkt2.x, 250);
        // The points (50, 100) and (250, 100) are 200 pixels apart and the length typed is 0.8,
        // which gives 0.004 m per pixel.
        QCOMPARE(Messung1->Eichfaktor, 0.8 / 200.0);
        QCOMPARE(Messung1->EvalEichfaktor, Messung1->Eichfaktor);
        QCOMPARE(Messung1->Nullpunkt.x, 100);
        QCOMPARE(Messung1->Nullpunkt.y, 200);
        // (150 - 100) * 0.004 and (88 + (200 - 240)) * 0.004; left of the new origin a
        // negative x; the time column as it was.
        QCOMPARE(Row(0), (QStringList{"Zeit /s", "X1 /m", "Y1 /m"}));
        QCOMPARE(Row(1), (QStringList{"0", "0.2", "0.192"}));
        QCOMPARE(Row(2), (QStringList{"", "", ""}));
        // Here x is (40 - 100) * 0.004 = -0.24 and y is (240 + (200 - 240)) * 0.004 = 0.8.
        QCOMPARE(Row(3), (QStringList{"0.08", "-0.24", "0.8"}));
        // Everything given back.
        QVERIFY(!Form5->isVisible());
        QVERIFY(!motra::CursorClip::Active());
        QVERIFY(!motra::ScreenCursor());
        QCOMPARE(Form1->Eichschritt, core::Eichschritt::Keiner);
        QVERIFY(!Form1->EichungLaeuft);
        QVERIFY(Find<QPushButton>(Form1, "EichenBtn")->isEnabled());
        // No wait loop may be left running once the button's click has returned.
        QCOMPARE(motra::LaufendeWarten(), 0);

        // A second calibration without an origin move rescales the metres.
        answer = [](const QString&) { return false; };
        Script again;
        again.Add([&] { return Form1->Eichschritt == core::Eichschritt::ErsterPunkt; }, [&] { ClickVideo({10, 10}); });
        again.Add([&] { return Form1->Eichschritt == core::Eichschritt::ZweiterPunkt; }, [&] { ClickVideo({13, 14}); });
        again.Add([&] { return Form5->isVisible(); },
                  [&] {
                      QCOMPARE(Find<QLineEdit>(Form5, "Edit1")->text(), QStringLiteral("0.8"));  // the last text stays
                      TypeLength("1");
                      QTest::mouseClick(Find<QPushButton>(Form5, "BitBtn1"), Qt::LeftButton);
                  });
        again.Start();
        QTest::mouseClick(Find<QPushButton>(Form1, "EichenBtn"), Qt::LeftButton);
        QVERIFY(again.Finished() && !again.TimedOut());
        // From (10, 10) to (13, 14) is a 3-4-5 triangle, so 1 m over 5 pixels gives 0.2. The table
        // already holds metres and is multiplied by 0.2 / 0.004 = 50: 0.2 becomes 10, 0.192
        // becomes 9.6 and -0.24 becomes -12.
        QCOMPARE(Messung1->Eichfaktor, 0.2);
        QCOMPARE(Messung1->Nullpunkt.x, 100);
        QCOMPARE(Row(1), (QStringList{"0", "10", "9.6"}));
        QCOMPARE(Row(3), (QStringList{"0.08", "-12", "40"}));
    }

    // Two clicks on one pixel give a distance of 0, from which no scale can be formed. The length
    // is still asked for, but then an error message comes instead of the question about the
    // origin, and scale, origin and table stay in pixels. The test also checks that the video
    // window grows to the film's size for the clicks and shrinks back afterwards.
    void samePixelTwiceChangesNothing() {
        Automatic(film640);
        FillPixelRows();
        const QStringList before = Row(1);
        QSize duringSize;
        int duringTop = 0;
        Script s;
        s.Add([&] { return Form1->Eichschritt == core::Eichschritt::ErsterPunkt; },
              [&] {
                  duringSize = Form3->size();
                  duringTop = Form3->y();
                  ClickVideo({30, 40});
              });
        s.Add([&] { return Form1->Eichschritt == core::Eichschritt::ZweiterPunkt; }, [&] { ClickVideo({30, 40}); });
        s.Add([&] { return Form5->isVisible(); }, [&] {
            TypeLength("1");
            QTest::keyClick(Find<QLineEdit>(Form5, "Edit1"), Qt::Key_Enter);
        });
        s.Start();
        QTest::mouseClick(Find<QPushButton>(Form1, "EichenBtn"), Qt::LeftButton);
        QVERIFY(s.Finished() && !s.TimedOut());
        QCOMPARE(duringSize, QSize(640, 480));
        QCOMPARE(duringTop, 20);
        QCOMPARE(messages.last(), QString::fromUtf8(core::kMsgEichungFehler));
        QVERIFY(questions.isEmpty());
        QCOMPARE(Messung1->Eichfaktor, 1.0);
        // The origin is still the picture's lower edge, 480 for this film.
        QCOMPARE(Messung1->Nullpunkt.y, 480);
        QCOMPARE(Row(0), (QStringList{"Zeit /s", "X1 /Pixel", "Y1 /Pixel"}));
        QCOMPARE(Row(1), before);
        QCOMPARE(Form3->size(), QSize(384, 288));
        QCOMPARE(Form3->y(), 50);
        QVERIFY(Find<QPushButton>(Form1, "EichenBtn")->isEnabled());
        QVERIFY(!motra::CursorClip::Active());
        // A left click picks the colour again, and gives no calibration point.
        ClickVideo({24, 36});  // the disc at (40, 60) of the picture, shown reduced
        // The window shows the 640 pixels on 384, a factor of 0.6, so the click at (24, 36) means
        // 24 / 0.6 = 40 and 36 / 0.6 = 60.
        QCOMPARE(Klickpunkt, QPoint(40, 60));
        QCOMPARE(Form1->Klickfarbe1, motra::ColourValue(220, 30, 30));
        // Still the x of the calibration click at (30, 40); the colour pick must not overwrite it.
        QCOMPARE(Form3->Eichpunkt1.x, 30);
    }

    // A film larger than the screen has to be shown reduced even while it is calibrated. The
    // points, the scale and the origin must nevertheless come out in the film's own pixels, and no
    // window may reach beyond the screen at the stages sampled.
    void bigFilmIsCalibratedInFilmPixels() {
        Automatic(film1080);
        FillPixelRows();
        QStringList off;
        QSize during;
        QRect shown;
        // Called at the first point, at the length entry and at the origin. Windows that stick out
        // are collected over the three calls, while size and picture rectangle keep the values of
        // the last one.
        auto check = [&] {
            off << OffScreen();
            during = Form3->size();
            shown = Find<motra::VideoDisplay>(Form3, "Display")->PictureRect();
        };
        Script s;
        s.Add([&] { return Form1->Eichschritt == core::Eichschritt::ErsterPunkt; },
              [&] {
                  check();
                  ClickVideo({100, 50});
              });
        s.Add([&] { return Form1->Eichschritt == core::Eichschritt::ZweiterPunkt; }, [&] { ClickVideo({500, 300}); });
        s.Add([&] { return Form5->isVisible(); },
              [&] {
                  check();
                  TypeLength("1");
                  QTest::keyClick(Find<QLineEdit>(Form5, "Edit1"), Qt::Key_Return);
              });
        s.Add([&] { return Form1->Eichschritt == core::Eichschritt::Nullpunkt; },
              [&] {
                  check();
                  ClickVideo({50, 400});
              });
        s.Start();
        QTest::mouseClick(Find<QPushButton>(Form1, "EichenBtn"), Qt::LeftButton);
        QVERIFY2(s.Finished() && !s.TimedOut(), qPrintable(QString::number(s.Reached())));
        QVERIFY2(off.isEmpty(), qPrintable(off.join(" | ")));
        QVERIFY2(OffScreen().isEmpty(), qPrintable(OffScreen().join(" | ")));
        // Shown smaller than the film, at its aspect ratio, with no border around it.
        QVERIFY(during.width() < 1920);
        QCOMPARE(shown, QRect(QPoint(0, 0), during));
        // Multiplied out to stay in integers. Divided by 1920 it says that the height may differ
        // by at most one pixel from width * 9 / 16, which leaves room for rounding.
        QVERIFY(std::abs(during.width() * 1080 - during.height() * 1920) <= 1920);
        // Every click is taken back to the film pixel shown under it.
        auto film = [&](QPoint p) {
            return QPoint(core::PictureFromShown(p.x(), 0, shown.width(), 1920),
                          core::PictureFromShown(p.y(), 0, shown.height(), 1080));
        };
        const QPoint a = film({100, 50}), b = film({500, 300}), o = film({50, 400});
        // Makes sure that the conversion really enlarges. Were the picture shown at full size, the
        // comparisons below would hold without testing anything.
        QVERIFY(a.x() > 100 && b.x() > 500);
        QCOMPARE(Form3->Eichpunkt1.x, a.x());
        QCOMPARE(Form3->Eichpunkt1.y, a.y());
        QCOMPARE(Form3->Eichpunkt2.x, b.x());
        QCOMPARE(Form3->Eichpunkt2.y, b.y());
        QCOMPARE(Messung1->Eichfaktor, 1.0 / std::hypot(b.x() - a.x(), b.y() - a.y()));
        QCOMPARE(Messung1->Nullpunkt.x, o.x());
        QCOMPARE(Messung1->Nullpunkt.y, o.y());
        QCOMPARE(Form3->size(), QSize(384, 288));
        QCOMPARE(Form3->y(), 50);
    }

    void clicksOnTheCentredPictureAreFilmPixels() {
        auto* display = Find<motra::VideoDisplay>(Form3, "Display");
        Automatic(film720);
        // The 16:9 film keeps its aspect ratio in the 384 x 288 window, between two bars.
        QCOMPARE(Form3->size(), QSize(384, 288));
        // 1280 x 720 fits the width of 384 at a factor of 0.3 and becomes 216 high. The remaining
        // 288 - 216 = 72 rows are split into two bars of 36.
        QCOMPARE(display->PictureRect(), QRect(0, 36, 384, 216));
        const QImage shown = display->grab().toImage();
        QCOMPARE(shown.pixelColor(10, 20), TForm3::ButtonFace());
        QCOMPARE(shown.pixelColor(10, 270), TForm3::ButtonFace());
        // The disc (radius 20 at (640, 360)) is as wide as it is high on screen.
        auto red = [&](int x, int y) {
            return shown.pixelColor(x, y).red() > 180 && shown.pixelColor(x, y).green() < 80;
        };
        int across = 0, upright = 0;
        // Both lines run through the disc's shown centre: x = 640 * 0.3 = 192 and y = 36 + 360 *
        // 0.3 = 144. One pixel of difference is allowed for rounding.
        for (int x = 0; x < 384; ++x) across += red(x, 144);
        for (int y = 0; y < 288; ++y) upright += red(192, y);
        QVERIFY2(std::abs(across - upright) <= 1, qPrintable(QStringLiteral("%1 x %2").arg(across).arg(upright)));
        // A pick on the disc's shown centre is the film pixel (640, 360) and its colour.
        Form1->FarbeGewaehlt = false;
        ClickVideo({192, 144});
        // The bar has to be taken off before scaling: (144 - 36) / 0.3 = 360. Without that the
        // pick would land at y = 480.
        QCOMPARE(Klickpunkt, QPoint(640, 360));
        QCOMPARE(Form1->Klickfarbe1, motra::ColourValue(220, 30, 30));
        // A pick on the bar above the picture lies outside it and reads white.
        ClickVideo({192, 10});
        QVERIFY(Klickpunkt.y() < 0);
        QCOMPARE(Form1->Klickfarbe1, motra::ColourValue(255, 255, 255));
        // A search rectangle dragged on the picture is asked and kept in film pixels.
        answer = [](const QString&) { return true; };
        motra::ClearSoundLog();
        QTest::mouseClick(Find<QPushButton>(Form1, "suchbereicheinschraenken"), Qt::LeftButton);
        QTest::mousePress(display, Qt::LeftButton, {}, QPoint(96, 72));
        QTest::mouseMove(display, QPoint(288, 216));
        QTest::mouseRelease(display, Qt::LeftButton, {}, QPoint(288, 216));
        // Horizontally 96 / 0.3 = 320 and 288 / 0.3 = 960; vertically (72 - 36) / 0.3 = 120 and
        // (216 - 36) / 0.3 = 600.
        QCOMPARE(questions.last(), QStringLiteral("Horizontal320-960\n\rVertikal:120-600"));
        QVERIFY((Form1->Suchbereich == core::Bereich{320, 120, 960, 600}));
        QVERIFY(motra::SoundLog().contains("beep1"));
    }

    // The entry accepts neither a negative nor an empty length and cannot be closed without a
    // valid one. The calibration goes on as soon as a positive number is confirmed.
    void negativeLengthKeepsTheEntryOpen() {
        Automatic(film320);
        bool openAfterMinus = false, openAfterEmpty = false;
        answer = [](const QString&) { return false; };
        Script s;
        s.Add([&] { return Form1->Eichschritt == core::Eichschritt::ErsterPunkt; }, [&] { ClickVideo({1, 1}); });
        s.Add([&] { return Form1->Eichschritt == core::Eichschritt::ZweiterPunkt; }, [&] { ClickVideo({1, 101}); });
        s.Add([&] { return Form5->isVisible(); }, [&] {
            TypeLength("-2");
            QTest::keyClick(Find<QLineEdit>(Form5, "Edit1"), Qt::Key_Return);
        });
        s.Add([&] { return true; }, [&] {
            openAfterMinus = Form5->isVisible();
            TypeLength("");
            QTest::mouseClick(Find<QPushButton>(Form5, "BitBtn1"), Qt::LeftButton);
        });
        s.Add([&] { return true; }, [&] {
            openAfterEmpty = Form5->isVisible();
            Form5->close();  // refused
            TypeLength("2a");  // letters are dropped
            QCOMPARE(Find<QLineEdit>(Form5, "Edit1")->text(), QStringLiteral("2"));
            QTest::keyClick(Find<QLineEdit>(Form5, "Edit1"), Qt::Key_Return);
        });
        s.Start();
        QTest::mouseClick(Find<QPushButton>(Form1, "EichenBtn"), Qt::LeftButton);
        QVERIFY(s.Finished() && !s.TimedOut());
        QVERIFY(openAfterMinus && openAfterEmpty);
        // The points (1, 1) and (1, 101) lie 100 pixels apart vertically, so a length of 2 gives
        // 0.02.
        QCOMPARE(Messung1->Eichfaktor, 0.02);
        // With only the header and one row the table is not converted, but headed in metres.
        QCOMPARE(Row(0).mid(1), (QStringList{"X1 /m", "Y1 /m"}));
    }

    void closingTheProgramAbandonsTheCalibration_data() {
        QTest::addColumn<int>("stage");  // 1 first point, 2 second point, 3 length, 4 origin
        QTest::newRow("first point") << 1;
        QTest::newRow("second point") << 2;
        QTest::newRow("length") << 3;
        QTest::newRow("origin") << 4;
    }
    // Closes the main window at one of four stages, from inside the calibration's own wait. The
    // calibration has to unwind and leave scale, origin and table as they were. Steps are added
    // just up to the chosen stage, so a finished script proves that the closing came there.
    void closingTheProgramAbandonsTheCalibration() {
        QFETCH(int, stage);
        Automatic(film320);
        FillPixelRows();
        const double faktor = Messung1->Eichfaktor;
        Script s;
        auto closeNow = [] { Form1->close(); };
        s.Add([&] { return Form1->Eichschritt == core::Eichschritt::ErsterPunkt; },
              [&] {
                  stage == 1 ? closeNow() : ClickVideo({10, 10});
              });
        if (stage > 1)
            s.Add([&] { return Form1->Eichschritt == core::Eichschritt::ZweiterPunkt; },
                  [&] {
                      stage == 2 ? closeNow() : ClickVideo({60, 10});
                  });
        if (stage > 2)
            s.Add([&] { return Form5->isVisible(); }, [&] {
                if (stage == 3) return closeNow();
                TypeLength("1");
                QTest::keyClick(Find<QLineEdit>(Form5, "Edit1"), Qt::Key_Return);
            });
        if (stage > 3) s.Add([&] { return Form1->Eichschritt == core::Eichschritt::Nullpunkt; }, closeNow);
        s.Start();
        // Closing ends the program's event loop, so the calibration runs inside one.
        bool returned = false;
        // Fires once exec() runs. The flag is set after the click has come back, so it shows that
        // the calibration returned and was not left hanging in a wait.
        QTimer::singleShot(0, Form1, [&] {
            QTest::mouseClick(Find<QPushButton>(Form1, "EichenBtn"), Qt::LeftButton);
            returned = true;
        });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        // Shorter than the script's limit of 10 seconds, so a program that does not end shows up
        // as exit code 99 before the script forces the closing.
        watchdog.start(8000);
        QCOMPARE(QCoreApplication::exec(), 0);
        watchdog.stop();
        QVERIFY(returned);
        QVERIFY(s.Finished() && !s.TimedOut());
        // At the origin stage the length 1 over 50 pixels has already been confirmed, which would
        // make 0.02. The old scale must remain even then.
        QCOMPARE(Messung1->Eichfaktor, faktor);
        QCOMPARE(Messung1->EvalEichfaktor, 1.0);
        QCOMPARE(Messung1->Nullpunkt.x, 0);
        QCOMPARE(Messung1->Nullpunkt.y, 240);
        QCOMPARE(Row(0), (QStringList{"Zeit /s", "X1 /Pixel", "Y1 /Pixel"}));
        QCOMPARE(Row(1), (QStringList{"0", "150", "88"}));
        QVERIFY(!Form5->isVisible());
        QVERIFY(!motra::CursorClip::Active());
        QVERIFY(!motra::ScreenCursor());
        QVERIFY(!Form1->EichungLaeuft);
        QCOMPARE(motra::LaufendeWarten(), 0);
    }

    void rightButtonStepsOneFrame() {
        Automatic(film320);
        QCOMPARE(Form1->MediaPlayer1->Position(), 0);
        // A value that no click inside the picture yields, so any colour pick would show.
        Klickpunkt = QPoint(-1, -1);
        ClickVideo({20, 20}, Qt::RightButton);
        QCOMPARE(Form1->MediaPlayer1->Position(), 1);
        QCOMPARE(ShownStamp(), 1);
        QCOMPARE(Klickpunkt, QPoint(-1, -1));  // no colour pick
        QVERIFY(Form1->MediaPlayer1->SetPosition(Form1->MediaPlayer1->Length()));
        ClickVideo({20, 20}, Qt::RightButton);  // at the end: nothing
        QCOMPARE(Form1->MediaPlayer1->Position(), Form1->MediaPlayer1->Length());
    }

    void searchRectangle_data() {
        QTest::addColumn<bool>("tall");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QRect>("area");  // edges: left, top, right, bottom as x, y, width, height
        // The 640 x 480 film is shown at 0.6: 96 / 0.6 = 160, 288 / 0.6 = 480, 72 / 0.6 = 120, 216
        // / 0.6 = 360. The 320 x 240 film further down is expected at full size, so its window and
        // film coordinates agree.
        QTest::newRow("640x480 reduced") << true << QPoint(96, 72) << QPoint(288, 216) << true
                                         << "Horizontal160-480\n\rVertikal:120-360" << QRect(160, 120, 480, 360);
        QTest::newRow("640x480 dragged backwards") << true << QPoint(288, 216) << QPoint(96, 72) << true
                                                   << "Horizontal160-480\n\rVertikal:120-360"
                                                   << QRect(160, 120, 480, 360);
        QTest::newRow("640x480 refused") << true << QPoint(96, 72) << QPoint(288, 216) << false
                                         << "Horizontal160-480\n\rVertikal:120-360" << QRect(0, 0, 640, 480);
        QTest::newRow("320x240") << false << QPoint(200, 150) << QPoint(40, 30) << true
                                 << "Horizontal40-200\n\rVertikal:30-150" << QRect(40, 30, 200, 150);
    }
    // Follows the rectangle from the button through press, drag and release to the question about
    // the area. Refusing that question must give the whole picture and a message. Either way the
    // button, cursor, mouse limits and band have to be back in their idle state.
    void searchRectangle() {
        auto* display = Find<motra::VideoDisplay>(Form3, "Display");
        QFETCH(bool, tall);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(bool, yes);
        QFETCH(QString, asked);
        QFETCH(QRect, area);
        Automatic(tall ? film640 : film320);
        // The program asks twice: first whether to choose a rectangle, later whether the dragged
        // area is right. The first is always accepted, otherwise nothing would be armed; the data
        // row decides the second.
        answer = [&](const QString& q) { return q == QString::fromUtf8(core::kFrageSuchbereich) || yes; };
        QPushButton* button = Find<QPushButton>(Form1, "suchbereicheinschraenken");
        QCOMPARE(button->text(), QStringLiteral("Suchgebiet"));
        QCOMPARE(button->toolTip(), QString::fromUtf8(core::kSuchgebietHinweis));
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!button->isEnabled());
        QCOMPARE(motra::ScreenCursor()->shape(), Qt::CrossCursor);
        QVERIFY(Form3->RahmenScharf);
        QCOMPARE(motra::CursorClip::Rect(), Form3->frameGeometry());

        Klickpunkt = QPoint(-1, -1);
        QTest::mousePress(display, Qt::LeftButton, {}, from);
        QVERIFY(Form3->RahmenZiehen);
        QTest::mouseMove(display, (from + to) / 2);
        QTest::mouseMove(display, to);
        // Normalized because one row drags from the lower right to the upper left, and the band
        // must cover the same area.
        QCOMPARE(Find<TRahmenband>(Form3, "Rahmenband")->Band(), QRect(from, to).normalized());
        QTest::mouseRelease(display, Qt::LeftButton, {}, to);

        QCOMPARE(Klickpunkt, QPoint(-1, -1));  // a band is no colour pick
        QCOMPARE(questions.last(), asked);
        QCOMPARE(motra::SoundLog().contains("beep1"), tall);
        const core::Bereich expected{area.x(), area.y(), area.width(), area.height()};
        QVERIFY(Form1->Suchbereich == expected);
        if (yes)
            QVERIFY(messages.isEmpty());
        else
            QCOMPARE(messages, QStringList{QString::fromUtf8(core::kMsgGanzerBildbereich)});
        QVERIFY(button->isEnabled());
        QVERIFY(!Find<TRahmenband>(Form3, "Rahmenband")->Sichtbar());
        QVERIFY(!motra::CursorClip::Active());
        QVERIFY(!motra::ScreenCursor());
        QVERIFY(!Form3->RahmenScharf && !Form3->RahmenZiehen);
    }

    void colourPickedByAClickIsUsedByFilmanalyse_data() {
        QTest::addColumn<bool>("restricted");
        QTest::newRow("whole picture") << false;
        QTest::newRow("search rectangle left of the disc's path") << true;
    }
    void colourPickedByAClickIsUsedByFilmanalyse() {
        auto* display = Find<motra::VideoDisplay>(Form3, "Display");
        QFETCH(bool, restricted);
        Automatic(film320);
        Form1->FarbeGewaehlt = false;
        QVERIFY(Form1->MediaPlayer1->Position() == 0);
        ClickVideo({40, 60});  // the disc's centre in frame 0
        QCOMPARE(Form1->Klickfarbe1, motra::ColourValue(220, 30, 30));
        QCOMPARE(Find<QLineEdit>(Form1, "Edit1")->text(), QStringLiteral("220"));
        QVERIFY(Form1->FarbeGewaehlt);
        if (restricted) {
            // A rectangle that holds the disc only in the first frames (x up to 60).
            QTest::mouseClick(Find<QPushButton>(Form1, "suchbereicheinschraenken"), Qt::LeftButton);
            QTest::mousePress(display, Qt::LeftButton, {}, QPoint(10, 30));
            QTest::mouseMove(display, QPoint(60, 100));
            QTest::mouseRelease(display, Qt::LeftButton, {}, QPoint(60, 100));
            QVERIFY((Form1->Suchbereich == core::Bereich{10, 30, 60, 100}));
        }
        messages.clear();
        QTest::mouseClick(Find<QPushButton>(Form1, "FilmAnalyseBtn"), Qt::LeftButton);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join("|")));
        // Frame f shows the disc at (40 + 3f, 60), which the search finds whole
        // while the rectangle holds it.
        QCOMPARE(Row(1), (QStringList{"0", "40", "180"}));
        QCOMPARE(Row(2), (QStringList{"0.04", "43", "180"}));
        // Frame 11 shows it at x 73, wholly right of the rectangle.
        const QStringList last = Row(12);
        if (restricted)
            QCOMPARE(last, (QStringList{"", "", ""}));
        else
            QCOMPARE(last, (QStringList{"0.44", "73", "180"}));
    }

    // Two ways to leave the selection without a rectangle: refusing the first question, which arms
    // nothing, and a right click while armed. In both cases the button works again, and after the
    // right click the search area is still the whole picture.
    void searchRectangleDeclinedOrEndedByARightClick() {
        auto* suchbereicheinschraenken = Find<QPushButton>(Form1, "suchbereicheinschraenken");
        Automatic(film320);
        const core::Bereich whole{0, 0, 320, 240};
        answer = [](const QString&) { return false; };  // "Abbrechen"
        QTest::mouseClick(suchbereicheinschraenken, Qt::LeftButton);
        QVERIFY(suchbereicheinschraenken->isEnabled());
        QVERIFY(!motra::CursorClip::Active());
        QVERIFY(!Form3->RahmenScharf);

        answer = [](const QString&) { return true; };
        QTest::mouseClick(suchbereicheinschraenken, Qt::LeftButton);
        QVERIFY(Form3->RahmenScharf);
        // Drops the question asked on arming, so that the empty list below shows that the right
        // click asked about no area.
        questions.clear();
        ClickVideo({50, 50}, Qt::RightButton);  // steps, starts no band, ends the armed state
        QCOMPARE(Form1->MediaPlayer1->Position(), 1);
        QVERIFY(!Form3->RahmenScharf);
        QVERIFY(questions.isEmpty());
        QVERIFY(Form1->Suchbereich == whole);
        QVERIFY(!motra::CursorClip::Active());
        QVERIFY(suchbereicheinschraenken->isEnabled());
    }
};

// A desktop of 1366 x 768 pixels: a 640 x 480 film fits it, a 1920 x 1080 one does not.
MOTRA_GUITEST_MAIN_ON_SCREEN(TestCalibration, 1366, 768)
#include "tst_calibration.moc"
