// The object colour, the still-frame analysis, the result window and the film
// analysis with both strategies, the second search and the colour adoption, run
// through the main window's controls on fixture films with a disc on a known path.
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QtTest>
#include <algorithm>
#include <cstdlib>
#include <map>

#include "app/windows.h"
#include "core/filmrules.h"
#include "core/measurement.h"
#include "guitestsupport.h"
#include "platform/pause.h"
#include "platform/sound.h"
#include "platform/stringgrid.h"
#include "workbench/canvasimage.h"
#include "workbench/extrackbar.h"
#include "workbench/frameratedit.h"
#include "workbench/unit1.h"
#include "workbench/unit3.h"
#include "workbench/unit4.h"

using namespace motra::guitest;
namespace fx = motra::fixtures;
namespace core = motra::core;

namespace {

// The size must agree with the one DiscFilmSpec sets, because CentreOf and ExpectedRow turn y over
// with the height 240. Twenty frames take the disc from (60, 100) to (193, 157), so with its
// radius of 10 it stays wholly inside the picture.
constexpr int kW = 320, kH = 240, kFrames = 20;

// The disc's film and path (kW x kH, kFrames frames unless a test asks for others).
std::pair<int, int> Path(int f) { return DiscPath(f); }
fx::FixtureSpec Spec(const std::string& codec, int frames = kFrames) { return DiscFilmSpec(codec, frames); }

// Centre (px, py) read back from a row (pixels, origin bottom left).
std::pair<int, int> CentreOf(int r, int height = kH) {
    const auto* t = Find<motra::TStringGrid>(Form1, "tabelle1");
    // Row r counts the header, so frame f is row f + 1. The table measures y upwards: a disc at y
    // = 100 is written as 140, and 240 - 140 gives 100 again. An empty cell converts to 0, so a
    // frame without the object reads as (0, height) and fails a comparison with the path.
    return {t->Cell(1, r).toInt(), height - t->Cell(2, r).toInt()};
}

// H.264 at 60 frames/s with two B-frames between the references and open groups
// of twelve, wide enough for the disc's path.
fx::FixtureSpec H264Spec() {
    // Rate and height differ from the defaults of ExpectedRow and CentreOf, so a test on this film
    // has to hand them its own values, 270 for the height among them.
    fx::FixtureSpec s = Spec("libx264", 30);
    s.width = 480;
    s.height = 270;
    s.fps = 60;
    s.gop = 12;
    s.bframes = 2;
    s.quality = 1;
    return s;
}

// The top byte is the alpha value and is masked away, so that a result can be compared with a
// plain colour such as 0xDC1E1E, red first.
uint32_t ResultPixel(int x, int y) { return Form4->Ergebnisbild.pixel(x, y) & 0xFFFFFFu; }

// A disc on a known path through a film of w x h: inside the picture, away from the
// frame-number stamp at the top.
std::pair<int, int> WidePath(int w, int h, int f) { return {w / 8 + f * w / 12, h / 2 + f * h / 40}; }

// The disc grows with the picture: radius 21 at 1080 lines, 14 at 720, and the lower limit 10 at
// 480. WidePath moves it by a twelfth of the width per frame, so with eight frames it ends at 1/8
// + 7/12 = 17/24 of the width, x = 1360 in a film 1920 wide. From frame 11 on its centre would lie
// outside the picture.
fx::FixtureSpec WideSpec(const std::string& codec, int w, int h, int frames) {
    fx::FixtureSpec s = Spec(codec, frames);
    s.width = w;
    s.height = h;
    s.radius = std::max(10, h / 50);
    // Width and height are captured by value because the spec, and this function in it, is used
    // after WideSpec has returned.
    s.centre = [w, h](int f) { return WidePath(w, h, f); };
    return s;
}

// The program's windows that are shown and do not lie wholly inside the screen's
// available area, with their frame geometry.
QStringList OffScreen() {
    // The available area leaves out what the desktop keeps for itself, and the frame geometry
    // below counts title bar and borders, so a window whose frame alone sticks out is reported as
    // well. The texts are made for the failure message; an empty list means that every shown
    // window fits.
    const QRect free = Form1->screen()->availableGeometry();
    QStringList off;
    for (QWidget* w : ShownWindows()) {
        const QRect g = w->frameGeometry();
        if (!free.contains(g))
            off << QStringLiteral("%1 at %2,%3 %4x%5")
                       .arg(w->objectName())
                       .arg(g.x())
                       .arg(g.y())
                       .arg(g.width())
                       .arg(g.height());
    }
    return off;
}

// A control's own geometry is relative to its parent. Screen coordinates are needed to compare it
// with the frames of other windows, and they hold whichever panel the control sits in at the time.
QRect OnScreen(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

// "Abbrechen" and the found indicator are shown on the main window, and neither the
// video nor the result window lies over them.
bool RunControlsInView() {
    for (const QWidget* w : std::initializer_list<const QWidget*>{Find<QPushButton>(Form1, "AbbrechenBtn"),
                                                                  Find<QFrame>(Form1, "Panel5")}) {
        // A control also counts as not visible when a panel around it is hidden.
        if (!w->isVisible()) return false;
        const QRect r = OnScreen(w);
        if (r.intersects(Form3->frameGeometry()) || r.intersects(Form4->frameGeometry())) return false;
        // Lying clear of the other two windows is not enough: a control that reaches beyond the
        // main window's central area would be cut off there.
        if (!OnScreen(Form1->centralWidget()).contains(r)) return false;
    }
    return true;
}

// Counts the paints of a widget, and what was to be seen at each.
class PaintLog : public QObject {
public:
    // One entry for each paint event, taken before the widget handles it, so it tells what the
    // widget was about to draw from.
    struct Paint {
        int position;
        bool marked;    // the video picture carried marks
        // Qt's cache key changes when the picture is altered, so equal keys mean that the picture
        // has not been drawn on in between.
        qint64 result;  // the result picture's version
    };
    // The log only listens while it exists. Tests make it a local variable just before the run, so
    // paints from loading the film are left out, and the filter is off again when the test ends.
    // The widget has to outlive the log, whose destructor still uses it.
    explicit PaintLog(QWidget* w) : w_(w) { w->installEventFilter(this); }
    ~PaintLog() override { w_->removeEventFilter(this); }
    QList<Paint> paints;
    bool PaintedAt(int position) const {
        return std::any_of(paints.begin(), paints.end(), [&](const Paint& p) { return p.position == position; });
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            paints.push_back({Form1->MediaPlayer1->Position(),
                              !Find<motra::VideoDisplay>(Form3, "Display")->Surface().MarksRect().isEmpty(),
                              Form4->Ergebnisbild.cacheKey()});
        // False passes the event on; with true the widget would never be painted and the run would
        // be watched under false conditions.
        return false;
    }

private:
    QWidget* w_;
};

}  // namespace

// The tests share one set of windows. initTestCase builds them and the films, init puts the
// settings back before every test and every data row, and a test then loads its film with Open,
// sets a colour and starts RunFilm. What has to happen or be measured during a run hangs on the
// player's PositionChanged signal, because RunFilm returns only when the run is over.
class TestAnalysis : public QObject {
    Q_OBJECT
    std::unique_ptr<Workbench> wb;
    // Paths of the fixture films. They are filled in initTestCase, which Qt Test runs before the
    // data functions, so a _data function may put them into its rows.
    QString lossless, mjpeg, hidden, drifting, big, hd1080, hd720, vga, six, h264;

    // Loads the film and opens the panel with the automatic analysis, whose buttons the tests
    // click. A failed check leaves only Open, not the test that called it, so the first failure
    // reported is the one to look at.
    void Open(const QString& film) {
        LoadFilm(*wb, film);
        QTest::mouseClick(Find<QPushButton>(Form1, "AutomatischBtn"), Qt::LeftButton);
        QVERIFY(Find<QFrame>(Form1, "Panel7")->isVisible());
    }
    // The whole analysis takes place inside this click: when the call returns, the table, the
    // result picture and the windows are in their final state and can be checked at once.
    void RunFilm() { QTest::mouseClick(Find<QPushButton>(Form1, "FilmAnalyseBtn"), Qt::LeftButton); }

private slots:
    void initTestCase() {
        // One test closes the main window in the middle of a run. Without this line Qt could take
        // the closing of the last window as a reason to quit the application, with tests still to
        // come.
        QApplication::setQuitOnLastWindowClosed(false);
        wb = std::make_unique<Workbench>();
        lossless = MakeFilm(wb->Dir(), "disc_ffv1.avi", Spec("ffv1"));
        mjpeg = MakeFilm(wb->Dir(), "disc_mjpeg.avi", Spec("mjpeg"));
        auto h = Spec("ffv1");
        // With a centre at (-1000, -1000) and a radius of 10, no pixel of the disc falls into the
        // picture, so frames 5 and 6 show the background alone.
        h.centre = [](int f) { return (f == 5 || f == 6) ? std::pair<int, int>{-1000, -1000} : Path(f); };
        hidden = MakeFilm(wb->Dir(), "hidden.avi", h);
        auto d = Spec("ffv1", 30);
        // Only red fades, by 6 a frame: 0xDC1E1E in frame 0, and 220 - 174 = 46 in frame 29. The
        // film must not grow beyond 37 frames, since from f = 37 on the red value would be
        // negative and spoil the packed colour.
        d.discColour = [](int f) { return uint32_t(220 - 6 * f) << 16 | 30u << 8 | 30u; };
        drifting = MakeFilm(wb->Dir(), "drift.avi", d);
        auto b = Spec("ffv1", 3);
        b.width = 640;
        b.height = 480;
        big = MakeFilm(wb->Dir(), "big.avi", b);
        // MakeFilm returns an empty path on failure, and an empty path given to the open dialog
        // means cancel. Without this check later tests would go on with whatever film was loaded
        // before.
        QVERIFY(!lossless.isEmpty() && !mjpeg.isEmpty() && !hidden.isEmpty() && !drifting.isEmpty() && !big.isEmpty());
        // Today's films: H.264 with B-frames at 60 frames/s, and a 16:9 one of 720 lines.
        auto full = WideSpec("libx264", 1920, 1080, 8);
        full.fps = 60;
        full.bframes = 2;
        hd1080 = MakeFilm(wb->Dir(), "hd1080.avi", full);
        hd720 = MakeFilm(wb->Dir(), "hd720.avi", WideSpec("mjpeg", 1280, 720, 8));
        vga = MakeFilm(wb->Dir(), "vga.avi", WideSpec("ffv1", 640, 480, 8));
        six = MakeFilm(wb->Dir(), "six.avi", Spec("ffv1", 6));
        h264 = MakeFilm(wb->Dir(), "disc_h264.avi", H264Spec());
        QVERIFY(!hd1080.isEmpty() && !hd720.isEmpty() && !vga.isEmpty() && !six.isEmpty() && !h264.isEmpty());
    }
    // The destructor takes the windows down before its temporary folder, with the films in it, is
    // removed.
    void cleanupTestCase() { wb.reset(); }

    // Settings live in the shared windows and would otherwise carry over from test to test. The
    // tests rely on the values set here: tolerance 40, the predicted search with radius 60, object
    // size 16, no second search, no colour adoption and no slowing.
    void init() {
        wb->messages.clear();
        motra::ClearSoundLog();
        // Undoes what closing the main window sets, also when that test failed before its own
        // clean-up.
        motra::SetProgramClosing(false);
        Abbruch = false;
        Form1->FarbeGewaehlt = false;
        Find<QRadioButton>(Form1, "RadioGroup2Vorherbest")->setChecked(true);
        // A click unticks the second search and sets its fields and menu items to match.
        auto* zweitsuche = Find<QCheckBox>(Form1, "CheckBox10");
        zweitsuche->setChecked(true);
        QTest::mouseClick(zweitsuche, Qt::LeftButton);
        Find<QCheckBox>(Form1, "CheckBox11")->setChecked(false);
        Find<QSpinBox>(Form1, "FarbToleranz")->setValue(40);
        Find<QSpinBox>(Form1, "SpinEdit2")->setValue(60);
        Find<QSpinBox>(Form1, "SpinEdit3")->setValue(16);
        Find<QSpinBox>(Form1, "Zweit_Toleranz")->setValue(60);
        Find<QScrollBar>(Form1, "ScrollBarBremse")->setValue(0);
        // Triggering an item flips it, so these lines look at its state first and trigger only
        // where it is the wrong one.
        if (auto* a = Find<QAction>(Form1, "MenueAnzeigegefundenePixel"); !a->isChecked()) Trigger(a);
        if (auto* a = Find<QAction>(Form1, "MenueHintergrund"); a->isChecked()) Trigger(a);
        if (auto* a = Find<QAction>(Form1, "MenueSuchgeschwindigkeit"); a->isChecked()) Trigger(a);
        if (Find<QAction>(Form1, "MenueStarteinstellungen")->isChecked())
            Trigger(Find<QAction>(Form1, "MenueProfieinstellungen"));
        Form1->Suchbereich = {0, 0, Messung1->Videobreite, Messung1->Videohoehe};
    }

    // --- the object colour

    void filmAnalysisRefusesWithoutColour() {
        auto* tabelle1 = Find<motra::TStringGrid>(Form1, "tabelle1");
        Open(lossless);
        // A marked cell in a table of three rows shows whether the refused run touched the table:
        // a run that had started would have replaced the rows.
        tabelle1->SetRowCount(3);
        tabelle1->SetCell(1, 1, QStringLiteral("keep"));
        RunFilm();
        QCOMPARE(wb->messages, QStringList{QStringLiteral("Sie haben noch keine Farbe1 gewählt. Bitte klicken Sie auf "
                                                          "dem Videofenster auf das zu verfolgende Objekt.")});
        QCOMPARE(tabelle1->Cell(1, 1), QStringLiteral("keep"));
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(!Find<QPushButton>(Form1, "AbbrechenBtn")->isVisible());
    }

    void typedValuesFollowTheKeyRules() {
        auto* edit1 = Find<QLineEdit>(Form1, "Edit1");
        TypeInto(edit1, QStringLiteral("25"));
        QCOMPARE(edit1->text(), QStringLiteral("25"));
        QVERIFY(Form1->FarbeGewaehlt);
        motra::ClearSoundLog();
        // A "6" behind "25": one beep, the field shows 25 again, nothing else changes.
        const uint32_t before = Form1->Suchfarbe1;
        // The cursor goes behind the last digit with nothing selected, so the 6 is added to make
        // 256, one above the largest channel value, instead of replacing the text.
        edit1->end(false);
        QTest::keyClick(edit1, Qt::Key_6);
        QCOMPARE(edit1->text(), QStringLiteral("25"));
        QCOMPARE(motra::SoundLog(), QStringList{QStringLiteral("beep0")});
        QCOMPARE(Form1->Suchfarbe1, before);
        // Keys the filter drops make no sound and change nothing.
        motra::ClearSoundLog();
        for (Qt::Key k : {Qt::Key_Minus, Qt::Key_Period, Qt::Key_A, Qt::Key_Comma}) QTest::keyClick(edit1, k);
        QCOMPARE(edit1->text(), QStringLiteral("25"));
        QVERIFY(motra::SoundLog().isEmpty());
        // Deleting every digit: the channel is 0 and the field shows "0" at once.
        QTest::keyClick(edit1, Qt::Key_Backspace);
        // The first Backspace leaves 2, the second an empty field, which at once becomes 0.
        QTest::keyClick(edit1, Qt::Key_Backspace);
        QCOMPARE(edit1->text(), QStringLiteral("0"));
        QCOMPARE(core::FarbeAus(Form1->Suchfarbe1).rot, 0);
        // Leading zeros vanish; the typed colour becomes the picked one.
        TypeInto(Find<QLineEdit>(Form1, "Edit2"), QStringLiteral("007"));
        QCOMPARE(Find<QLineEdit>(Form1, "Edit2")->text(), QStringLiteral("7"));
        QCOMPARE(Form1->Klickfarbe1, Form1->Suchfarbe1);
    }

    void arrowKeyReleaseMakesTheShownColourTheObjectColour() {
        TypeColour(100, 100, 100);
        // Typing has already set both values, so they are cleared here. Only the key pressed next
        // can set them again, and an arrow key changes no text, so the result cannot come from an
        // edit.
        Form1->FarbeGewaehlt = false;
        Form1->Klickfarbe1 = 0;
        QTest::keyClick(Find<QLineEdit>(Form1, "Edit1"), Qt::Key_Left);
        QVERIFY(Form1->FarbeGewaehlt);
        QCOMPARE(core::FarbeAus(Form1->Klickfarbe1), (core::Farbe{100, 100, 100}));
    }

    void swatchAndBarsShowTheColour() {
        TypeColour(255, 0, 100);
        const QImage& c = Find<TCanvasImage>(Form1, "Image4")->Canvas();
        // Swatch inside its frame, frame black.
        QCOMPARE(c.pixelColor(12, 40), QColor(255, 0, 100));
        QCOMPARE(c.pixelColor(7, 40), QColor(Qt::black));
        // Red reaches the end of the track; green is the empty track; blue to 30 + 20.
        QCOMPARE(c.pixelColor(80, 18), QColor(255, 0, 0));
        QVERIFY(c.pixelColor(50, 50) != QColor(0, 128, 0));
        // The pixels on either side of the bar's end at x = 50 are read, not the end itself, so
        // rounding by one pixel does not matter.
        QCOMPARE(c.pixelColor(49, 79), QColor(0, 0, 255));
        QVERIFY(c.pixelColor(51, 79) != QColor(0, 0, 255));
    }

    void layoutsSwitchAndNeverChooseAColour() {
        QAction* start = Find<QAction>(Form1, "MenueStarteinstellungen");
        QAction* profi = Find<QAction>(Form1, "MenueProfieinstellungen");
        Find<QMenu>(Form1, "MenueAnalyse")->setEnabled(true);
        Trigger(start);
        QVERIFY(start->isChecked() && !profi->isChecked());
        QCOMPARE(Find<QFrame>(Form1, "Panel10")->y(), 433);
        QCOMPARE(Find<QGroupBox>(Form1, "Objektfarbe")->height(), 75);
        QCOMPARE(Find<QCheckBox>(Form1, "CheckBox11")->y(), 56);
        // isHidden asks whether the control itself was hidden. isVisible would also depend on the
        // panel around it, which need not be open here because this test loads no film.
        QVERIFY(Find<TCanvasImage>(Form1, "Image4")->isHidden() && !Find<TCanvasImage>(Form1, "Image5")->isHidden() &&
                Find<QLineEdit>(Form1, "Edit1")->isHidden());
        QVERIFY(!Form1->FarbeGewaehlt);
        // Choosing the active layout again changes nothing.
        Trigger(start);
        QVERIFY(start->isChecked() && !profi->isChecked());
        Trigger(profi);
        QVERIFY(!start->isChecked() && profi->isChecked());
        QCOMPARE(Find<QFrame>(Form1, "Panel10")->y(), 505);
        QCOMPARE(Find<QGroupBox>(Form1, "Objektfarbe")->height(), 153);
        QCOMPARE(Find<QCheckBox>(Form1, "CheckBox11")->y(), 136);
        QVERIFY(!Find<TCanvasImage>(Form1, "Image4")->isHidden() && Find<TCanvasImage>(Form1, "Image5")->isHidden() &&
                !Find<QLineEdit>(Form1, "Edit3")->isHidden());
        QVERIFY(!Form1->FarbeGewaehlt);
    }

    void clickPicksTheFramesColour() {
        Open(lossless);
        QVERIFY(Form1->MediaPlayer1->SetPosition(3));
        // A white mark drawn on the video window is not what a pick reads.
        auto* display = Find<motra::VideoDisplay>(Form3, "Display");
        // Frame 3 has its disc at (81, 109). The white pixel is put exactly where the click will
        // land, so a pick that read the shown marks would give 255, 255, 255 instead of the disc's
        // 220, 30, 30.
        display->Surface().SetPixel(Path(3).first, Path(3).second, 0xFFFFFF);
        QTest::mouseClick(display, Qt::LeftButton, {}, QPoint(Path(3).first, Path(3).second));
        QCOMPARE(Klickpunkt, QPoint(Path(3).first, Path(3).second));
        QCOMPARE(Find<QLineEdit>(Form1, "Edit1")->text(), QStringLiteral("220"));
        QCOMPARE(Find<QLineEdit>(Form1, "Edit2")->text(), QStringLiteral("30"));
        QCOMPARE(Find<QLineEdit>(Form1, "Edit3")->text(), QStringLiteral("30"));
        QCOMPARE(Form1->Klickfarbe1, core::Farbwert({220, 30, 30}));
        QVERIFY(Form1->FarbeGewaehlt);
        // Reading a pixel needs the context open; the pick has to close it again itself.
        QVERIFY(!Form1->KontextOffen);
        // A point outside the picture reads white (no click on the window gives one).
        Klickpunkt = QPoint(-5, 10);
        // The handler is called directly, since a real click cannot set a point with a negative x.
        Form1->clickfarbe();
        QCOMPARE(Form1->Klickfarbe1, core::Farbwert({255, 255, 255}));
    }

    // --- still-frame analysis and the result window

    void stillFrameAnalysisMarksTheCentre() {
        Open(lossless);
        QVERIFY(Form1->MediaPlayer1->SetPosition(4));
        Form1->Timer1Timer();
        TypeColour(220, 30, 30);
        Trigger(Find<QAction>(Form1, "MenueAnzeigeMittelpunktKreuz"));
        QTest::mouseClick(Find<QPushButton>(Form1, "AnalyseBtn"), Qt::LeftButton);
        // Frame 4 has its disc at (88, 112). The loop walks both arms of the cross, two pixels to
        // each side of the centre: black on the result picture, white on the video window.
        const auto [cx, cy] = Path(4);
        QVERIFY(Form4->isVisible());
        QCOMPARE(Form4->pos(), QPoint(381, 50));
        QCOMPARE(Form4->Ergebnisbild.size(), QSize(kW, kH));
        for (int d = -2; d <= 2; ++d) {
            QCOMPARE(ResultPixel(cx + d, cy), 0u);
            QCOMPARE(ResultPixel(cx, cy + d), 0u);
            QCOMPARE(QColor(Find<motra::VideoDisplay>(Form3, "Display")->Surface().Marks().pixel(cx + d, cy)),
                     QColor(Qt::white));
        }
        // One pixel beyond the arm and one diagonal to the centre must be blank, which proves that
        // the mark is a cross of five pixels and not a longer line or a filled square.
        QCOMPARE(ResultPixel(cx + 3, cy), 0xFFFFFFu);
        QCOMPARE(ResultPixel(cx + 1, cy + 1), 0xFFFFFFu);
        // The white cross is on screen, but a read still gives the frame's colour.
        Form1->Kontextoeffnen();
        // Pixelfarbe is called between opening and closing the context. Were it left open, later
        // tests that check KontextOffen would fail.
        QCOMPARE(Form1->Pixelfarbe(cx, cy), core::Farbwert({220, 30, 30}));
        Form1->Kontextschliessen();
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(Form4->Angezeigt);
    }

    void stillFrameAnalysisShowsFoundPixelsInTheirColour() {
        Open(lossless);
        TypeColour(220, 30, 30);
        QTest::mouseClick(Find<QPushButton>(Form1, "AnalyseBtn"), Qt::LeftButton);
        const auto [cx, cy] = Path(0);
        QCOMPARE(ResultPixel(cx, cy), 0xDC1E1Eu);
        // The disc at (60, 100) has radius 10, so x = 70 is its last pixel and x = 71 is already
        // background. This pins the edge of the found area to the pixel.
        QCOMPARE(ResultPixel(cx + 10, cy), 0xDC1E1Eu);
        QCOMPARE(ResultPixel(cx + 11, cy), 0xFFFFFFu);
        QCOMPARE(ResultPixel(20, 200), 0xFFFFFFu);
        // Nothing matching: no mark at all.
        Trigger(Find<QAction>(Form1, "MenueAnzeigeMittelpunktKreuz"));
        TypeColour(0, 255, 0);
        QTest::mouseClick(Find<QPushButton>(Form1, "AnalyseBtn"), Qt::LeftButton);
        QCOMPARE(Form4->Ergebnisbild.convertToFormat(QImage::Format_RGB32).pixel(kW / 2, kH / 2) & 0xFFFFFFu,
                 0xFFFFFFu);
        // Marks lie in a layer of their own over the video picture; alpha 0 means that nothing was
        // drawn there.
        QVERIFY(Find<motra::VideoDisplay>(Form3, "Display")->Surface().Marks().pixel(kW / 2, kH / 2) >> 24 == 0);
    }

    // --- film analysis

    void filmAnalysisFindsThePath_data() {
        // Both strategies, each without and with the second search, must give the same rows on a
        // lossless film, so one test body serves all four.
        QTest::addColumn<bool>("einfach");
        QTest::addColumn<bool>("zweitsuche");
        QTest::newRow("Einfach") << true << false;
        QTest::newRow("Einfach, Zweitsuche") << true << true;
        QTest::newRow("vorherbest.") << false << false;
        QTest::newRow("vorherbest., Zweitsuche") << false << true;
    }
    void filmAnalysisFindsThePath() {
        QFETCH(bool, einfach);
        QFETCH(bool, zweitsuche);
        Open(lossless);
        TypeColour(220, 30, 30);
        (einfach ? Find<QRadioButton>(Form1, "RadioGroup2Einfach") : Find<QRadioButton>(Form1, "RadioGroup2Vorherbest"))
            ->click();
        // init has left the box unticked, so one click ticks it. A real click is used because it
        // also runs the handler that sets the fields and menu items belonging to it.
        if (zweitsuche) QTest::mouseClick(Find<QCheckBox>(Form1, "CheckBox10"), Qt::LeftButton);
        QCOMPARE(Find<QCheckBox>(Form1, "CheckBox10")->isChecked(), zweitsuche);
        const int length = Form1->MediaPlayer1->Length();
        QCOMPARE(length, kFrames);
        RunFilm();
        // The end position itself is not analysed, and the lowered end frame stays.
        QCOMPARE(Find<QScrollBar>(Form1, "ScrollBar3")->value(), length - 1);
        QCOMPARE(Find<motra::TStringGrid>(Form1, "tabelle1")->RowCount(), kFrames + 1);
        QCOMPARE(TableRow(0), (QStringList{"Zeit /s", "X1 /Pixel", "Y1 /Pixel"}));
        // On this film every row must match exactly. Frame 3, for example, has its disc at (81,
        // 109), so its row holds the time 3/25 s, x = 81 and y = 240 - 109 = 131.
        for (int f = 0; f < kFrames; ++f) QCOMPARE(TableRow(f + 1), ExpectedRow(f, Path(f)));
        QVERIFY(!Form1->KontextOffen);
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(!Find<QPushButton>(Form1, "AbbrechenBtn")->isVisible());
        QVERIFY(!Find<QFrame>(Form1, "Panel5")->isVisible());
        QVERIFY(Find<QPushButton>(Form1, "FilmAnalyseBtn")->isEnabled());
        // The result picture holds the track: found pixels red (black where the
        // second search found them again, in its disc of radius 8).
        QCOMPARE(ResultPixel(Path(0).first, Path(0).second), zweitsuche ? 0x000000u : 0xFF0000u);
        // Ten pixels from the centre is the disc's edge. It lies outside the second search's
        // radius of 8, so it stays red in all four data rows.
        QCOMPARE(ResultPixel(Path(0).first - 10, Path(0).second), 0xFF0000u);
        QCOMPARE(ResultPixel(Path(19).first + 10, Path(19).second), 0xFF0000u);
        // A frame in which the object is not found plays this sound, so its absence shows that no
        // frame was missed.
        QVERIFY(!motra::SoundLog().contains(QStringLiteral("sndfehler")));
    }

    void hiddenFramesGiveEmptyRows() {
        auto* panel5 = Find<QFrame>(Form1, "Panel5");
        Open(hidden);
        TypeColour(220, 30, 30);
        Find<QRadioButton>(Form1, "RadioGroup2Einfach")->click();
        // The indicator's caption of a frame without the object shows whole, inside it.
        QString caption;
        bool whole = false;
        // The position changes before the new frame is analysed. At the signal for frame 6 the
        // caption therefore still tells the outcome of frame 5, the first frame without the disc.
        auto c = connect(Form1->MediaPlayer1, &motra::MediaPlayer::PositionChanged, this, [&](int p) {
            if (p != 6) return;
            const QLabel* l = Find<QLabel>(Form1, "Panel5Caption");
            caption = l->text();
            whole = l->fontMetrics().horizontalAdvance(caption) <= l->contentsRect().width() &&
                    panel5->contentsRect().contains(l->geometry()) &&
                    panel5->parentWidget()->rect().contains(panel5->geometry());
        });
        RunFilm();
        // The slot refers to local variables of this test, so it must be cut off before they go
        // out of scope, or the next test's run would write through dead references.
        disconnect(c);
        QCOMPARE(caption, QStringLiteral("nicht erkannt"));
        QVERIFY(whole);
        QCOMPARE(Find<motra::TStringGrid>(Form1, "tabelle1")->RowCount(), kFrames + 1);
        for (int f = 0; f < kFrames; ++f) {
            // Missed frames keep their place as empty rows, so frame 7 is still found in row 8 and
            // the times stay right.
            if (f == 5 || f == 6)
                QCOMPARE(TableRow(f + 1), (QStringList{"", "", ""}));
            else
                QCOMPARE(TableRow(f + 1), ExpectedRow(f, Path(f)));
        }
        QCOMPARE(motra::SoundLog().count(QStringLiteral("sndfehler")), 2);
    }

    void driftingColourIsFollowedOnlyWithAdoption_data() {
        QTest::addColumn<bool>("einfach");
        QTest::newRow("Einfach") << true;
        QTest::newRow("vorherbest.") << false;
    }
    void driftingColourIsFollowedOnlyWithAdoption() {
        QFETCH(bool, einfach);
        Open(drifting);
        TypeColour(220, 30, 30);
        (einfach ? Find<QRadioButton>(Form1, "RadioGroup2Einfach") : Find<QRadioButton>(Form1, "RadioGroup2Vorherbest"))
            ->click();
        RunFilm();
        // 220 - 6f stays within the tolerance 40 up to f = 6.
        for (int f = 0; f < 30; ++f) {
            // Frame 6 has red 184, which is 36 away from 220 and found; frame 7 has 178, which is
            // 42 away and beyond the tolerance of 40. Without adoption the colour looked for stays
            // at 220, so no later frame matches either.
            const bool expectFound = f <= 6;
            QCOMPARE(!TableRow(f + 1).at(1).isEmpty(), expectFound);
        }
        // With adoption the colour looked for moves along with the disc. From one frame to the
        // next it drifts by only 6, far less than the tolerance, so all thirty frames are found.
        QTest::mouseClick(Find<QCheckBox>(Form1, "CheckBox11"), Qt::LeftButton);
        RunFilm();
        for (int f = 0; f < 30; ++f) QCOMPARE(TableRow(f + 1), ExpectedRow(f, Path(f)));
        // The fields show the colour followed last; the picked colour is untouched.
        QCOMPARE(Find<QLineEdit>(Form1, "Edit1")->text(), QString::number(220 - 6 * 29));
        QCOMPARE(Form1->Klickfarbe1, core::Farbwert({220, 30, 30}));
    }

    void mjpegFollowsTheLosslessPath() {
        Open(mjpeg);
        TypeColour(220, 30, 30);
        Find<QRadioButton>(Form1, "RadioGroup2Einfach")->click();
        RunFilm();
        for (int f = 0; f < kFrames; ++f) {
            // Motion JPEG is lossy and blurs the disc's edge, so the centre may be one pixel off
            // in each direction. The lossless films are held to exact rows instead.
            const auto [x, y] = CentreOf(f + 1);
            QVERIFY2(std::abs(x - Path(f).first) <= 1 && std::abs(y - Path(f).second) <= 1,
                     qPrintable(QStringLiteral("frame %1: %2,%3").arg(f).arg(x).arg(y)));
        }
        Find<QRadioButton>(Form1, "RadioGroup2Vorherbest")->click();
        QTest::mouseClick(Find<QCheckBox>(Form1, "CheckBox10"), Qt::LeftButton);
        RunFilm();
        for (int f = 0; f < kFrames; ++f) {
            const auto [x, y] = CentreOf(f + 1);
            QVERIFY2(std::abs(x - Path(f).first) <= 1 && std::abs(y - Path(f).second) <= 1,
                     qPrintable(QStringLiteral("frame %1: %2,%3").arg(f).arg(x).arg(y)));
        }
    }

    // A film as phones record it: H.264 with B-frames reaching across the key
    // frames, 60 frames/s. The run takes the next frames from the player's
    // decoding ahead; each frame shown is its own and each row its frame's. After
    // a run aborted part-way (the frames after it decoded already), the film goes
    // frame-exactly wherever the position bar takes it.
    void h264FilmGivesTheTruePathWithFramesDecodedAhead_data() {
        QTest::addColumn<bool>("einfach");
        QTest::newRow("Einfach") << true;
        QTest::newRow("vorherbest.") << false;
    }
    void h264FilmGivesTheTruePathWithFramesDecodedAhead() {
        QFETCH(bool, einfach);
        const fx::FixtureSpec spec = H264Spec();
        auto* tabelle1 = Find<motra::TStringGrid>(Form1, "tabelle1");
        Open(h264);
        TypeColour(spec.r, spec.g, spec.b);
        Find<QRadioButton>(Form1, einfach ? "RadioGroup2Einfach" : "RadioGroup2Vorherbest")->click();
        // A short pause after each frame: time enough to decode the next ones.
        Find<QScrollBar>(Form1, "ScrollBarBremse")->setValue(20);
        motra::MediaPlayer* player = Form1->MediaPlayer1;
        std::map<int, long long> decodedAt;
        QStringList wrong;
        auto c = connect(player, &motra::MediaPlayer::PositionChanged, this, [&](int p) {
            // emplace keeps the first count for a position, should the signal come again for the
            // same frame. The stamp is read while the signal is handled, so it tells what the
            // window shows at that moment of the run.
            decodedAt.emplace(p, player->DecodedFrames());
            if (ShownStamp() != p) wrong << QStringLiteral("%1 shows %2").arg(p).arg(ShownStamp());
        });
        // The player's counter runs on from earlier work, so only the difference counts. Frame 0
        // was decoded before the run; showing frame f needs f more, and a difference above f means
        // that a further one is ready. At frame 5 at least 6 must have been decoded. The last
        // frame is left out below, as none follows it.
        const long long before = player->DecodedFrames();
        RunFilm();
        disconnect(c);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(", ")));
        const int rate = Find<TFrameRateEdit>(Form1, "SpinEdit1")->Value();
        QCOMPARE(tabelle1->RowCount(), spec.frames + 1);
        for (int f = 0; f < spec.frames; ++f) {
            // The time must match exactly, at the rate the program shows for this film, while the
            // place may be a pixel off because H.264 is lossy.
            QCOMPARE(TableRow(f + 1).at(0), ExpectedRow(f, spec.centre(f), rate, spec.height).at(0));
            const auto [x, y] = CentreOf(f + 1, spec.height);
            QVERIFY2(std::abs(x - spec.centre(f).first) <= 1 && std::abs(y - spec.centre(f).second) <= 1,
                     qPrintable(QStringLiteral("frame %1: %2,%3").arg(f).arg(x).arg(y)));
        }
        // When a frame is shown, the one after it is decoded already (from the
        // second on: frame 0 was on view before the run).
        for (int f = 1; f < spec.frames - 1; ++f)
            QVERIFY2(decodedAt.count(f) && decodedAt.at(f) - before > f, qPrintable(QStringLiteral("frame %1").arg(f)));
        QVERIFY(!motra::SoundLog().contains(QStringLiteral("sndfehler")));

        // Aborted at frame 10, with the frames after it decoded ahead.
        c = connect(player, &motra::MediaPlayer::PositionChanged, this, [](int p) {
            // The key is posted, not sent: it reaches the result window only when the run next
            // handles events, as a key pressed by a user would. Qt takes over the event object and
            // deletes it.
            if (p == 10)
                QCoreApplication::postEvent(Form4, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
        });
        RunFilm();
        disconnect(c);
        QVERIFY(tabelle1->RowCount() < spec.frames);
        auto* filmtrackbar = Find<TExTrackBar>(Form1, "Filmtrackbar");
        // The order mixes single steps, jumps back and jumps ahead. Frames 11 and 12 may still lie
        // decoded from the aborted run, 4 and 0 go back, and 25 skips past a whole group of
        // twelve. Player position and stamp are both checked, because a wrong frame could be shown
        // under the right number.
        for (int f : {11, 12, 4, 25, 26, 0, 13}) {
            filmtrackbar->SetPosition(f);
            QCOMPARE(player->Position(), f);
            QCOMPARE(ShownStamp(), f);
        }
    }

    void abortKeepsTheRowsItShould_data() {
        QTest::addColumn<bool>("einfach");
        QTest::addColumn<int>("at");    // frame whose seek posts the key on the result window
        QTest::addColumn<int>("rows");  // rows below the header afterwards
        // The key posted at frame 7 is noticed in the pause after that frame has been entered, so
        // frames 0 to 7 remain: 8 rows.
        QTest::newRow("Einfach: after the pause, the frame keeps its row") << true << 7 << 8;
        QTest::newRow("vorherbest.: after a later frame's pause") << false << 5 << 6;
        // Here the key comes with the first of the start frames. Two frames still get their rows
        // and the third does not, so 2 rows remain.
        QTest::newRow("vorherbest.: during the start frames, the third gets none") << false << 0 << 2;
    }
    void abortKeepsTheRowsItShould() {
        QFETCH(bool, einfach);
        QFETCH(int, at);
        QFETCH(int, rows);
        Open(lossless);
        TypeColour(220, 30, 30);
        (einfach ? Find<QRadioButton>(Form1, "RadioGroup2Einfach") : Find<QRadioButton>(Form1, "RadioGroup2Vorherbest"))
            ->click();
        auto c = connect(Form1->MediaPlayer1, &motra::MediaPlayer::PositionChanged, this, [at](int p) {
            if (p == at)
                QCoreApplication::postEvent(Form4, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
        });
        RunFilm();
        disconnect(c);
        // The header counts as a row, so a run that keeps 8 frames leaves a table of 9.
        QCOMPARE(Find<motra::TStringGrid>(Form1, "tabelle1")->RowCount(), rows + 1);
        for (int f = 0; f < rows; ++f) QCOMPARE(TableRow(f + 1), ExpectedRow(f, Path(f)));
        QVERIFY(!Form1->KontextOffen);
        QVERIFY(!Find<QPushButton>(Form1, "AbbrechenBtn")->isVisible());
        // A new run clears the request and runs to the end.
        RunFilm();
        QCOMPARE(Find<motra::TStringGrid>(Form1, "tabelle1")->RowCount(), kFrames + 1);
    }

    void abortButtonAndVideoKeysRaiseTheRequest() {
        // No run is going on here, so the flag can only come from the key or the button. It is
        // cleared before each step, or the step before would make the next one pass.
        Abbruch = false;
        QTest::keyClick(Form3, Qt::Key_X);
        QVERIFY(Abbruch);
        Abbruch = false;
        QTest::mouseClick(Find<QPushButton>(Form1, "AbbrechenBtn"), Qt::LeftButton);
        QVERIFY(Abbruch);
        // A key on the main window does not.
        Abbruch = false;
        QTest::keyClick(Form1, Qt::Key_X);
        QVERIFY(!Abbruch);
    }

    void closingTheMainWindowEndsTheRunAndReleasesOnce() {
        Open(lossless);
        TypeColour(220, 30, 30);
        Find<QRadioButton>(Form1, "RadioGroup2Einfach")->click();
        // The close is queued so that it runs when the analysis handles events, not from inside
        // the player's own signal.
        auto c = connect(Form1->MediaPlayer1, &motra::MediaPlayer::PositionChanged, this, [](int p) {
            if (p == 4)
                QMetaObject::invokeMethod(
                    Form1, [] { Form1->close(); }, Qt::QueuedConnection);
        });
        RunFilm();
        disconnect(c);
        QVERIFY(!Form1->KontextOffen);
        QCOMPARE(motra::SoundLog().count(QStringLiteral("beep1")), 1);
        // The header and frames 0 to 4: the frame at which the window was closed still gets its
        // row.
        QCOMPARE(Find<motra::TStringGrid>(Form1, "tabelle1")->RowCount(), 6);
        QVERIFY(!QApplication::overrideCursor());
        // The windows are shared, so the program is taken out of its closing state and the main
        // window shown again for the tests that follow.
        motra::SetProgramClosing(false);
        Form1->show();
    }

    void tallFilmIsAnalysedAtFullSize() {
        Open(big);
        TypeColour(220, 30, 30);
        Find<QRadioButton>(Form1, "RadioGroup2Einfach")->click();
        QSize during;
        int topDuring = 0;
        // Each signal overwrites the values, so they hold what was seen at the last frame. They
        // have to be taken during the run because the video window goes back to 384 x 288 at its
        // end.
        auto c = connect(Form1->MediaPlayer1, &motra::MediaPlayer::PositionChanged, this, [&](int) {
            during = Form3->size();
            topDuring = Form3->y();
        });
        RunFilm();
        disconnect(c);
        QCOMPARE(during, QSize(640, 480));
        QCOMPARE(topDuring, 20);
        QCOMPARE(Form3->size(), QSize(384, 288));
        QCOMPARE(Form3->y(), 50);
        QCOMPARE(Form4->Ergebnisbild.size(), QSize(640, 480));
        // The rows count film pixels, not window pixels: frame 0 has its disc at (60, 100), giving
        // x = 60 and y = 480 - 100 = 380.
        QCOMPARE(TableRow(1).at(1), QString::number(Path(0).first));
        QCOMPARE(TableRow(1).at(2), QString::number(480 - Path(0).second));
    }

    void filmsLargerThanTheScreenStayOnIt_data() {
        QTest::addColumn<QString>("film");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("fits");
        // The last column tells whether the film fits the screen of 1600 x 1000 at full size. It
        // decides below whether the windows must have the film's size or a smaller one of the same
        // shape.
        QTest::newRow("1920x1080 H.264, B-frames, 60/s") << hd1080 << QSize(1920, 1080) << false;
        QTest::newRow("1280x720") << hd720 << QSize(1280, 720) << false;
        QTest::newRow("640x480") << vga << QSize(640, 480) << true;
    }
    void filmsLargerThanTheScreenStayOnIt() {
        auto* tabelle1 = Find<motra::TStringGrid>(Form1, "tabelle1");
        QFETCH(QString, film);
        QFETCH(QSize, size);
        QFETCH(bool, fits);
        Open(film);
        TypeColour(220, 30, 30);
        Find<QRadioButton>(Form1, "RadioGroup2Einfach")->click();
        Trigger(Find<QAction>(Form1, "MenueAnzeigeMittelpunktKreuz"));
        QStringList off;
        QSize video, result;
        int videoTop = 0;
        bool controls = true;
        auto c = connect(Form1->MediaPlayer1, &motra::MediaPlayer::PositionChanged, this, [&](int) {
            // Misplaced windows are collected over all frames, and one bad frame keeps controls
            // false to the end. The sizes and the top edge are those of the last frame.
            off << OffScreen();
            video = Form3->size();
            result = Form4->size();
            videoTop = Form3->y();
            controls = controls && RunControlsInView();
        });
        RunFilm();
        disconnect(c);
        QVERIFY2(off.isEmpty(), qPrintable(off.join(" | ")));
        QVERIFY2(OffScreen().isEmpty(), qPrintable(OffScreen().join(" | ")));
        QVERIFY(controls);
        QVERIFY(!Find<QPushButton>(Form1, "AbbrechenBtn")->isVisible() && !Find<QFrame>(Form1, "Panel5")->isVisible());
        // The button has to be back in its own panel after the run, wherever it was shown
        // meanwhile.
        QCOMPARE(Find<QPushButton>(Form1, "AbbrechenBtn")->parentWidget(), Find<QFrame>(Form1, "Panel7"));
        QCOMPARE(videoTop, 20);
        QCOMPARE(video, result);
        if (fits) {
            QCOMPARE(video, size);
        } else {
            // Smaller, and at the film's aspect ratio to within a pixel.
            QVERIFY(video.width() < size.width());
            // Multiplied out, this says that the height is at most one pixel off the exact one.
            // For 1280 x 720 a width of 1200 asks for 675 lines; 676 gives a difference of 1200 *
            // 720 - 676 * 1280 = -1280, just allowed.
            QVERIFY2(std::abs(video.width() * size.height() - video.height() * size.width()) <= size.width(),
                     qPrintable(QStringLiteral("%1x%2").arg(video.width()).arg(video.height())));
            // After the run the result window leaves "Auswertung" free.
            QVERIFY(!Form4->frameGeometry().intersects(OnScreen(Find<QPushButton>(Form1, "DiagrammBtn"))));
        }
        QCOMPARE(Form3->size(), QSize(384, 288));
        QCOMPARE(Form3->y(), 50);
        // The rows are the disc's true places, in film pixels.
        QCOMPARE(Form4->Ergebnisbild.size(), size);
        const int frames = Form1->MediaPlayer1->Length();
        QCOMPARE(tabelle1->RowCount(), frames + 1);
        const QRect shown = Form4->Bildrechteck();
        // The window is grabbed once, after the run, and read for every centre. Its pixels match
        // window coordinates because the test screen has a pixel ratio of 1.
        const QImage onScreen = Form4->grab().toImage();
        for (int f = 0; f < frames; ++f) {
            const auto [x, y] = WidePath(size.width(), size.height(), f);
            const int rx = tabelle1->Cell(1, f + 1).toInt();
            const int ry = size.height() - tabelle1->Cell(2, f + 1).toInt();
            QVERIFY2(std::abs(rx - x) <= 1 && std::abs(ry - y) <= 1,
                     qPrintable(QStringLiteral("frame %1: %2,%3 for %4,%5").arg(f).arg(rx).arg(ry).arg(x).arg(y)));
            // Each centre's cross shows on the result window, however small it shows the picture.
            const int sx = core::ShownFromPicture(rx, shown.x(), shown.width(), size.width());
            // The cross is looked for at the centre the table holds, not at the disc's true place,
            // since the two may differ by a pixel. The film point is first scaled into the
            // rectangle that the picture takes up in the window.
            const int sy = core::ShownFromPicture(ry, shown.y(), shown.height(), size.height());
            QCOMPARE(onScreen.pixelColor(sx, sy), QColor(Qt::black));
        }
    }

    void slowedRunShowsEveryFrameWithItsMarks() {
        // Six frames are enough here, and they keep the test short, because the slowed run waits
        // after each one.
        Open(six);
        TypeColour(220, 30, 30);
        Find<QRadioButton>(Form1, "RadioGroup2Einfach")->click();
        Trigger(Find<QAction>(Form1, "MenueAnzeigeMittelpunktKreuz"));
        Trigger(Find<QAction>(Form1, "MenueSuchgeschwindigkeit"));
        PaintLog result(Form4);
        // Every paint of the video window is logged with whether marks were on it. A paint that
        // came between a new frame and its cross would be logged as unmarked and fail the last
        // check.
        PaintLog video(Find<motra::VideoDisplay>(Form3, "Display"));
        RunFilm();
        // Switched off again before the checks, so that a failing one does not leave the slow
        // setting behind.
        Trigger(Find<QAction>(Form1, "MenueSuchgeschwindigkeit"));
        for (int f = 0; f < 6; ++f) {
            QVERIFY2(result.PaintedAt(f), qPrintable(QStringLiteral("result window not drawn for frame %1").arg(f)));
            QVERIFY2(video.PaintedAt(f), qPrintable(QStringLiteral("video window not drawn for frame %1").arg(f)));
        }
        // The white cross stays on the video window until the next frame is drawn.
        for (const PaintLog::Paint& p : video.paints)
            QVERIFY2(p.marked, qPrintable(QStringLiteral("frame %1 shown without its cross").arg(p.position)));
    }

    void fastRunEndsWithTheWholeResultOnScreen() {
        Open(lossless);
        TypeColour(220, 30, 30);
        PaintLog result(Form4);
        RunFilm();
        QVERIFY(!result.paints.isEmpty());
        // At full speed not every frame need reach the screen. What counts is that the last paint
        // came after the last change to the result picture: an older key here would mean that the
        // window still shows an unfinished track.
        QCOMPARE(result.paints.last().result, Form4->Ergebnisbild.cacheKey());
        QCOMPARE(result.paints.last().position, kFrames - 1);
    }

    void backgroundStartsTheResultPictureWithTheFrame() {
        Open(lossless);
        TypeColour(220, 30, 30);
        Trigger(Find<QAction>(Form1, "MenueHintergrund"));
        Form1->Kontextoeffnen();
        // The point (300, 200) is never covered by the disc, whose right edge gets no further than
        // 193 + 10 = 203. What the result picture holds there can only come from the frame it
        // started with.
        const uint32_t bg = Form1->Pixelfarbe(300, 200);
        Form1->Kontextschliessen();
        RunFilm();
        const core::Farbe f = core::FarbeAus(bg);
        QCOMPARE(Form4->Ergebnisbild.pixelColor(300, 200), QColor(f.rot, f.gruen, f.blau));
    }

    void searchDiscsAreDrawnWhenTicked() {
        auto* menueSuchgebiete = Find<QMenu>(Form1, "MenueSuchgebiete");
        Open(lossless);
        TypeColour(220, 30, 30);
        Trigger(Find<QAction>(Form1, "MenueAnzeigeSuchgebieteAbweichung"));
        QVERIFY(menueSuchgebiete->menuAction()->isChecked());
        QTest::mouseClick(Find<QCheckBox>(Form1, "CheckBox10"), Qt::LeftButton);
        // The field holds a diameter: 24 gives the radius 12, two pixels more than the disc's 10,
        // so a ring of the second search's area stays to be seen around the object.
        Find<QSpinBox>(Form1, "SpinEdit3")->setValue(24);
        Trigger(Find<QAction>(Form1, "MenueAnzeigeSuchgebieteObjektg"));
        RunFilm();
        // Frame 10's predicted disc (radius 60) reaches 50 pixels above its centre,
        // where nothing else is drawn; the second search's disc (radius 12) shows aqua
        // just outside the object, its matches black, and the exact centre's cross grey.
        const auto [cx, cy] = Path(10);
        // Frame 10 has its disc at (130, 130), so this is the point (130, 80). The later discs
        // move away to the lower right and do not paint over it.
        QCOMPARE(ResultPixel(cx, cy - 50), 0xFFFF00u);
        QCOMPARE(ResultPixel(Path(19).first, Path(19).second + 14), 0xFFFF00u);
        // The remaining points belong to the last frame, centre (193, 157), which nothing is drawn
        // over. At 14 pixels only the large disc reaches, at 11 the second search's, at 8 there
        // are its matches, and at 2 an arm of the cross.
        QCOMPARE(ResultPixel(Path(19).first + 11, Path(19).second), 0x00FFFFu);
        QCOMPARE(ResultPixel(Path(19).first + 8, Path(19).second), 0x000000u);
        QCOMPARE(ResultPixel(Path(19).first + 2, Path(19).second), 0x808080u);
        Trigger(Find<QAction>(Form1, "MenueAnzeigeSuchgebieteAbweichung"));
        // The submenu's own tick stays as long as one of its two items is ticked and goes with the
        // last one.
        QVERIFY(menueSuchgebiete->menuAction()->isChecked());
        Trigger(Find<QAction>(Form1, "MenueAnzeigeSuchgebieteObjektg"));
        QVERIFY(!menueSuchgebiete->menuAction()->isChecked());
    }

    void settingsShowTheirFields() {
        auto* menueSuchgebiete = Find<QMenu>(Form1, "MenueSuchgebiete");
        auto* menueSuchgeschwindigkeit = Find<QAction>(Form1, "MenueSuchgeschwindigkeit");
        Find<QRadioButton>(Form1, "RadioGroup2Einfach")->click();
        QVERIFY(Find<QSpinBox>(Form1, "SpinEdit2")->isHidden());
        // The simple strategy predicts no place, and the second search is off, so there is no
        // search area to draw and the whole submenu is disabled. Turning on either the second
        // search or the prediction enables it again, as the steps below show one after the other.
        QVERIFY(!Find<QAction>(Form1, "MenueAnzeigeSuchgebieteAbweichung")->isEnabled());
        QVERIFY(!menueSuchgebiete->menuAction()->isEnabled());
        QTest::mouseClick(Find<QCheckBox>(Form1, "CheckBox10"), Qt::LeftButton);
        QVERIFY(!Find<QSpinBox>(Form1, "Zweit_Toleranz")->isHidden() &&
                !Find<QSpinBox>(Form1, "SpinEdit3")->isHidden());
        QVERIFY(menueSuchgebiete->menuAction()->isEnabled());
        QVERIFY(Find<QAction>(Form1, "MenueAnzeigeSuchgebieteObjektg")->isEnabled());
        QTest::mouseClick(Find<QCheckBox>(Form1, "CheckBox10"), Qt::LeftButton);
        QVERIFY(Find<QSpinBox>(Form1, "Zweit_Toleranz")->isHidden());
        QVERIFY(!menueSuchgebiete->menuAction()->isEnabled());
        Find<QRadioButton>(Form1, "RadioGroup2Vorherbest")->click();
        QVERIFY(!Find<QSpinBox>(Form1, "SpinEdit2")->isHidden());
        QVERIFY(menueSuchgebiete->menuAction()->isEnabled());
        // The slow-down menu sets the hidden bar to 600 and back.
        Trigger(menueSuchgeschwindigkeit);
        QVERIFY(menueSuchgeschwindigkeit->isChecked());
        // init sets this bar to 0, so the 600 can only come from the menu item, and the second
        // trigger must bring the 0 back.
        QCOMPARE(Find<QScrollBar>(Form1, "ScrollBarBremse")->value(), 600);
        Trigger(menueSuchgeschwindigkeit);
        QCOMPARE(Find<QScrollBar>(Form1, "ScrollBarBremse")->value(), 0);
        QVERIFY(!menueSuchgeschwindigkeit->isChecked());
    }
};

// A desktop of 1600 x 1000 pixels: a 640 x 480 film fits it, 1280 x 720 and 1920 x 1080 do not.
MOTRA_GUITEST_MAIN_ON_SCREEN(TestAnalysis, 1600, 1000)
#include "tst_analysis.moc"
