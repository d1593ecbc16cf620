// Start-up, film loading, the video window, frame access and the measurement table.
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>

#include "app/windows.h"
#include "core/framechecks.h"
#include "evaluation/unit8.h"
#include "guitestsupport.h"
#include "platform/pause.h"
#include "platform/sound.h"
#include "platform/stringgrid.h"
#include "workbench/extrackbar.h"
#include "workbench/unit1.h"
#include "workbench/unit10.h"
#include "workbench/unit3.h"
#include "workbench/unit4.h"
#include "workbench/unit5.h"
#include "workbench/unit6.h"
#include "workbench/unit7.h"
#include "workbench/unit9.h"

using namespace motra::guitest;
namespace fx = motra::fixtures;

namespace {
// The disc of the fixture films stands at a known place in every frame.
std::pair<int, int> DiscAt(int frame) { return {60 + 4 * frame, 120}; }

// Fields not set here, such as the background colour, the texture and the stamped number, keep the
// defaults of FixtureSpec. The disc's height of 120 keeps it inside the smallest film, 320x240,
// and its x runs from 60 in frame 0 to 176 in frame 29.
fx::FixtureSpec Spec(int w, int h, int frames, const std::string& codec = "mjpeg") {
    fx::FixtureSpec s;
    s.codec = codec;
    s.width = w;
    s.height = h;
    s.frames = frames;
    s.centre = DiscAt;
    s.radius = 10;
    return s;
}
}  // namespace

// One Workbench, with its global forms and Messung1, serves the whole class, so state passes from
// one test to the next. Tests after the start-up check therefore load their own film first and do
// not rely on what the previous one left.
class TestMainWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<Workbench> wb;
    // Path of the 30-frame film made once in initTestCase. Tests load it, copy it under other
    // names and cut it short, but do not write to it.
    QString film320;

private slots:
    // An empty path from MakeFilm is taken as failure. When initTestCase fails, Qt Test runs none
    // of the test functions, so they may rely on film320.
    void initTestCase() {
        wb = std::make_unique<Workbench>();
        film320 = MakeFilm(wb->Dir(), "film320.avi", Spec(320, 240, 30));
        QVERIFY(!film320.isEmpty());
    }
    void cleanupTestCase() { wb.reset(); }
    // Qt Test calls this before every test function and again before every data row. It empties
    // only the two logs; the loaded film, the windows and the measurement values stay as they are.
    void init() {
        wb->messages.clear();
        motra::ClearSoundLog();
    }

    // This has to stay the first test: Qt Test runs the slots in the order of declaration, and
    // loading a film changes the title, the visible panels and the origin checked or implied here.
    void startUpState() {
        auto* filmLaden = Find<QPushButton>(Form1, "Film_Laden");
        QVERIFY(Form1 && Form3 && Form4 && Form5 && Form6 && Form7 && Form8 && Form9 && Form10);
        QCOMPARE(Form1->windowTitle(), QStringLiteral("Devir3.64 ohneLog"));
        QCOMPARE(Form3->windowTitle(), QStringLiteral("Form3"));
        QCOMPARE(Form4->windowTitle(), QStringLiteral("Suchergebnisse"));
        QCOMPARE(Form5->windowTitle(), QStringLiteral("Kalibrierung"));
        QCOMPARE(Form6->windowTitle(), QStringLiteral("Manuell"));
        QCOMPARE(Form7->windowTitle(), QStringLiteral("Form7"));
        QCOMPARE(Form8->windowTitle(), QStringLiteral("Auswertung"));
        QCOMPARE(Form9->windowTitle(), QStringLiteral("Information"));
        QCOMPARE(Form10->windowTitle(), QStringLiteral("Hilfe"));
        QVERIFY(Form3->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(Form3->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(Form4->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(!(Form1->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(Form6->height(), 247);

        // A menu is greyed through its menuAction(), the entry that stands in the menu bar. The
        // three menus disabled here are enabled by the switch to automatic mode, tested further
        // down.
        QVERIFY(!Find<QMenu>(Form1, "MenueAnalyse")->menuAction()->isEnabled());
        QVERIFY(!Find<QMenu>(Form1, "MenueAnzeige")->menuAction()->isEnabled());
        QVERIFY(!Find<QMenu>(Form1, "MenueAuswertung")->menuAction()->isEnabled());
        QVERIFY(Find<QMenu>(Form1, "MenueDatei")->menuAction()->isEnabled());
        QVERIFY(!Find<QAction>(Form1, "MenueAnzeigeSuchgebieteObjektg")->isEnabled());
        // The comparison is exact, so the blank after the word is part of the expected title.
        QCOMPARE(Find<QMenu>(Form1, "MenueAnalyse")->title(), QStringLiteral("&Analyse "));
        QVERIFY(filmLaden->isVisible() && filmLaden->isEnabled());
        QCOMPARE(filmLaden->text(), QStringLiteral("&Film Laden"));
        QVERIFY(Find<QLabel>(Form1, "Image1")->isVisible());
        QCOMPARE(Find<QLabel>(Form1, "Image1")->pixmap().size(), QSize(391, 318));
        // The casts give the braced list one element type, without which the range-for could not
        // deduce it. isVisible() is also false for a child of a hidden window; the check on
        // Film_Laden above rules that out for Form1.
        for (QWidget* hidden : {static_cast<QWidget*>(Find<QFrame>(Form1, "Panel1")),
                                static_cast<QWidget*>(Find<QFrame>(Form1, "Panel2")),
                                static_cast<QWidget*>(Find<QFrame>(Form1, "Panel7")),
                                static_cast<QWidget*>(Find<QGroupBox>(Form1, "Sucheinst")),
                                static_cast<QWidget*>(Find<QFrame>(Form1, "Panel10")),
                                static_cast<QWidget*>(Find<motra::TStringGrid>(Form1, "tabelle1"))})
            QVERIFY(!hidden->isVisible());
        QVERIFY(!Form3->isVisible());

        // A factor of 1.0 stands for an uncalibrated measurement: the table header then reads
        // Pixel, with 0.004 it reads m.
        QCOMPARE(Messung1->Eichfaktor, 1.0);
        QCOMPARE(Messung1->EvalEichfaktor, 1.0);
        QCOMPARE(Messung1->Eichfaktoralt, 1.0);
        QCOMPARE(Form1->Suchfarbe1, motra::ColourValue(100, 100, 100));
        QCOMPARE(Form1->Klickfarbe1, motra::ColourValue(0, 0, 0));
        QCOMPARE(Messung1->Tabellenstufe, motra::core::Tabellenstufe::Positionen);
        QVERIFY(!Form1->ManuellEnde);
        QCOMPARE(Form1->Leistenbreite, 198);
        QCOMPARE(Form1->StartmarkerGriff, -1);
        QVERIFY(Find<QPlainTextEdit>(Form1, "Memo1")->toPlainText().isEmpty());
        // With no film, the timer and the panel's buttons are harmless.
        Form1->Timer1Timer();
        // No check follows these clicks. What is tested is that the handlers return with no film
        // open; a crash would end the run.
        QTest::mouseClick(Find<QToolButton>(Form1, "SpeedButton4"), Qt::LeftButton);
        QTest::mouseClick(Find<QToolButton>(Form1, "SpeedButton2"), Qt::LeftButton);
    }

    void loadsFilmAndShowsFrameZero() {
        LoadFilm(*wb, film320);
        // Any text the load reported is joined into the failure output, so that a failed load says
        // why.
        QVERIFY2(wb->messages.isEmpty(), qPrintable(wb->messages.join("|")));
        QCOMPARE(Form1->windowTitle(), QStringLiteral("MOTRA - film320.avi"));
        QCOMPARE(Find<QLabel>(Form1, "Label1")->text(), QStringLiteral("0/30"));
        QCOMPARE(Find<QLabel>(Form1, "Label5")->text(), QStringLiteral("Abmessungen:320/240"));
        QCOMPARE(Find<QLabel>(Form1, "Label9")->text(), QStringLiteral("0-30"));
        QCOMPARE(Find<TFrameRateEdit>(Form1, "SpinEdit1")->Text(), QStringLiteral("25"));
        QVERIFY(Form3->isVisible());
        QCOMPARE(Form3->size(), QSize(320, 240));
        // The video window is placed relative to the main window, 5 pixels right and 50 down, so
        // the expected position is built from Form1 and not written as fixed screen coordinates.
        QCOMPARE(Form3->pos(), Form1->pos() + QPoint(5, 50));
        QVERIFY(Find<QFrame>(Form1, "Panel1")->isVisible());
        QVERIFY(Find<QFrame>(Form1, "Panel2")->isVisible());
        QVERIFY(!Find<QPushButton>(Form1, "Film_Laden")->isVisible());
        QVERIFY(!Find<QLabel>(Form1, "Image1")->isVisible());
        QCOMPARE(Messung1->Nullpunkt.x, 0);
        // The origin is the lower left corner, given in picture coordinates whose y grows
        // downwards, hence the picture height. A point clicked at y 50 later gets the measured
        // value 240 - 50 = 190.
        QCOMPARE(Messung1->Nullpunkt.y, 240);
        // The extra parentheses are needed: the preprocessor would otherwise split the macro
        // argument at the commas inside the braces.
        QVERIFY((Form1->Suchbereich == motra::core::Bereich{0, 0, 320, 240}));
        QCOMPARE(Find<TMarkerImage>(Form1, "Image2")->Bild, 0);
        // The end marker stands at the film length 30, one past the last frame number 29. The
        // scroll bar and the track bar use the same upper limit.
        QCOMPARE(Find<TMarkerImage>(Form1, "Image3")->Bild, 30);
        QCOMPARE(Find<QScrollBar>(Form1, "ScrollBar3")->value(), 30);
        QCOMPARE(Find<TExTrackBar>(Form1, "Filmtrackbar")->Max(), 30);
        QCOMPARE(Form1->MediaPlayer1->Position(), 0);
        // Position() is what the player reports, the stamp is the number read from the picture
        // actually drawn. Both are compared because one can be right while the other lags.
        QCOMPARE(ShownStamp(), 0);
    }

    void videoWindowSizes_data() {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<int>("originY");
        QTest::addColumn<QRect>("shown");  // where the window shows the picture
        QTest::newRow("320x240") << 320 << 240 << "Abmessungen:320/240" << QSize(320, 240) << 240
                                 << QRect(0, 0, 320, 240);
        // The window shows the film at 384/640 = 0.6, yet the origin stays at 480, since it is
        // counted in pixels of the analysed picture and not of the window.
        QTest::newRow("640x480") << 640 << 480 << "Abmessungen:640/480" << QSize(384, 288) << 480
                                 << QRect(0, 0, 384, 288);
        // This size is halved for the analysis itself, so the label, the window and the origin all
        // follow 360x288.
        QTest::newRow("720x576") << 720 << 576 << "720x576, verringert auf 360/288" << QSize(360, 288) << 288
                                 << QRect(0, 0, 360, 288);
        // The wider format is fitted by its width: 384/1280 = 0.3 gives a height of 720 * 0.3 =
        // 216, and the remaining 288 - 216 = 72 rows are split into 36 above and 36 below.
        QTest::newRow("1280x720") << 1280 << 720 << "Abmessungen:1280/720" << QSize(384, 288) << 720
                                  << QRect(0, 36, 384, 216);
    }
    void videoWindowSizes() {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(QString, label);
        QFETCH(QSize, window);
        QFETCH(int, originY);
        QFETCH(QRect, shown);
        // The file name is built from the width alone, so data rows need different widths to get
        // files of their own. Twelve frames are enough for the step to frame 7 below.
        const QString film = MakeFilm(wb->Dir(), QStringLiteral("size%1.avi").arg(w), Spec(w, h, 12));
        QVERIFY(!film.isEmpty());
        LoadFilm(*wb, film);
        QVERIFY2(wb->messages.isEmpty(), qPrintable(wb->messages.join("|")));
        QCOMPARE(Find<QLabel>(Form1, "Label5")->text(), label);
        // The size label shows whole, left of the frame rate field.
        const QLabel* l = Find<QLabel>(Form1, "Label5");
        // boundingRect lays the text out with word wrap inside the label but may return a larger
        // rectangle when it does not fit. The containment check below thus catches text that is
        // too wide as well as too many lines.
        const QRect needed =
            l->fontMetrics().boundingRect(l->contentsRect(), int(l->alignment()) | Qt::TextWordWrap, label);
        QVERIFY2(l->contentsRect().contains(needed), qPrintable(QStringLiteral("%1x%2 in %3x%4")
                                                                    .arg(needed.width())
                                                                    .arg(needed.height())
                                                                    .arg(l->contentsRect().width())
                                                                    .arg(l->contentsRect().height())));
        // geometry() is relative to the parent widget, so the label and the rate field can be
        // compared directly only while they share a parent; the next check takes that parent to be
        // Panel1.
        QVERIFY(l->geometry().right() < Find<TFrameRateEdit>(Form1, "SpinEdit1")->geometry().left());
        QVERIFY(Find<QFrame>(Form1, "Panel1")->rect().contains(l->geometry()));
        QCOMPARE(Form3->size(), window);
        // The width 720 marks the one data row that is reduced before analysis. A further row with
        // a reduced size would need these two lines and the panel check below extended.
        const int analysedW = w == 720 ? 360 : w;
        const int analysedH = w == 720 ? 288 : h;
        // The player draws the whole analysed picture; the window shows it at one scale.
        QCOMPARE(Form1->MediaPlayer1->DisplayRect(), QRect(0, 0, analysedW, analysedH));
        QCOMPARE(Find<motra::VideoDisplay>(Form3, "Display")->PictureRect(), shown);
        QCOMPARE(Messung1->Nullpunkt.y, originY);
        // The search area is the analysed picture, not the window.
        QVERIFY((Form1->Suchbereich == motra::core::Bereich{0, 0, analysedW, analysedH}));
        // This is the Panel1 of the video window, a different object from the Panel1 of Form1. It
        // shows only for the reduced film.
        QCOMPARE(Find<motra::VideoDisplay>(Form3, "Panel1")->isVisible(), w == 720);
        // The picture is the film scaled into the window, so the stamp still reads.
        QCOMPARE(ShownStamp(), 0);
        // A second position shows that the scaled window follows the player and does not merely
        // keep the first frame.
        QVERIFY(Form1->MediaPlayer1->SetPosition(7));
        QCOMPARE(ShownStamp(), 7);
    }

    // The ending is matched against certain spellings, not without regard to case: avi, AVI and
    // Avi load, aVi does not. The stems differ so that the copies cannot collide on a file system
    // that ignores case.
    void endingRule_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("loads");
        QTest::newRow("avi") << "a.avi" << true;
        QTest::newRow("AVI") << "b.AVI" << true;
        QTest::newRow("Avi") << "c.Avi" << true;
        QTest::newRow("aVi") << "d.aVi" << false;
        QTest::newRow("mpg") << "e.mpg" << false;
    }
    void endingRule() {
        QFETCH(QString, name);
        QFETCH(bool, loads);
        const QString path = wb->Dir() + "/" + name;
        // QFile::copy refuses to overwrite, so a file left under this name has to go first. The
        // result is not checked because normally there is none. Every copy holds the same good
        // film, which leaves the name as the only reason for a refusal.
        QFile::remove(path);
        QVERIFY(QFile::copy(film320, path));
        LoadFilm(*wb, path);
        if (loads) {
            QVERIFY(wb->messages.isEmpty());
            QCOMPARE(Form1->windowTitle(), "MOTRA - " + name);
            QVERIFY(Form3->isVisible());
        } else {
            // Comparing the whole list also proves that the message came exactly once.
            QCOMPARE(wb->messages, QStringList{QStringLiteral("Dies ist kein .avi - Film.")});
            // After a load from the menu the workbench stays reset.
            QVERIFY(!Form3->isVisible());
        }
    }

    void badFilmsAreRefusedCleanly_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("empty") << "empty";
        QTest::newRow("random") << "random";
        QTest::newRow("truncated") << "truncated";
        QTest::newRow("no frames") << "noframes";
        // For this kind none of the branches below writes a file, so the load meets a path that
        // does not exist.
        QTest::newRow("missing") << "missing";
    }
    void badFilmsAreRefusedCleanly() {
        QFETCH(QString, kind);
        // The name ends in .avi so that the film passes the ending rule and is refused for its
        // content or absence.
        const std::string path = (wb->Dir() + "/bad_" + kind + ".avi").toStdString();
        std::string error;
        if (kind == "empty") QVERIFY(fx::WriteEmptyFile(path));
        if (kind == "random") QVERIFY(fx::WriteRandomBytes(path, 20000, 7));
        if (kind == "truncated") QVERIFY(fx::WriteTruncatedCopy(film320.toStdString(), path, 3000));
        if (kind == "noframes") QVERIFY(fx::WriteFilmWithoutFrames(path, &error));
        LoadFilm(*wb, QString::fromStdString(path));
        // The count is checked first, as first() needs a non-empty list; a failed QCOMPARE leaves
        // the function. The wording is left open because it may differ with the kind of damage.
        QCOMPARE(wb->messages.size(), 1);
        QVERIFY(!wb->messages.first().isEmpty());
        QVERIFY(!Form1->MediaPlayer1->IsOpen());
        QVERIFY(!Form3->isVisible());
        QVERIFY(!Find<QFrame>(Form1, "Panel1")->isVisible());
        // The title is back to the start-up text. From the second data row on this tests a real
        // reset, since the row before ended with a good film loaded.
        QCOMPARE(Form1->windowTitle(), QStringLiteral("Devir3.64 ohneLog"));
        // Nothing that is left acts on a film that is not there.
        Form1->Timer1Timer();
        QTest::mouseClick(Find<QToolButton>(Form1, "SpeedButton4"), Qt::LeftButton);
        QTest::mouseClick(Find<QToolButton>(Form1, "SpeedButton5"), Qt::LeftButton);
        QTest::mouseClick(Find<QToolButton>(Form1, "SpeedButton2"), Qt::LeftButton);
        Form1->Filmerscheine();
        // And a good film loads afterwards.
        wb->messages.clear();
        LoadFilm(*wb, film320);
        QVERIFY(wb->messages.isEmpty());
        QVERIFY(Form1->MediaPlayer1->IsOpen());
        QCOMPARE(Find<QLabel>(Form1, "Label1")->text(), QStringLiteral("0/30"));
    }

    // An empty path makes the file dialog answer as cancelled. The rate 30 and frame 9 set before
    // it must fall back to 25 and 0, while the title keeps naming the same film.
    void cancelReloadsTheSameFilmWithResets() {
        LoadFilm(*wb, film320);
        Find<TFrameRateEdit>(Form1, "SpinEdit1")->SetText(QStringLiteral("30"));
        QVERIFY(Form1->MediaPlayer1->SetPosition(9));
        Form1->Timer1Timer();
        QCOMPARE(Find<QLabel>(Form1, "Label1")->text(), QStringLiteral("9/30"));
        LoadFilm(*wb, QString());  // the dialog is cancelled
        QCOMPARE(Find<TFrameRateEdit>(Form1, "SpinEdit1")->Text(), QStringLiteral("25"));
        QCOMPARE(Form1->MediaPlayer1->Position(), 0);
        QCOMPARE(Find<QLabel>(Form1, "Label1")->text(), QStringLiteral("0/30"));
        QCOMPARE(Form1->windowTitle(), QStringLiteral("MOTRA - film320.avi"));
    }

    void timerMirrorsThePlayer() {
        LoadFilm(*wb, film320);
        QVERIFY(Form1->MediaPlayer1->SetPosition(7));
        // Calling the handler directly makes the checks independent of when the running timer next
        // fires.
        Form1->Timer1Timer();
        QCOMPARE(Find<QScrollBar>(Form1, "ScrollBar1")->value(), 7);
        QCOMPARE(Find<TExTrackBar>(Form1, "Filmtrackbar")->Position(), 7);
        QCOMPARE(Find<QLabel>(Form1, "Label1")->text(), QStringLiteral("7/30"));
        QCOMPARE(Find<QLabel>(Form6, "Label3")->text(), QStringLiteral("7"));
        QCOMPARE(ShownStamp(), 7);
        // The running timer does it by itself within 500 ms.
        QVERIFY(Form1->MediaPlayer1->SetPosition(12));
        // The macro keeps the event loop running while it polls, which the timer needs in order to
        // fire. The limit of 1500 ms allows three timer periods for a slow machine.
        QTRY_COMPARE_WITH_TIMEOUT(Find<QLabel>(Form1, "Label1")->text(), QStringLiteral("12/30"), 1500);
    }

    void automaticModeShowsItsPanels() {
        LoadFilm(*wb, film320);
        QTest::mouseClick(Find<QPushButton>(Form1, "AutomatischBtn"), Qt::LeftButton);
        QVERIFY(!Find<QFrame>(Form1, "Panel2")->isVisible());
        QVERIFY(Find<QFrame>(Form1, "Panel7")->isVisible());
        QVERIFY(Find<QFrame>(Form1, "Panel10")->isVisible());
        QVERIFY(Find<QGroupBox>(Form1, "Sucheinst")->isVisible());
        QVERIFY(Find<QMenu>(Form1, "MenueAnalyse")->menuAction()->isEnabled());
        QVERIFY(Find<QMenu>(Form1, "MenueAnzeige")->menuAction()->isEnabled());
        QVERIFY(Find<QMenu>(Form1, "MenueAuswertung")->menuAction()->isEnabled());
        // Switching to automatic mode alone must not calibrate anything.
        QCOMPARE(Messung1->Eichfaktor, 1.0);
        // Loading the next film from the menu resets the workbench.
        LoadFilm(*wb, film320);
        QVERIFY(!Find<QFrame>(Form1, "Panel7")->isVisible());
        QVERIFY(!Find<QFrame>(Form1, "Panel10")->isVisible());
        QVERIFY(Find<QFrame>(Form1, "Panel2")->isVisible());
    }

    void frameAccessReadsTheFrameNotTheMarks() {
        LoadFilm(*wb, film320);
        QVERIFY(Form1->MediaPlayer1->SetPosition(5));
        // Pixel access works only between Kontextoeffnen and Kontextschliessen; the end of this
        // test shows that a read after closing returns kInvalid.
        Form1->Kontextoeffnen();
        QVERIFY(Form1->KontextOffen);
        const auto [cx, cy] = DiscAt(5);
        const uint32_t c = Form1->Pixelfarbe(cx, cy);
        // For frame 5 the centre is (80, 120). Bounds are used in place of an exact colour because
        // mjpeg is lossy.
        QVERIFY2(motra::RedOf(c) > 170 && motra::GreenOf(c) < 90 && motra::BlueOf(c) < 90, "disc centre is red");
        QCOMPARE(Form1->Pixelfarbe(-1, 3), motra::FrameSurface::kInvalid);
        // Columns run from 0 to 319, so 320 is the first one outside on the right, as -1 is on the
        // left.
        QCOMPARE(Form1->Pixelfarbe(320, 0), motra::FrameSurface::kInvalid);
        Form1->PixelSetzen(cx, cy, motra::ColourValue(0, 0, 255));
        // The blue mark set just before must not be read back, or a mark drawn on the picture
        // would pass for film content.
        QCOMPARE(Form1->Pixelfarbe(cx, cy), c);
        Form1->Kontextschliessen();
        QVERIFY(!Form1->KontextOffen);
        QCOMPARE(Form1->Pixelfarbe(cx, cy), motra::FrameSurface::kInvalid);
    }

    void filmerscheineEndsOnTheFrameShown() {
        LoadFilm(*wb, film320);
        QVERIFY(Form1->MediaPlayer1->SetPosition(11));
        Form1->Filmerscheine();
        QCOMPARE(Form1->MediaPlayer1->Position(), 11);
        QCOMPARE(ShownStamp(), 11);
        // From frame 11, Next() leads to the end position 30, which is past the last frame.
        // Redrawing there keeps the position at 30 and shows frame 29.
        QVERIFY(Form1->MediaPlayer1->Next());
        Form1->Filmerscheine();
        QCOMPARE(Form1->MediaPlayer1->Position(), 30);
        QCOMPARE(ShownStamp(), 29);
    }

    void blankAndButtonFaceChecks() {
        // A uniformly coloured film looks blank: the check repaints and beeps.
        fx::FixtureSpec plain = Spec(320, 240, 6);
        // Texture, number and disc are all switched off, as each of them would put differing
        // pixels into the frame and it would no longer be uniform.
        plain.texture = false;
        plain.stampNumber = false;
        plain.radius = 0;
        plain.bgR = plain.bgG = plain.bgB = 0;
        const QString black = MakeFilm(wb->Dir(), "black.avi", plain);
        LoadFilm(*wb, black);
        Form1->Kontextoeffnen();
        motra::ClearSoundLog();
        Form1->Leerbildpruefung(true);
        QCOMPARE(motra::SoundLog(), QStringList{"beep0"});
        motra::ClearSoundLog();
        // The same black frame gives no sound when the argument is false.
        Form1->Leerbildpruefung(false);
        QVERIFY(motra::SoundLog().isEmpty());
        Form1->Kontextschliessen();

        // A textured frame does not.
        LoadFilm(*wb, film320);
        Form1->Kontextoeffnen();
        motra::ClearSoundLog();
        Form1->Leerbildpruefung(true);
        QVERIFY(motra::SoundLog().isEmpty());
        // With the film not drawn the window's button face shows; the check draws it again.
        Find<motra::VideoDisplay>(Form3, "Display")->Surface().Clear();
        // Clearing the surface removes the drawn film while the player stays on frame 0. The check
        // must then bring that frame back, which the stamp confirms below.
        QVERIFY(motra::core::IsButtonFaceA(Form1->Pixelfarbe(10, 10)));
        Form1->Buttonfacepruefung(true);
        QCOMPARE(motra::SoundLog(), QStringList{"beep0"});
        QVERIFY(!motra::core::IsButtonFaceA(Form1->Pixelfarbe(10, 10)));
        QCOMPARE(ShownStamp(), 0);
        // The windows are shared, so a picture left open here would carry over into the next test.
        Form1->Kontextschliessen();
    }

    void measurementTableRows() {
        LoadFilm(*wb, film320);
        Messung1->Eichfaktor = 1.0;
        Form1->Tabellenvorbereiten();
        motra::TStringGrid* t = Find<motra::TStringGrid>(Form1, "tabelle1");
        QVERIFY(t->isVisible());
        // A fresh table has the header in row 0 and one empty row below it.
        QCOMPARE(t->RowCount(), 2);
        QCOMPARE(t->Cell(0, 0), QStringLiteral("Zeit /s"));
        QCOMPARE(t->Cell(1, 0), QStringLiteral("X1 /Pixel"));
        QCOMPARE(t->Cell(2, 0), QStringLiteral("Y1 /Pixel"));
        QCOMPARE(t->Cell(1, 1), QString());
        // Reading a cell far outside the two existing rows yields an empty string.
        QCOMPARE(t->Cell(2, 99), QString());

        // Start frame 2: frame 2 is row 1, frame 12 row 11 at 25 frames/s.
        Find<QScrollBar>(Form1, "ScrollBar2")->setValue(2);
        Form1->SetGefunden(true);
        QVERIFY(Form1->MediaPlayer1->SetPosition(2));
        // The row is the frame less the start frame plus one, here 2 - 2 + 1 = 1, and the y value
        // is counted up from the origin: 240 - 50 = 190. It fills the empty first row, so the
        // table does not grow.
        Form1->Zeileinsmemo1(100, 50);
        QCOMPARE(t->RowCount(), 2);
        QCOMPARE(t->Cell(0, 1), QStringLiteral("0"));
        QCOMPARE(t->Cell(1, 1), QStringLiteral("100"));
        QCOMPARE(t->Cell(2, 1), QStringLiteral("190"));
        QVERIFY(Form1->MediaPlayer1->SetPosition(3));
        Form1->SetGefunden(false);
        Form1->Zeileinsmemo1(100, 50);  // not found: the row stays, empty
        Form1->SetGefunden(true);
        QVERIFY(Form1->MediaPlayer1->SetPosition(12));
        Form1->Zeileinsmemo1(88, 240);
        // Frame 12 belongs in row 12 - 2 + 1 = 11, so with the header there are 12 rows; the rows
        // of the frames in between exist but are empty. The time is 10 frames / 25 = 0.4 s.
        QCOMPARE(t->RowCount(), 12);
        QCOMPARE(t->Cell(0, 2), QString());
        QCOMPARE(t->Cell(1, 2), QString());
        QCOMPARE(t->Cell(0, 11), QStringLiteral("0.4"));
        QCOMPARE(t->Cell(1, 11), QStringLiteral("88"));
        QCOMPARE(t->Cell(2, 11), QStringLiteral("0"));
        // A player position before the start frame is reported and changes nothing.
        QVERIFY(Form1->MediaPlayer1->SetPosition(1));
        Form1->Zeileinsmemo1(5, 5);
        QCOMPARE(wb->messages,
                 QStringList{QString::fromUtf8("Das Video ist zurückgesprungen!Fehlermelung: Liste überschreitet Maximum.")});
        QCOMPARE(t->RowCount(), 12);
        // Calibrated, the header is in metres.
        Messung1->Eichfaktor = 0.004;
        // Preparing the table again drops the recorded rows as well as changing the unit, so the
        // count returns to 2.
        Form1->Tabellenvorbereiten();
        QCOMPARE(t->Cell(1, 0), QStringLiteral("X1 /m"));
        QCOMPARE(t->Cell(2, 0), QStringLiteral("Y1 /m"));
        QCOMPARE(t->RowCount(), 2);
        // Messung1 outlives this test, so the factor is put back for those that follow.
        Messung1->Eichfaktor = 1.0;
    }

    void headerRowStaysInViewWhileTheRowsScroll() {
        LoadFilm(*wb, film320);
        Messung1->Eichfaktor = 1.0;
        Form1->Tabellenvorbereiten();
        motra::TStringGrid* t = Find<motra::TStringGrid>(Form1, "tabelle1");
        // One header row and 60 data rows, enough to overflow the visible height.
        t->SetRowCount(61);
        for (int r = 1; r <= 60; ++r) t->SetCell(0, r, QString::number(r));
        QCoreApplication::processEvents();  // the grid lays its rows out
        t->scrollToBottom();
        QCoreApplication::processEvents();
        // Without real scrolling the header check below would prove nothing.
        QVERIFY(t->verticalScrollBar()->value() > 0);
        // What the top of the grid shows is the header row, also after scrolling.
        QHeaderView* header = t->horizontalHeader();
        QVERIFY(header->isVisibleTo(t));
        // The header view is itself a scroll area, so the child found at that point is its
        // viewport and not the view.
        QCOMPARE(t->childAt(QPoint(10, 5)), header->viewport());
        for (int c = 0; c < 3; ++c)
            QCOMPARE(t->model()->headerData(c, Qt::Horizontal).toString(), t->Cell(c, 0));
        QCOMPARE(t->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Zeit /s"));
        // The addressing stays: row 0 is the header for readers and writers; the
        // first data row is the first row seen below the header.
        QCOMPARE(t->rowAt(t->viewport()->height() - 1), 60);
        t->scrollToTop();
        QCoreApplication::processEvents();
        QCOMPARE(t->rowAt(1), 1);
        t->SetCell(1, 0, QStringLiteral("X1 /m"));
        // Writing to row 0 changes the header at once, and ClearCells empties it along with the
        // data.
        QCOMPARE(t->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("X1 /m"));
        t->ClearCells();
        QCOMPARE(t->model()->headerData(1, Qt::Horizontal).toString(), QString());
    }

    void typingIntoTheTablePassesTheNumberFilter() {
        LoadFilm(*wb, film320);
        Form1->Tabellenvorbereiten();
        motra::TStringGrid* t = Find<motra::TStringGrid>(Form1, "tabelle1");
        // Keys go where a user's keys go: to the focused widget, the cell editor
        // once typing has started.
        QApplication::setActiveWindow(Form1);
        // focusWidget() gives a widget only while a window of the program is active, and the keys
        // below are sent to that widget.
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        // The lambda takes column before row, like Cell, whereas setCurrentCell wants the row
        // first.
        auto type = [t](int col, int row, const QString& keys) {
            t->setFocus();
            t->setCurrentCell(row, col);
            // The focus is looked up again for every key: the first one goes to the grid and opens
            // the editor, the later ones have to reach that editor. Return then commits the text.
            for (QChar c : keys) QTest::keyClicks(QApplication::focusWidget(), QString(c));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCoreApplication::processEvents();  // the cell takes the text on a queued call
        };
        type(1, 1, "1,5");
        // The filter turns the comma into a decimal point. In the next cases it drops letters and
        // blanks but keeps the minus sign, so "a-2 x" becomes -2 and "q" leaves the cell empty.
        QCOMPARE(t->Cell(1, 1), QStringLiteral("1.5"));
        type(2, 1, "a-2 x");
        QCOMPARE(t->Cell(2, 1), QStringLiteral("-2"));
        type(0, 1, "q");
        QCOMPARE(t->Cell(0, 1), QString());
        // The header row cannot be typed into.
        type(0, 0, "7");
        QCOMPARE(t->Cell(0, 0), QStringLiteral("Zeit /s"));
    }

    void closingDuringAnAnalysisReleasesThePicture() {
        LoadFilm(*wb, film320);
        Form1->Kontextoeffnen();
        motra::ClearSoundLog();
        QCloseEvent ev;
        // sendEvent runs the close handler before it returns, so the checks can follow directly
        // and the event may live on the stack.
        QApplication::sendEvent(Form1, &ev);
        QVERIFY(!Form1->KontextOffen);
        QVERIFY(!Find<motra::VideoDisplay>(Form3, "Display")->Surface().Held());
        QCOMPARE(motra::SoundLog(), QStringList{"beep1"});
        // The closing flag is shared by the whole program. It is cleared and the window shown
        // again so that the second close starts from a running program.
        motra::SetProgramClosing(false);
        Form1->show();
        // Closing at any other time makes no sound.
        motra::ClearSoundLog();
        QCloseEvent ev2;
        QApplication::sendEvent(Form1, &ev2);
        // This time no picture was open, which ties the beep of the first close to the interrupted
        // analysis.
        QVERIFY(motra::SoundLog().isEmpty());
        motra::SetProgramClosing(false);
        Form1->show();
    }
};

// The macro supplies main() with the QApplication the widgets need. The moc output is included
// afterwards because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
