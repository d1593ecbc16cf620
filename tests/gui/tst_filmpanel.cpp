// The film control panel: range markers dragged with the mouse, the start and end
// buttons, stepping, the frame-rate field and the playback of the analysed range.
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>

#include "guitestsupport.h"
#include "platform/sound.h"
#include "workbench/extrackbar.h"
#include "workbench/forms.h"
#include "workbench/unit1.h"
#include "workbench/unit3.h"

using namespace motra::guitest;
namespace fx = motra::fixtures;

// The tests share one workbench and its Form1, so markers, position and film carry over from test
// to test. A test therefore begins by loading a film, which puts the layout back to its start, and
// sets its own rate or range after that.
class TestFilmPanel : public QObject {
    Q_OBJECT
    std::unique_ptr<Workbench> wb;
    // Filled by Load, so a film of a given length is made once. Some tests read films[30]
    // directly, which needs a Load(30) before it: operator[] on an unknown length yields an empty
    // name.
    QMap<int, QString> films;  // by length

    // Makes the film if needed, loads it through the form and checks that no message came up. A
    // failing QVERIFY returns from this helper only; the calling test is marked as failed but runs
    // on.
    void Load(int frames) {
        if (!films.contains(frames)) {
            fx::FixtureSpec s = SmallFilmSpec(frames);
            s.radius = 6;
            films[frames] = MakeFilm(wb->Dir(), QStringLiteral("len%1.avi").arg(frames), s);
        }
        QVERIFY(!films[frames].isEmpty());
        LoadFilm(*wb, films[frames]);
        QVERIFY(wb->messages.isEmpty());
        QCOMPARE(Form1->MediaPlayer1->Length(), frames);
    }

    // Presses the marker at grabX inside it, moves the mouse to each panel x in
    // turn (at the markers' height) and releases it there.
    // y is the mouse's height in the panel while it moves: 104 runs along the
    // markers, 118 just below them over the panel's background.
    static void Drag(TMarkerImage* m, int grabX, const QList<int>& panelXs, int y = 104,
                     const std::function<void()>& beforeRelease = {}) {
        QTest::mousePress(m, Qt::LeftButton, {}, QPoint(grabX, 8));
        QPoint local(grabX, 8);
        for (int x : panelXs) {
            // Worked out anew for each step, because the marker moves along with the drag and its
            // local coordinates move with it. A local point computed in advance would miss the
            // intended place in the panel.
            local = m->mapFromGlobal(Find<QFrame>(Form1, "Panel1")->mapToGlobal(QPoint(x, y)));
            QTest::mouseMove(m, local);
        }
        // Runs with the button still down. Releasing snaps the marker to its frame, so its place
        // during the drag can be read only here.
        if (beforeRelease) beforeRelease();
        // With an empty list, local is still the point of the press, which makes a press and
        // release without any move.
        QTest::mouseRelease(m, Qt::LeftButton, {}, local);
    }

    // Both ends are included and either direction works: Steps(42, 20) yields 42, 41, ... 20.
    // Equal ends give a single entry. Moving pixel by pixel takes the marker through each place on
    // the way.
    static QList<int> Steps(int from, int to) {
        QList<int> xs;
        for (int x = from; from <= to ? x <= to : x >= to; x += from <= to ? 1 : -1) xs << x;
        return xs;
    }

private slots:
    // Runs once before the first test, and cleanupTestCase once after the last; the forms live in
    // between.
    void initTestCase() { wb = std::make_unique<Workbench>(); }
    void cleanupTestCase() { wb.reset(); }
    // Runs before each test and before each row of a data table. Loading a film replaces the rate
    // set here with the film's own, so a test that wants another rate has to set it after Load.
    void init() {
        wb->messages.clear();
        motra::ClearSoundLog();
        Find<TFrameRateEdit>(Form1, "SpinEdit1")->SetValue(25);
    }

    void loadSetsTheStartLayout() {
        Load(250);
        // These numbers are the scale of the later tests: the range bar is 198 pixels wide for the
        // whole film and starts 3 pixels right of the start marker's left edge, 40 against 37.
        QCOMPARE(Find<TMarkerImage>(Form1, "Image2")->x(), 37);
        QCOMPARE(Find<TMarkerImage>(Form1, "Image3")->x(), 233);
        QCOMPARE(Find<QFrame>(Form1, "Bereichsleiste")->geometry(), QRect(40, 88, 198, 9));
        QCOMPARE(Find<QLabel>(Form1, "Label9")->text(), QStringLiteral("0-250"));
        QCOMPARE(Find<QScrollBar>(Form1, "ScrollBar2")->value(), 0);
        QCOMPARE(Find<QScrollBar>(Form1, "ScrollBar3")->value(), 250);
    }

    // The frame is (x - 37) * frames / 198, with an exact half rounded down. 99 frames at 38: 0.5
    // gives 0. At 40: 1.5 gives 1. 100 frames at 38: 0.505 gives 1. 500 frames at 137: 252.5 and a
    // little gives 253.
    void startMarkerDrag_data() {
        QTest::addColumn<int>("frames");
        QTest::addColumn<int>("target");  // the marker's left edge the mouse brings it to
        QTest::addColumn<int>("S");
        // The way back cuts off fractions: 40 + S * 198 / frames. For S = 1 of 100 frames that is
        // 40 + 1.98, so 41; for 253 of 500 it is 40 + 100.19, so 140.
        QTest::addColumn<int>("barLeft");
        // Where the marker rests after the release: 3 pixels left of the bar. With 99 frames a
        // frame is 2 pixels wide, so a marker let go at 40 goes back to 39.
        QTest::addColumn<int>("droppedAt");
        QTest::newRow("99 frames, half a frame rounds down") << 99 << 38 << 0 << 40 << 37;
        QTest::newRow("99 frames, 39") << 99 << 39 << 1 << 42 << 39;
        QTest::newRow("99 frames, 40 snaps back") << 99 << 40 << 1 << 42 << 39;
        QTest::newRow("100 frames, 38") << 100 << 38 << 1 << 41 << 38;
        QTest::newRow("500 frames, 137") << 500 << 137 << 253 << 140 << 137;
    }
    void startMarkerDrag() {
        auto* image2 = Find<TMarkerImage>(Form1, "Image2");
        QFETCH(int, frames);
        QFETCH(int, target);
        QFETCH(int, S);
        QFETCH(int, barLeft);
        QFETCH(int, droppedAt);
        Load(frames);
        const int grab = 5;
        // Adding the grab offset to both ends makes the targets places of the marker's left edge,
        // not of the mouse.
        Drag(image2, grab, Steps(37 + grab, target + grab));
        QCOMPARE(image2->Bild, S);
        QCOMPARE(Find<QScrollBar>(Form1, "ScrollBar2")->value(), S);
        QCOMPARE(Find<QLabel>(Form1, "Label9")->text(), QStringLiteral("%1-%2").arg(S).arg(frames));
        QCOMPARE(Find<QFrame>(Form1, "Bereichsleiste")->x(), barLeft);
        QCOMPARE(image2->x(), droppedAt);
        // -1 stands for no drag in progress; the release has to put it back.
        QCOMPARE(Form1->StartmarkerGriff, -1);
        // The shown frame follows the marker.
        QCOMPARE(Find<TExTrackBar>(Form1, "Filmtrackbar")->Position(), S);
        QCOMPARE(Form1->MediaPlayer1->Position(), S);
        QCOMPARE(ShownStamp(), S);
    }

    void pressWithoutMoveTakesTheFrameOfThePixel() {
        auto* image2 = Find<TMarkerImage>(Form1, "Image2");
        Load(500);
        Find<TExTrackBar>(Form1, "Filmtrackbar")->SetPosition(252);
        QTest::mouseClick(Find<QToolButton>(Form1, "SpeedButton5"), Qt::LeftButton);
        // The button stores the exact frame from the track bar. The marker can only show it to the
        // pixel: 37 + 252 * 198 / 500 = 136.
        QCOMPARE(image2->Bild, 252);
        QCOMPARE(image2->x(), 136);
        Drag(image2, 4, {});
        // The press alone turns the marker's pixel back into a frame: (136 - 37) * 500 / 198 =
        // 250. Two frames are lost, as one pixel stands for about 2.5 of them, and the marker
        // stays where it is.
        QCOMPARE(image2->Bild, 250);
        QCOMPARE(Form1->MediaPlayer1->Position(), 250);
        QCOMPARE(image2->x(), 136);
    }

    void startMarkerStopsAtItsBounds() {
        auto* image2 = Find<TMarkerImage>(Form1, "Image2");
        Load(100);
        // Far left: the marker stops at 37.
        Drag(image2, 5, Steps(42, 20));
        // The mouse goes on to 20, but the left edge is held at 37, which is frame 0.
        QCOMPARE(image2->x(), 37);
        QCOMPARE(image2->Bild, 0);
        // Not past the frame before the end frame.
        Find<TExTrackBar>(Form1, "Filmtrackbar")->SetPosition(50);
        QTest::mouseClick(Find<QToolButton>(Form1, "SpeedButton6"), Qt::LeftButton);
        // The bound is checked against the end marker's frame, so the test first needs an end
        // frame inside the film.
        QCOMPARE(Find<TMarkerImage>(Form1, "Image3")->Bild, 50);
        // Along the markers' row the end marker is in the way: a report from the
        // other marker changes nothing.
        Drag(image2, 5, Steps(42, 200));
        QCOMPARE(image2->Bild, 46);
        // Below them, over the panel's background, the bound itself stops it.
        Drag(image2, 5, Steps(image2->x() + 5, 200), 118);
        // The start frame may reach the end frame minus one, 50 - 1 = 49. An equal pair would be
        // an empty range.
        QCOMPARE(image2->Bild, 49);
        QCOMPARE(Find<QLabel>(Form1, "Label9")->text(), QStringLiteral("49-50"));
    }

    void endMarkerNeverPassesTheStartMarker() {
        auto* image3 = Find<TMarkerImage>(Form1, "Image3");
        Load(500);
        Find<TExTrackBar>(Form1, "Filmtrackbar")->SetPosition(100);
        QTest::mouseClick(Find<QToolButton>(Form1, "SpeedButton5"), Qt::LeftButton);
        // A value no marker place here equals, so the comparison fails if the callback was never
        // run.
        int leftmost = 1000;
        // The mouse goes far past the start marker, which sits at 37 + 100 * 198 / 500 = 76. The
        // place is read before the release, because afterwards the end marker snaps to its own
        // frame.
        Drag(image3, 3, Steps(236, 20), 118, [&] { leftmost = image3->x(); });
        QCOMPARE(leftmost, Find<TMarkerImage>(Form1, "Image2")->x());
        // Both markers may share a pixel, at about 2.5 frames each, but the frames themselves must
        // stay apart.
        QVERIFY(Find<TMarkerImage>(Form1, "Image2")->Bild < image3->Bild);
    }

    void endMarkerFullyRightGivesTheLength_data() {
        QTest::addColumn<int>("frames");
        // For 250 and 500 frames a pixel covers more than one frame, for 99 and 100 less. The far
        // right has to mean the film's length in either case, not a frame just short of it.
        for (int f : {99, 100, 250, 500}) QTest::newRow(qPrintable(QString::number(f))) << f;
    }
    void endMarkerFullyRightGivesTheLength() {
        auto* image3 = Find<TMarkerImage>(Form1, "Image3");
        QFETCH(int, frames);
        Load(frames);
        const int grab = 3;
        // Left to the middle, then slowly back over the panel's background to the far right.
        Drag(image3, grab, Steps(233 + grab, 140 + grab));
        // Makes sure the marker has left the right end; otherwise the drag back would prove
        // nothing.
        QVERIFY(image3->Bild < frames);
        // Starts from the marker's present place, since the release before may have snapped it off
        // the last mouse position. 260 lies beyond its right stop at 233 + 3.
        Drag(image3, grab, Steps(image3->x() + grab, 260));
        QCOMPARE(image3->Bild, frames);
        QCOMPARE(Find<QScrollBar>(Form1, "ScrollBar3")->value(), frames);
        QCOMPARE(image3->x(), 233);
        QCOMPARE(Find<QLabel>(Form1, "Label9")->text(), QStringLiteral("0-%1").arg(frames));
    }

    void startAndEndButtonsRefuseAtTheRangeEdges() {
        auto* filmtrackbar = Find<TExTrackBar>(Form1, "Filmtrackbar");
        auto* speedButton5 = Find<QToolButton>(Form1, "SpeedButton5");
        auto* image2 = Find<TMarkerImage>(Form1, "Image2");
        Load(30);
        filmtrackbar->SetPosition(0);
        QTest::mouseClick(Find<QToolButton>(Form1, "SpeedButton6"),
                          Qt::LeftButton);  // frame 0 as end frame, with S = 0
        QCOMPARE(motra::SoundLog(), QStringList{"sndfehler2"});
        // A refusal consists of the sound and an unchanged range: an end frame of 0 would not lie
        // after the start frame 0.
        QCOMPARE(Find<TMarkerImage>(Form1, "Image3")->Bild, 30);
        motra::ClearSoundLog();
        filmtrackbar->SetPosition(30);
        QTest::mouseClick(speedButton5, Qt::LeftButton);  // frame E as start frame
        // The mirror case: a start frame of 30 would not lie before the end frame 30.
        QCOMPARE(motra::SoundLog(), QStringList{"sndfehler2"});
        QCOMPARE(image2->Bild, 0);
        QCOMPARE(Find<QLabel>(Form1, "Label9")->text(), QStringLiteral("0-30"));
        // Inside the range both are taken, and neither moves the player.
        motra::ClearSoundLog();
        filmtrackbar->SetPosition(29);
        QTest::mouseClick(speedButton5, Qt::LeftButton);
        QCOMPARE(image2->Bild, 29);
        // Moves the player alone, so that player and track bar disagree. The next click has to
        // take 29 again and leave the player at 3.
        QVERIFY(Form1->MediaPlayer1->SetPosition(3));
        QTest::mouseClick(speedButton5,
                          Qt::LeftButton);  // 29 > E - 1 is still fine: E is 30
        QVERIFY(motra::SoundLog().isEmpty());
        QCOMPARE(Form1->MediaPlayer1->Position(), 3);
        QCOMPARE(Find<QLabel>(Form1, "Label9")->text(), QStringLiteral("29-30"));
        // 29 * 198 / 30 is 191.4, cut to 191, which puts the marker at 228.
        QCOMPARE(image2->x(), 37 + 29 * 198 / 30);
    }

    // Mouse events on a step button as a desktop sends them for quick clicks:
    // P press, R release, D double click (the second press of a quick pair).
    void stepsOnEveryPress_data() {
        QTest::addColumn<QString>("events");
        QTest::addColumn<int>("steps");
        // Slow presses arrive as separate pairs, so each P is one step.
        QTest::newRow("six slow presses") << "PRPRPRPRPRPR" << 6;
        // Here D replaces the second press of a pair, so D has to step as well. Counting only P
        // would give 3.
        QTest::newRow("three double clicks, the second press as a double click") << "PRDRPRDRPRDR" << 6;
        // Here D follows a P with no release between them and belongs to the same press. P, PD, P,
        // PD makes 4 steps; counting each P and each D would give 6.
        QTest::newRow("double clicks with both a press and a double click") << "PRPDRPRPDR" << 4;
        QTest::newRow("one press held") << "P" << 1;
    }
    void stepsOnEveryPress() {
        QFETCH(QString, events);
        QFETCH(int, steps);
        Load(30);
        for (QToolButton* button :
             {Find<QToolButton>(Form1, "SpeedButton4"), Find<QToolButton>(Form1, "SpeedButton3")}) {
            // The forward button comes first and gives the backward one its room: six steps take
            // the film from 0 to 6, then six back to 0.
            const int before = Form1->MediaPlayer1->Position();
            const QPoint at = button->rect().center();
            for (QChar c : events) {
                const QEvent::Type type = c == 'P'   ? QEvent::MouseButtonPress
                                          : c == 'D' ? QEvent::MouseButtonDblClick
                                                     : QEvent::MouseButtonRelease;
                // A release reports the buttons still held, which is none; its own button is
                // passed separately.
                const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
                QMouseEvent e(type, at, button->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
                QApplication::sendEvent(button, &e);
            }
            const int direction = button == Find<QToolButton>(Form1, "SpeedButton4") ? 1 : -1;
            QCOMPARE(Form1->MediaPlayer1->Position(), before + direction * steps);
            // Position, picture and counter have to agree: the stamp is read from the shown
            // picture, the position from the player.
            QCOMPARE(ShownStamp(), before + direction * steps);
            QCOMPARE(Find<QLabel>(Form1, "Label1")->text(), QStringLiteral("%1/30").arg(before + direction * steps));
        }
    }

    // Keys as X11 sends them to the frame-rate field: the key code with its text.
    void frameRateKeys_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("keyText");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("shown");  // the field's text afterwards
        QTest::addColumn<bool>("beep");
        QTest::addColumn<bool>("focusLeft");
        const int none = Qt::NoModifier;
        // Delete, Backspace and Tab arrive with a control character as text. A field that judged
        // by the text alone would refuse them like a letter, so these rows expect no beep.
        QTest::newRow("Delete before the last digit")
            << "25" << 1 << int(Qt::Key_Delete) << "\x7f" << none << "2" << false << false;
        // The field is never left empty by deleting: 1 takes the place of the last digit.
        QTest::newRow("Delete of the only digit leaves 1")
            << "7" << 0 << int(Qt::Key_Delete) << "\x7f" << none << "1" << false << false;
        QTest::newRow("Backspace") << "25" << 2 << int(Qt::Key_Backspace) << "\b" << none << "2" << false << false;
        // Clamping to 1 to 999 happens when the focus leaves, so 1200 may stand in the field until
        // the Tab.
        QTest::newRow("Tab clamps 1200") << "1200" << 4 << int(Qt::Key_Tab) << "\t" << none << "999" << false << true;
        QTest::newRow("Shift+Tab clamps 0")
            << "0" << 1 << int(Qt::Key_Backtab) << "\t" << int(Qt::ShiftModifier) << "1" << false << true;
        QTest::newRow("Tab keeps 30") << "30" << 2 << int(Qt::Key_Tab) << "\t" << none << "30" << false << true;
        QTest::newRow("Home then a digit") << "5" << 1 << int(Qt::Key_Home) << "" << none << "5" << false << false;
        // A refused key beeps and leaves both the text and the focus as they were.
        QTest::newRow("a letter is refused") << "25" << 2 << int(Qt::Key_A) << "a" << none << "25" << true << false;
        QTest::newRow("Enter is refused") << "25" << 2 << int(Qt::Key_Return) << "\r" << none << "25" << true << false;
        QTest::newRow("a digit") << "25" << 2 << int(Qt::Key_0) << "0" << none << "250" << false << false;
    }
    void frameRateKeys() {
        auto* spinEdit1 = Find<TFrameRateEdit>(Form1, "SpinEdit1");
        QFETCH(QString, start);
        QFETCH(int, cursor);
        QFETCH(int, key);
        QFETCH(QString, keyText);
        QFETCH(int, modifiers);
        QFETCH(QString, shown);
        QFETCH(bool, beep);
        QFETCH(bool, focusLeft);
        Load(30);
        // The video window took the activation when it was shown.
        Form1->activateWindow();
        // A widget has the focus only in the active window, so without this wait the hasFocus
        // checks would fail or depend on timing.
        QVERIFY(QTest::qWaitFor([] { return QApplication::activeWindow() == Form1; }));
        QLineEdit* e = spinEdit1->Editor();
        e->setFocus();
        QVERIFY(e->hasFocus());
        spinEdit1->SetText(start);
        // Placed after the text is set, since the column refers to that text.
        e->setCursorPosition(cursor);
        // Loading and preparing may have sounded something; from here on the log holds only what
        // the key causes.
        motra::ClearSoundLog();
        // sendKeyEvent takes the key's text as given, which keyClick would derive itself. The
        // release goes to the same editor even when the press has moved the focus on.
        QTest::sendKeyEvent(QTest::KeyAction::Press, e, Qt::Key(key), keyText, Qt::KeyboardModifiers(modifiers));
        QTest::sendKeyEvent(QTest::KeyAction::Release, e, Qt::Key(key), keyText, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(spinEdit1->Text(), shown);
        QCOMPARE(motra::SoundLog().contains("beep0"), beep);
        QCOMPARE(!e->hasFocus(), focusLeft);
    }

    void markerDraggedQuicklyPastItsBound_data() {
        QTest::addColumn<int>("frames");
        QTest::addColumn<bool>("endMarker");
        for (int f : {99, 100, 250, 500}) {
            // The lengths are those of endMarkerFullyRightGivesTheLength; here the marker arrives
            // in a single jump instead of pixel by pixel.
            QTest::newRow(qPrintable(QStringLiteral("start marker, %1 frames").arg(f))) << f << false;
            QTest::newRow(qPrintable(QStringLiteral("end marker, %1 frames").arg(f))) << f << true;
        }
    }
    void markerDraggedQuicklyPastItsBound() {
        auto* image2 = Find<TMarkerImage>(Form1, "Image2");
        auto* image3 = Find<TMarkerImage>(Form1, "Image3");
        QFETCH(int, frames);
        QFETCH(bool, endMarker);
        Load(frames);
        const int grab = 4;
        // Three mouse places, not Steps: the last move leaps from 124 to 8, left of the stop at 37
        // + 4. A drag that ignored places out of bounds would leave the marker in the middle; it
        // has to go to the bound.
        if (!endMarker) {
            // Into the middle, then in one jump far past the left bound.
            Drag(image2, grab, {37 + grab, 120 + grab, 8}, 118);
            QCOMPARE(image2->Bild, 0);
            QCOMPARE(Find<QScrollBar>(Form1, "ScrollBar2")->value(), 0);
            QCOMPARE(Find<QFrame>(Form1, "Bereichsleiste")->geometry(), QRect(40, 88, 198, 9));
            QCOMPARE(image2->x(), 37);
            QCOMPARE(Find<TExTrackBar>(Form1, "Filmtrackbar")->Position(), 0);
            QCOMPARE(Find<QLabel>(Form1, "Label9")->text(), QStringLiteral("0-%1").arg(frames));
        } else {
            // The same to the right: 340 lies far beyond the stop at 233 + 4, and the end frame
            // has to become the film's length.
            Drag(image3, grab, {233 + grab, 140 + grab, 340}, 118);
            QCOMPARE(image3->Bild, frames);
            QCOMPARE(Find<QScrollBar>(Form1, "ScrollBar3")->value(), frames);
            QCOMPARE(Find<QFrame>(Form1, "Bereichsleiste")->geometry(), QRect(40, 88, 198, 9));
            QCOMPARE(image3->x(), 233);
            QCOMPARE(Find<TExTrackBar>(Form1, "Filmtrackbar")->Position(), frames);
            QCOMPARE(Find<QLabel>(Form1, "Label9")->text(), QStringLiteral("0-%1").arg(frames));
        }
    }

    // A drag whose release never reaches the marker ends all the same.
    void lostReleaseEndsTheDrag_data() {
        QTest::addColumn<int>("how");
        QTest::newRow("the mouse moves on with no button held") << 0;
        QTest::newRow("released over another control") << 1;
        QTest::newRow("a dialog blocks the window") << 2;
    }
    void lostReleaseEndsTheDrag() {
        QFETCH(int, how);
        Load(100);
        TMarkerImage* m = Find<TMarkerImage>(Form1, "Image2");
        QTest::mousePress(m, Qt::LeftButton, {}, QPoint(5, 8));
        const QPoint to = m->mapFromGlobal(Find<QFrame>(Form1, "Panel1")->mapToGlobal(QPoint(120, 104)));
        QTest::mouseMove(m, to);
        // The frame reached while dragging. The drag may end in any of the three ways, but this
        // frame has to remain.
        const int S = m->Bild;
        QVERIFY(S > 0);
        QVERIFY(m->Dragging());
        if (how == 0) {
            // A move that reports no held button tells the marker that the release was missed.
            QMouseEvent e(QEvent::MouseMove, to, m->mapToGlobal(to), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(m, &e);
        } else if (how == 1) {
            // The release goes to another widget, so the marker never receives it.
            QTest::mouseRelease(Find<QLabel>(Form1, "Label4"), Qt::LeftButton);
        } else {
            QMessageBox box(QMessageBox::Information, QStringLiteral("Motra"), QStringLiteral("Hinweis"),
                            QMessageBox::Ok, Form1);
            box.setWindowModality(Qt::ApplicationModal);
            // exec() blocks until the box is closed, so the closing has to be scheduled
            // beforehand.
            QTimer::singleShot(50, &box, &QDialog::accept);
            box.exec();
        }
        QVERIFY(!m->Dragging());
        QCOMPARE(Form1->StartmarkerGriff, -1);
        // Ending the drag this way has to do what a normal release does, including the snap to 3
        // pixels left of the bar.
        QCOMPARE(m->x(), Find<QFrame>(Form1, "Bereichsleiste")->x() - 3);  // snapped to its frame
        // Moving the mouse over the marker without a button no longer drags it.
        const QPoint later = m->mapFromGlobal(Find<QFrame>(Form1, "Panel1")->mapToGlobal(QPoint(160, 104)));
        QMouseEvent e(QEvent::MouseMove, later, m->mapToGlobal(later), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(m, &e);
        // The pointer went 40 pixels further right; a drag still in progress would have raised the
        // frame.
        QCOMPARE(m->Bild, S);
    }

    void steppingStopsAtBothEnds() {
        auto* filmtrackbar = Find<TExTrackBar>(Form1, "Filmtrackbar");
        auto* label1 = Find<QLabel>(Form1, "Label1");
        auto* speedButton4 = Find<QToolButton>(Form1, "SpeedButton4");
        Load(30);
        // At frame 0 a step back has to leave track bar, player and counter alike at 0.
        QTest::mousePress(Find<QToolButton>(Form1, "SpeedButton3"), Qt::RightButton);
        QCOMPARE(filmtrackbar->Position(), 0);
        QCOMPARE(Form1->MediaPlayer1->Position(), 0);
        QCOMPARE(label1->text(), QStringLiteral("0/30"));
        QTest::mousePress(speedButton4, Qt::LeftButton);
        QTest::mouseRelease(speedButton4, Qt::LeftButton);
        QCOMPARE(Form1->MediaPlayer1->Position(), 1);
        QCOMPARE(label1->text(), QStringLiteral("1/30"));
        QCOMPARE(ShownStamp(), 1);
        // Setting the track bar moves the player along, which the next line checks.
        filmtrackbar->SetPosition(30);
        QCOMPARE(Form1->MediaPlayer1->Position(), 30);
        QTest::mousePress(speedButton4, Qt::MiddleButton);
        QCOMPARE(filmtrackbar->Position(), 30);
        QCOMPARE(Form1->MediaPlayer1->Position(), 30);
        QCOMPARE(label1->text(), QStringLiteral("30/30"));
        // A film of 30 frames has stamps 0 to 29. Position 30 is the end behind the last frame,
        // and the picture stays on stamp 29.
        QCOMPARE(ShownStamp(), 29);
        QTest::mouseClick(Find<QToolButton>(Form1, "BitBtn1"), Qt::LeftButton);
        // This button brings the player back to the start marker's frame.
        QCOMPARE(Form1->MediaPlayer1->Position(), Find<TMarkerImage>(Form1, "Image2")->Bild);
    }

    void frameRateField() {
        Load(30);
        TFrameRateEdit* f = Find<TFrameRateEdit>(Form1, "SpinEdit1");
        QLineEdit* e = f->Editor();
        e->setFocus();
        // Backspace deletes to the left of the cursor, so the cursor has to stand behind the last
        // digit.
        e->end(false);
        QTest::keyClick(e, Qt::Key_Backspace);
        QCOMPARE(f->Text(), QStringLiteral("2"));
        QTest::keyClick(e, Qt::Key_Backspace);
        QCOMPARE(f->Text(), QStringLiteral("1"));  // deleting the last digit leaves 1
        QTest::keyClick(e, Qt::Key_Backspace);
        QCOMPARE(f->Text(), QStringLiteral("1"));
        // With the text selected, the typed digits replace it; otherwise the left-over 1 would
        // stay in front.
        e->selectAll();
        QTest::keyClicks(e, "30");
        QCOMPARE(f->Text(), QStringLiteral("30"));
        QCOMPARE(Form1->Bildrate(), 30);
        motra::ClearSoundLog();
        QTest::keyClick(e, Qt::Key_A);
        QTest::keyClick(e, Qt::Key_Return);
        QCOMPARE(f->Text(), QStringLiteral("30"));
        // One beep for the letter and one for Enter, in the order of the keys.
        QCOMPARE(motra::SoundLog(), (QStringList{"beep0", "beep0"}));
        QTest::keyClick(e, Qt::Key_Up);
        QCOMPARE(f->Text(), QStringLiteral("31"));
        QTest::keyClick(e, Qt::Key_Down);
        QTest::keyClick(e, Qt::Key_Down);
        // One step up from 30 and two down from 31 end at 29.
        QCOMPARE(f->Text(), QStringLiteral("29"));
        // A typed 0 reads as 1 while the field has the focus, and becomes 1 when it loses it.
        e->selectAll();
        QTest::keyClicks(e, "0");
        QCOMPARE(f->Text(), QStringLiteral("0"));
        // Text() is what the field shows, Bildrate() what playback would use. The latter is
        // already held to 1 to 999 while the former is still being typed.
        QCOMPARE(Form1->Bildrate(), 1);
        // Sent by hand, so the clamping runs without another widget having to take the focus.
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(e, &out);
        QCOMPARE(f->Text(), QStringLiteral("1"));
        f->SetText(QStringLiteral("1500"));
        // The upper limit works the same way: 1500 counts as 999 at once, but the text changes
        // only with the focus event.
        QCOMPARE(Form1->Bildrate(), 999);
        QApplication::sendEvent(e, &out);
        QCOMPARE(f->Text(), QStringLiteral("999"));
        f->SetValue(25);
    }

    void playbackEndsOnItsEndFrame() {
        auto* speedButton2 = Find<QToolButton>(Form1, "SpeedButton2");
        Load(30);
        Find<TExTrackBar>(Form1, "Filmtrackbar")->SetPosition(2);
        QTest::mouseClick(Find<QToolButton>(Form1, "SpeedButton5"), Qt::LeftButton);
        Find<TExTrackBar>(Form1, "Filmtrackbar")->SetPosition(6);
        QTest::mouseClick(Find<QToolButton>(Form1, "SpeedButton6"), Qt::LeftButton);
        bool stopShown = false;
        // The click on SpeedButton2 returns only when playback is over, while events are handled
        // in the meantime. The timer fires during playback and is the one chance to see the
        // buttons in their playing state.
        QTimer::singleShot(0, [&] {
            // The stop button takes the play button's place while playing; both are checked again
            // in reverse after the end.
            stopShown = Find<QToolButton>(Form1, "SpeedButton1")->isVisible() && !speedButton2->isVisible();
        });
        QTest::mouseClick(speedButton2, Qt::LeftButton);
        QVERIFY(stopShown);
        // Playback ends on the end frame itself, not on the one before or after it.
        QCOMPARE(Form1->MediaPlayer1->Position(), 6);
        QCOMPARE(ShownStamp(), 6);
        QCOMPARE(Find<QScrollBar>(Form1, "ScrollBar1")->value(), 6);
        QCOMPARE(Find<QLabel>(Form1, "Label1")->text(), QStringLiteral("6/30"));
        QVERIFY(speedButton2->isVisible());
        QVERIFY(!Find<QToolButton>(Form1, "SpeedButton1")->isVisible());
    }

    // "Bilder/s" takes the film's own rate at every load, rounded to a whole number;
    // the user may still type another, until the next load.
    void frameRateFollowsTheFilm_data() {
        QTest::addColumn<double>("fps");
        QTest::addColumn<QString>("shown");
        QTest::newRow("60") << 60.0 << "60";
        QTest::newRow("30") << 30.0 << "30";
        // An exact half goes up here, 12.5 to 13, unlike the frame of a dragged marker.
        QTest::newRow("12.5 rounds up") << 12.5 << "13";
        QTest::newRow("29.97") << 29.97 << "30";
        QTest::newRow("25") << 25.0 << "25";
    }
    void frameRateFollowsTheFilm() {
        auto* spinEdit1 = Find<TFrameRateEdit>(Form1, "SpinEdit1");
        QFETCH(double, fps);
        QFETCH(QString, shown);
        // Films made here bypass the films map, which knows them by length only. The row's name
        // keeps the files of different rates apart.
        fx::FixtureSpec s = SmallFilmSpec(8);
        s.fps = fps;
        const QString film = MakeFilm(wb->Dir(), QStringLiteral("rate%1.avi").arg(QTest::currentDataTag()), s);
        QVERIFY(!film.isEmpty());
        LoadFilm(*wb, film);
        QVERIFY(wb->messages.isEmpty());
        QCOMPARE(spinEdit1->Text(), shown);
        QCOMPARE(Form1->Bildrate(), shown.toInt());
        // A slow-motion film stored at this rate but shot at 240: the user types it.
        spinEdit1->SetText(QStringLiteral("240"));
        // A typed rate takes effect without leaving the field.
        QCOMPARE(Form1->Bildrate(), 240);
        LoadFilm(*wb, QString());  // cancelled: the same film again, with its own rate
        QCOMPARE(spinEdit1->Text(), shown);
        // The field keeps its hint.
        QVERIFY(spinEdit1->toolTip().startsWith(QStringLiteral("Bitte geben Sie hier an")));
    }

    // The stretch is paced by the clock: frame k at the start + k / rate, every frame
    // shown, the end frame for its frame's time too.
    void playbackKeepsTheRate() {
        Load(30);
        Find<TExTrackBar>(Form1, "Filmtrackbar")->SetPosition(20);
        QTest::mouseClick(Find<QToolButton>(Form1, "SpeedButton6"), Qt::LeftButton);
        // Playback starts at the start marker, frame 0, though the track bar stands at 20 after
        // this step; the expected list begins at 0 for that reason.
        QCOMPARE(Find<TMarkerImage>(Form1, "Image3")->Bild, 20);
        // Has to follow Load, which would put the film's own rate back.
        Find<TFrameRateEdit>(Form1, "SpinEdit1")->SetValue(50);  // 20 ms a frame
        QList<QPair<int, qint64>> shown;                         // frame, ms after the click
        QElapsedTimer t;
        // Notes each newly shown frame with its time. A repeated report of the same frame is
        // dropped, so the list can be compared with a plain count.
        const QMetaObject::Connection c =
            connect(Form1->MediaPlayer1, &motra::MediaPlayer::PositionChanged, this, [&](int p) {
                if (shown.isEmpty() || shown.last().first != p) shown << qMakePair(p, t.elapsed());
            });
        t.start();
        QTest::mouseClick(Find<QToolButton>(Form1, "SpeedButton2"), Qt::LeftButton);
        // Frame 20 is due at 400 ms and stays for another 20, so 420 is expected; a result near
        // 400 would mean that the end frame was cut short. The upper limit leaves 250 ms for a
        // slow machine.
        const qint64 took = t.elapsed();
        // The lambda holds references to locals of this test and must not be called after it
        // returns.
        disconnect(c);
        QList<int> frames;
        for (const auto& f : shown) frames << f.first;
        QList<int> expected;
        // Frames 0 to 20, both included: 21 entries. A skipped frame would break the comparison
        // just as a late or doubled one would.
        for (int k = 0; k <= 20; ++k) expected << k;
        QCOMPARE(frames, expected);
        // No frame comes before its time (a millisecond of tick rounding allowed)...
        for (const auto& [frame, at] : shown)
            QVERIFY2(at >= frame * 20 - 1, qPrintable(QStringLiteral("frame %1 at %2 ms").arg(frame).arg(at)));
        // ... and the whole stretch takes 21 frames' time, the end frame's included.
        QVERIFY2(took >= 420 - 1 && took < 420 + 250, qPrintable(QString::number(took)));
        QCOMPARE(Form1->MediaPlayer1->Position(), 20);
        QVERIFY(Find<QToolButton>(Form1, "SpeedButton2")->isVisible());
    }

    // A film that cannot be opened leaves the start screen of program start, the
    // "Film Laden" button included, whether the film came through the button or the menu.
    void afterAFailedOpenTheStartScreenIsBack_data() {
        QTest::addColumn<bool>("filmBefore");
        QTest::newRow("the first film") << false;
        QTest::newRow("after another film, from the menu") << true;
    }
    void afterAFailedOpenTheStartScreenIsBack() {
        auto* filmLaden = Find<QPushButton>(Form1, "Film_Laden");
        QFETCH(bool, filmBefore);
        const std::string kaputt = (wb->Dir() + "/kaputt.avi").toStdString();
        // Random bytes under a film's name: the file exists and can be read, but does not open as
        // a film.
        QVERIFY(fx::WriteRandomBytes(kaputt, 20000, 3));
        if (filmBefore) {
            Load(30);
            // Brings the form into a state where the analysis menu is enabled, so that finding it
            // disabled after the failure means something.
            QTest::mouseClick(Find<QPushButton>(Form1, "AutomatischBtn"), Qt::LeftButton);
            QVERIFY(Find<QMenu>(Form1, "MenueAnalyse")->menuAction()->isEnabled());
            LoadFilm(*wb, QString::fromStdString(kaputt));
        } else {
            // No film: the start picture with its button, as at program start.
            LoadFilm(*wb, QString::fromStdString(kaputt));
            // Forgets the message of the first attempt, so the count of 1 below belongs to the
            // click on the button.
            wb->messages.clear();
            QVERIFY(filmLaden->isVisible());
            // The answer for the file dialog has to be queued before the click that opens it.
            wb->openAnswers << QString::fromStdString(kaputt);
            QTest::mouseClick(filmLaden, Qt::LeftButton);
        }
        QCOMPARE(wb->messages.size(), 1);
        wb->messages.clear();
        QVERIFY(!Form1->MediaPlayer1->IsOpen());
        QVERIFY(Find<QLabel>(Form1, "Image1")->isVisible());
        QVERIFY(filmLaden->isVisible() && filmLaden->isEnabled());
        QWidget* c = Form1->centralWidget();
        // childAt gives the topmost visible child at that point. The button may be visible and
        // still lie under the picture or a panel; this shows that a click would reach it.
        QCOMPARE(c->childAt(filmLaden->geometry().center()), filmLaden);
        QVERIFY(!Find<QFrame>(Form1, "Panel1")->isVisible() && !Find<QFrame>(Form1, "Panel2")->isVisible());
        for (QMenu* m : {Find<QMenu>(Form1, "MenueAnzeige"), Find<QMenu>(Form1, "MenueAnalyse"),
                         Find<QMenu>(Form1, "MenueAuswertung")})
            QVERIFY(!m->menuAction()->isEnabled());
        // The button loads a film as at program start.
        wb->openAnswers << films[30];
        // The earlier failures must not have left anything behind that keeps a good film from
        // loading.
        QTest::mouseClick(filmLaden, Qt::LeftButton);
        QVERIFY(wb->messages.isEmpty());
        QVERIFY(Form1->MediaPlayer1->IsOpen());
        QVERIFY(!filmLaden->isVisible());
    }

    void playbackStopsOnRequest() {
        Load(30);
        Find<TFrameRateEdit>(Form1, "SpinEdit1")->SetValue(1);  // 375 ms a frame
        // Fires inside the playback started below, whose click does not return before the end. Set
        // up after that click, it would come too late.
        QTimer::singleShot(500, [] { QTest::mouseClick(Find<QToolButton>(Form1, "SpeedButton1"), Qt::LeftButton); });
        QElapsedTimer t;
        t.start();
        QTest::mouseClick(Find<QToolButton>(Form1, "SpeedButton2"), Qt::LeftButton);
        // The whole range would take far longer at this rate, so an early return can only come
        // from the stop button.
        QVERIFY(t.elapsed() < 3000);
        QVERIFY(Form1->MediaPlayer1->Position() < 30);
        QVERIFY(Find<QToolButton>(Form1, "SpeedButton2")->isVisible());
        Find<TFrameRateEdit>(Form1, "SpinEdit1")->SetValue(25);
    }

    void playbackEndsWhenTheEndMarkerMovesBelowThePosition() {
        Load(30);
        Find<TFrameRateEdit>(Form1, "SpinEdit1")->SetValue(10);
        // The end frame drops behind the position without the player going back to it.
        QTimer::singleShot(300, [] { Find<TMarkerImage>(Form1, "Image3")->Bild = 1; });
        QElapsedTimer t;
        t.start();
        QTest::mouseClick(Find<QToolButton>(Form1, "SpeedButton2"), Qt::LeftButton);
        // Playing through to frame 30 would take about 31 * 100 = 3100 ms, above this limit.
        QVERIFY(t.elapsed() < 2500);
        QVERIFY(Form1->MediaPlayer1->Position() < 30);
        Find<TFrameRateEdit>(Form1, "SpinEdit1")->SetValue(25);
    }

    void loadingAFilmStopsAPlayback() {
        Load(30);
        Find<TFrameRateEdit>(Form1, "SpinEdit1")->SetValue(2);
        // Loads from within the running playback. At 2 frames a second the range would last about
        // 15 seconds, so returning within 3 shows that the load ended it.
        QTimer::singleShot(300, [this] { LoadFilm(*wb, films[30]); });
        QElapsedTimer t;
        t.start();
        QTest::mouseClick(Find<QToolButton>(Form1, "SpeedButton2"), Qt::LeftButton);
        QVERIFY(t.elapsed() < 3000);
        // The load also replaced the typed rate of 2 with the film's own, and the new film stands
        // at its first frame.
        QCOMPARE(Find<TFrameRateEdit>(Form1, "SpinEdit1")->Text(), QStringLiteral("25"));
        QCOMPARE(Form1->MediaPlayer1->Position(), 0);
    }

    // The player's buttons speak German, and the bar's hint shows over each of them.
    void playerButtonsShowTheBarsHint() {
        auto* mediaPlayerButtons = Find<TPlayerButtons>(Form1, "MediaPlayerButtons");
        Load(30);
        const QString bar = QStringLiteral("Steuerungsleiste für den Film");
        QCOMPARE(mediaPlayerButtons->toolTip(), bar);
        const std::pair<QToolButton*, QString> buttons[] = {
            {mediaPlayerButtons->PlayButton(), QStringLiteral("Abspielen")},
            {mediaPlayerButtons->StopButton(), QStringLiteral("Anhalten")},
            {mediaPlayerButtons->BackButton(), QStringLiteral("Zurück zum Anfang")},
        };
        for (const auto& [b, aktion] : buttons) {
            // What the pointer resting on the button brings up.
            QHelpEvent e(QEvent::ToolTip, b->rect().center(), b->mapToGlobal(b->rect().center()));
            // Sent directly, which spares the test the wait for a resting pointer.
            QApplication::sendEvent(b, &e);
            QTRY_VERIFY(QToolTip::isVisible());
            // The button's tip is the bar's hint, a line break and the button's own action.
            // QToolTip is shared by the whole application, so the tip is taken down before the
            // next button.
            QCOMPARE(QToolTip::text(), bar + QLatin1Char('\n') + aktion);
            QToolTip::hideText();
        }
    }

    void counterFollowsThePlayersOwnPlay() {
        auto* mediaPlayerButtons = Find<TPlayerButtons>(Form1, "MediaPlayerButtons");
        Load(30);
        QTest::mouseClick(mediaPlayerButtons->PlayButton(), Qt::LeftButton);
        // This is the player's own play button, not SpeedButton2. The label is polled for up to 2
        // seconds until the counter has left frame 0.
        QTRY_VERIFY_WITH_TIMEOUT(Find<QLabel>(Form1, "Label1")->text() != QStringLiteral("0/30"), 2000);
        QVERIFY(Find<TExTrackBar>(Form1, "Filmtrackbar")->Position() > 0);
        QTest::mouseClick(mediaPlayerButtons->StopButton(), Qt::LeftButton);
        QTest::mouseClick(mediaPlayerButtons->BackButton(), Qt::LeftButton);
        // Stopping alone keeps the place reached; the back button is what returns to frame 0.
        QCOMPARE(Form1->MediaPlayer1->Position(), 0);
    }
};

// Supplies main() with a QApplication, which the widgets need before the workbench is built in
// initTestCase.
QTEST_MAIN(TestFilmPanel)
#include "tst_filmpanel.moc"
