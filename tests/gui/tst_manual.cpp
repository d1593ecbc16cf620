// Manual measurement through its windows: the overlay's clicks give the rows of the
// measurement table, the right button and the panel's buttons step within the
// analysed range, the skipped-frame warning, calibration and origin converting the
// rows already recorded, the hand-off to the evaluation window and the way back.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>

#include "app/windows.h"
#include "core/manual.h"
#include "evaluation/unit8.h"
#include "guitestsupport.h"
#include "platform/pause.h"
#include "platform/sound.h"
#include "platform/stringgrid.h"
#include "workbench/frameratedit.h"
#include "workbench/unit1.h"
#include "workbench/unit3.h"
#include "workbench/unit5.h"
#include "workbench/unit6.h"
#include "workbench/unit7.h"

using namespace motra::guitest;
namespace fx = motra::fixtures;
namespace core = motra::core;

namespace {

// A 16:10 film on the test screen (800 pixels wide, taller than 500): shown at
// 800 x 500, centred, with black bands above and below.
constexpr int kW = 320, kH = 200, kFrames = 12;
QRect kBild;  // where the overlay shows the picture, set when manual measurement starts

QStringList Row(int r) {
    const auto* t = Find<motra::TStringGrid>(Form1, "tabelle1");
    return {t->Cell(0, r), t->Cell(1, r), t->Cell(2, r)};
}

QStringList Texts(const char* t, const char* x, const char* y) {
    return {QString::fromUtf8(t), QString::fromUtf8(x), QString::fromUtf8(y)};
}

// A click on the overlay at a point of the shown picture.
void Click(int x, int y, Qt::MouseButton b = Qt::LeftButton) {
    QTest::mouseClick(Form7, b, Qt::NoModifier, QPoint(kBild.x() + x, kBild.y() + y));
}

// The pointer moved over the overlay to a point of the shown picture.
void Move(int x, int y) {
    const QPointF at(kBild.x() + x, kBild.y() + y);
    QMouseEvent e(QEvent::MouseMove, at, Form7->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(Form7, &e);
}

int ShownOnOverlay() {
    const QImage img = Find<motra::VideoDisplay>(Form7, "Display")
                           ->Surface()
                           .Picture()
                           .copy(Form7->Bild())
                           .convertToFormat(QImage::Format_RGB32);
    return fx::ReadStampedFrameNumber(img.constBits(), int(img.bytesPerLine()), img.width(), img.height());
}

}  // namespace

class TestManual : public QObject {
    Q_OBJECT
    std::unique_ptr<Workbench> wb;
    motra::DialogSink sink;
    QStringList messages;
    QStringList questions;
    QList<bool> answers;  // the answers to the next questions; No when none is left
    QString film;

    // Loads the film, sets the analysed range and starts manual measurement.
    void Start(int S = 0, int E = kFrames - 1, int rate = 25) {
        LoadFilm(*wb, film);
        Form1->Startbildsetzen(S);
        Form1->Endbildsetzen(E);
        Find<TFrameRateEdit>(Form1, "SpinEdit1")->SetValue(rate);
        QTest::mouseClick(Find<QPushButton>(Form1, "ManuellBtn"), Qt::LeftButton);
        kBild = Form7->Bild();
    }
    // The first click asks the calibration question: answered No, it records nothing.
    void AnswerNo() {
        answers = {false};
        Click(5, 5);
        answers.clear();
    }
    // Records three points without a gap (x = 10, 20, 30) and opens the evaluation.
    void EvaluateThreePoints() {
        Start(0, 9, 25);
        AnswerNo();
        for (int i = 0; i < 3; ++i) {
            Click(10 * (i + 1), 100);
            Click(1, 1, Qt::RightButton);
        }
        QTest::mouseClick(Find<QPushButton>(Form6, "DiagrammBtn"), Qt::LeftButton);
    }

private slots:
    void initTestCase() {
        QApplication::setQuitOnLastWindowClosed(false);
        wb = std::make_unique<Workbench>();
        fx::FixtureSpec s;
        s.codec = "ffv1";
        s.width = kW;
        s.height = kH;
        s.frames = kFrames;
        film = MakeFilm(wb->Dir(), "manual.avi", s);
        QVERIFY(!film.isEmpty());
        sink.message = [this](const QString& text) { messages << text; };
        sink.question = [this](const QString& text) {
            questions << text;
            return answers.isEmpty() ? false : answers.takeFirst();
        };
        sink.openFile = [this](const QString&) {
            return wb->openAnswers.isEmpty() ? QString() : wb->openAnswers.takeFirst();
        };
        sink.saveFile = [](const QString&) { return QString(); };
        motra::SetDialogSink(&sink);
    }
    void cleanupTestCase() { wb.reset(); }

    void init() {
        if (Form8->isVisible()) Form8->hide();
        if (Form7->isVisible()) Form6->close();
        messages.clear();
        questions.clear();
        answers.clear();
        motra::ClearSoundLog();
        motra::SetProgramClosing(false);
    }

    void startShowsTheFilmOverTheWholeScreen() {
        Start(3);
        QVERIFY(Form7->isVisible());
        QVERIFY(Form6->isVisible());
        QVERIFY(!Form1->isVisible());
        QVERIFY(!Form3->isVisible());
        QCOMPARE(Form7->windowTitle(), QStringLiteral("Manuelle Auswertung"));
        const QRect screen = Form7->screen()->geometry();
        QCOMPARE(Form7->size(), screen.size());
        QCOMPARE(screen.width(), 800);
        QVERIFY(screen.height() > 520);
        // One scale for both axes, centred, the rest black.
        QCOMPARE(kBild, QRect(0, (screen.height() - 500) / 2, 800, 500));
        QCOMPARE(Form1->MediaPlayer1->DisplayRect(), kBild);
        QCOMPARE(QColor(Find<motra::VideoDisplay>(Form7, "Display")->Surface().Picture().pixel(400, kBild.top() - 1)),
                 QColor(Qt::black));
        QCOMPARE(
            QColor(Find<motra::VideoDisplay>(Form7, "Display")->Surface().Picture().pixel(400, kBild.bottom() + 1)),
            QColor(Qt::black));
        QCOMPARE(Messung1->Nullpunkt.x, 0);
        QCOMPARE(Messung1->Nullpunkt.y, 500);
        QCOMPARE(Messung1->Anzeigebreite, 800);
        QCOMPARE(Messung1->Anzeigehoehe, 500);
        QCOMPARE(Form1->MediaPlayer1->Position(), 3);
        QCOMPARE(ShownOnOverlay(), 3);
        QCOMPARE(Find<QLabel>(Form6, "Label3")->text(), QStringLiteral("3"));
        QCOMPARE(Form6->height(), 247);
        QCOMPARE(Row(0), Texts("Zeit /s", "X1 /Pixel", "Y1 /Pixel"));
    }

    void firstClickAsksAndRecordsNothing() {
        Start();
        answers = {false};
        Click(100, 100);
        QCOMPARE(questions, QStringList{QString::fromUtf8(core::kFrageZuerstKalibrieren)});
        QCOMPARE(Find<motra::TStringGrid>(Form1, "tabelle1")->RowCount(), 2);
        QCOMPARE(Row(1), Texts("", "", ""));
        // After No every left click records, without asking again.
        Click(100, 100);
        QCOMPARE(questions.size(), 1);
        QCOMPARE(Row(1), Texts("0.000", "100.00000", "399.00000"));
        QCOMPARE(motra::SoundLog(), QStringList{QStringLiteral("sndgefunden")});
    }

    void clicksGiveTheRowsOfTheirFrames() {
        Start(2, 9, 25);
        AnswerNo();
        struct Case {
            int x, y;
            Qt::MouseButton button;
            int steps;  // right clicks before this click
            int row;
            QStringList texts;
        };
        const Case cases[] = {
            {0, 499, Qt::LeftButton, 0, 1, Texts("0.000", "0.00000", "0.00000")},       // bottom-left pixel
            {799, 0, Qt::LeftButton, 1, 2, Texts("0.040", "799.00000", "499.00000")},   // top-right pixel
            {100, 299, Qt::MiddleButton, 1, 3, Texts("0.080", "100.00000", "200.00000")},
            {250, 250, Qt::LeftButton, 2, 5, Texts("0.160", "250.00000", "249.00000")},  // frame 3 of the range skipped
        };
        for (const Case& c : cases) {
            for (int i = 0; i < c.steps; ++i) Click(400, 250, Qt::RightButton);
            Click(c.x, c.y, c.button);
            QCOMPARE(Row(c.row), c.texts);
        }
        QCOMPARE(Row(4), Texts("", "", ""));
        QCOMPARE(Find<motra::TStringGrid>(Form1, "tabelle1")->RowCount(), 6);
        // Clicking an earlier frame again overwrites its row and never shortens the table.
        QTest::mouseClick(Find<QToolButton>(Form6, "ToolButton1"), Qt::LeftButton);
        Click(10, 489);
        QCOMPARE(Row(1), Texts("0.000", "10.00000", "10.00000"));
        QCOMPARE(Find<motra::TStringGrid>(Form1, "tabelle1")->RowCount(), 6);
    }

    void clicksOnTheBorderRecordNothing() {
        Start();
        AnswerNo();
        for (const QPoint p : {QPoint(400, kBild.top() - 1), QPoint(400, kBild.bottom() + 1), QPoint(1, 1),
                               QPoint(799, Form7->height() - 1)})
            QTest::mouseClick(Form7, Qt::LeftButton, Qt::NoModifier, p);
        QCOMPARE(Find<motra::TStringGrid>(Form1, "tabelle1")->RowCount(), 2);
        QCOMPARE(Row(1), Texts("", "", ""));
        QVERIFY(motra::SoundLog().isEmpty());
    }

    void rightButtonAndPanelStepWithinTheRange() {
        Start(4, 6);
        motra::MediaPlayer* player = Form1->MediaPlayer1;
        // "<" at the start frame changes nothing.
        Find<QLabel>(Form6, "Label3")->setText(QStringLiteral("x"));
        QTest::mouseClick(Find<QToolButton>(Form6, "ToolButton2"), Qt::LeftButton);
        QCOMPARE(player->Position(), 4);
        QCOMPARE(Find<QLabel>(Form6, "Label3")->text(), QStringLiteral("x"));
        Click(10, 10, Qt::RightButton);
        QCOMPARE(player->Position(), 5);
        QCOMPARE(Find<QLabel>(Form6, "Label3")->text(), QStringLiteral("5"));
        QCOMPARE(ShownOnOverlay(), 5);
        QTest::mouseClick(Find<QToolButton>(Form6, "ToolButton3"), Qt::LeftButton);
        QCOMPARE(player->Position(), 6);
        // At the end frame neither the right button nor ">" moves on.
        Find<QLabel>(Form6, "Label3")->setText(QStringLiteral("y"));
        Click(10, 10, Qt::RightButton);
        QTest::mouseClick(Find<QToolButton>(Form6, "ToolButton3"), Qt::LeftButton);
        QCOMPARE(player->Position(), 6);
        QCOMPARE(Find<QLabel>(Form6, "Label3")->text(), QStringLiteral("y"));
        QTest::mouseClick(Find<QToolButton>(Form6, "ToolButton2"), Qt::LeftButton);
        QCOMPARE(player->Position(), 5);
        QTest::mouseClick(Find<QToolButton>(Form6, "ToolButton1"), Qt::LeftButton);
        QCOMPARE(player->Position(), 4);
        QCOMPARE(Find<QLabel>(Form6, "Label3")->text(), QStringLiteral("4"));
        QCOMPARE(ShownOnOverlay(), 4);
    }

    void rightButtonNeverPassesTheFilmsEnd() {
        Start(0, kFrames - 1);
        motra::MediaPlayer* player = Form1->MediaPlayer1;
        // An end frame standing at the film's end: steps stop there.
        Form1->Endbildsetzen(player->Length());
        for (int i = 0; i < player->Length() + 3; ++i) Click(10, 10, Qt::RightButton);
        QCOMPARE(player->Position(), player->Length());
    }

    void pointerCoordinatesOnThePanel() {
        const QStringList none{QString(), QString()};
        auto shown = [] {
            return QStringList{Find<QLabel>(Form6, "Label8")->text(), Find<QLabel>(Form6, "Label9")->text()};
        };
        Start();
        Move(100, 299);
        QCOMPARE(shown(), (QStringList{"x: 100 Pixel", "y: 200 Pixel"}));
        // A new session starts with none: the pointer is over no picture yet.
        Form6->close();
        Start();
        QCOMPARE(shown(), none);
        // Off the picture (the black bands above and below it, or off the overlay),
        // where a click records nothing, there are none either.
        for (const QPoint band : {QPoint(100, -1), QPoint(100, kBild.height())}) {
            Move(100, 299);
            QVERIFY(!shown().contains(QString()));
            Move(band.x(), band.y());
            QCOMPARE(shown(), none);
        }
        Move(0, kBild.height() - 1);  // the picture's bottom-left pixel
        QCOMPARE(shown(), (QStringList{"x: 0 Pixel", "y: 0 Pixel"}));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(Form7, &leave);
        QCOMPARE(shown(), none);
    }

    void panelExpandsAndCollapses() {
        Start();
        QVERIFY(Find<QLabel>(Form6, "Image4")->isVisible());
        QTest::mouseClick(Find<QLabel>(Form6, "Image4"), Qt::LeftButton);
        QCOMPARE(Form6->height(), 432);
        QVERIFY(Find<QLabel>(Form6, "Image5")->isVisible());
        QVERIFY(!Find<QLabel>(Form6, "Image4")->isVisible());
        QTest::mouseClick(Find<QLabel>(Form6, "Image5"), Qt::LeftButton);
        QCOMPARE(Form6->height(), 248);
        QVERIFY(Find<QLabel>(Form6, "Image4")->isVisible());
    }

    void onlyShiftDeleteEndsManualMeasurement() {
        Start();
        AnswerNo();
        Click(10, 10);
        QCOMPARE(Find<motra::TStringGrid>(Form1, "tabelle1")->Cell(1, 1), QStringLiteral("10.00000"));
        // The overlay refuses every close of its own.
        QVERIFY(!Form7->close());
        QTest::keyClick(Form7, Qt::Key_Delete, Qt::ShiftModifier | Qt::ControlModifier);
        QTest::keyClick(Form7, Qt::Key_Delete);
        QTest::keyClick(Form7, Qt::Key_F4, Qt::AltModifier);
        QVERIFY(Form7->isVisible());
        QVERIFY(Form6->isVisible());
        QTest::keyClick(Form7, Qt::Key_Delete, Qt::ShiftModifier);
        QVERIFY(!Form7->isVisible());
        QVERIFY(!Form6->isVisible());
        QVERIFY(Form1->isVisible());
        QVERIFY(Form3->isVisible());
        QCOMPARE(Form1->MediaPlayer1->Display(), Find<motra::VideoDisplay>(Form3, "Display"));
        QCOMPARE(Form1->MediaPlayer1->Position(), 0);
        QCOMPARE(Find<motra::TStringGrid>(Form1, "tabelle1")->RowCount(), 2);
        QCOMPARE(Row(0), Texts("", "", ""));
        QCOMPARE(Row(1), Texts("", "", ""));
        QCOMPARE(Messung1->Eichfaktor, 1.0);
        QVERIFY(!KalibrierungGefragt);
        // The next manual measurement asks the calibration question again.
        QTest::mouseClick(Find<QPushButton>(Form1, "ManuellBtn"), Qt::LeftButton);
        Click(10, 10);
        QCOMPARE(questions.size(), 2);
    }

    void evaluationNeedsThreeRowsAndWarnsOfSkippedFrames() {
        Start(0, 9, 25);
        AnswerNo();
        Click(10, 10);
        Click(1, 1, Qt::RightButton);
        Click(20, 20);
        QTest::mouseClick(Find<QPushButton>(Form6, "DiagrammBtn"), Qt::LeftButton);
        QCOMPARE(messages, QStringList{QString::fromUtf8(core::kMsgZuWenigMesswerte)});
        QVERIFY(!Form8->isVisible());
        QVERIFY(Form6->isVisible());
        // Frame 2 left out, frame 3 clicked: four rows, one of them empty.
        messages.clear();
        Click(1, 1, Qt::RightButton);
        Click(1, 1, Qt::RightButton);
        Click(40, 40);
        QCOMPARE(Find<motra::TStringGrid>(Form1, "tabelle1")->RowCount(), 5);
        QTest::mouseClick(Find<QPushButton>(Form6, "DiagrammBtn"), Qt::LeftButton);
        QCOMPARE(messages, QStringList{QString::fromUtf8(core::kMsgUebersprungen)});
        QVERIFY(Form8->isVisible());
        QVERIFY(!Form6->isVisible());
        QVERIFY(Form7->isVisible());
        QCOMPARE(Messung1->Auswertungsquelle, motra::Auswertungsquelle::Manuell);
        QCOMPARE(Find<motra::TStringGrid>(Form8, "Tabelle1")->Cell(2, 1), QStringLiteral("10"));
        QCOMPARE(Find<motra::TStringGrid>(Form8, "Tabelle1")->Cell(2, 3), QString());
        QCOMPARE(Find<motra::TStringGrid>(Form8, "Tabelle1")->Cell(2, 4), QStringLiteral("40"));
        QCOMPARE(Find<motra::TStringGrid>(Form8, "Tabelle1")->Cell(0, 0), QStringLiteral("Bildnr."));
    }

    void evaluationWithoutGapsOpensWithoutWarning() {
        EvaluateThreePoints();
        QVERIFY(messages.isEmpty());
        QVERIFY(Form8->isVisible());
        QCOMPARE(Find<motra::TStringGrid>(Form8, "Tabelle1")->Cell(2, 3), QStringLiteral("30"));
    }

    void closingTheEvaluationHandsBackToThePanel() {
        EvaluateThreePoints();
        QVERIFY(Form8->isVisible());
        Form8->close();
        QVERIFY(!Form8->isVisible());
        QVERIFY(Form6->isVisible());
        QVERIFY(Form7->isVisible());
        QVERIFY(!Form3->isVisible());
        QVERIFY(!Form1->isVisible());
        QCOMPARE(Find<QLabel>(Form6, "Label3")->text(), QStringLiteral("3"));
        QCOMPARE(Messung1->Auswertungsquelle, motra::Auswertungsquelle::Datentabelle);
        // Measurement goes on where it stood.
        Click(40, 100);
        QCOMPARE(Row(4), Texts("0.120", "40.00000", "399.00000"));
    }

    // --- calibration and origin

    void calibrationRescalesRecordedRows() {
        Start();
        const int hoehe = Form6->height();  // the panel keeps its height from one measurement to the next
        AnswerNo();
        Click(300, 299);
        QCOMPARE(Row(1), Texts("0.000", "300.00000", "200.00000"));
        // Two clicks 500 pixels apart and the length 1: 0.002 m per pixel.
        QTimer::singleShot(30, [] { Click(100, 400); });
        QTimer::singleShot(60, [] { Click(400, 0); });
        QTimer::singleShot(90, [] {
            Find<QLineEdit>(Form5, "Edit1")->setText(QStringLiteral("1"));
            QTest::mouseClick(Find<QPushButton>(Form5, "BitBtn1"), Qt::LeftButton);
        });
        QTest::mouseClick(Find<QPushButton>(Form6, "kalibrierenBtn"), Qt::LeftButton);
        QCOMPARE(messages, QStringList{QString::fromUtf8(core::kMsgManuellEichungAnfang)});
        QCOMPARE(Messung1->Eichfaktor, 0.002);
        QCOMPARE(Messung1->EvalEichfaktor, 0.002);
        QCOMPARE(Row(0), Texts("Zeit /s", "X1 /m", "Y1 /m"));
        QCOMPARE(Row(1), Texts("0.000", "0.6", "0.4"));
        QCOMPARE(Form6->height(), hoehe);
        QCOMPARE(Form6->Eichschritt, core::Eichschritt::Keiner);
        QVERIFY(!Form5->isVisible());
        // Later clicks are in metres.
        Click(1, 1, Qt::RightButton);
        Click(50, 499);
        QCOMPARE(Row(2), Texts("0.040", "0.10000", "0.00000"));
        Move(250, 499);
        QCOMPARE(Find<QLabel>(Form6, "Label8")->text(), QStringLiteral("x: 0.5 m"));
    }

    void calibrationOnOnePixelFails() {
        Start();
        const int hoehe = Form6->height();  // the panel keeps its height from one measurement to the next
        AnswerNo();
        Click(300, 299);
        QTimer::singleShot(30, [] { Click(100, 400); });
        QTimer::singleShot(60, [] { Click(100, 400); });
        QTimer::singleShot(90, [] {
            Find<QLineEdit>(Form5, "Edit1")->setText(QStringLiteral("1"));
            QTest::mouseClick(Find<QPushButton>(Form5, "BitBtn1"), Qt::LeftButton);
        });
        QTest::mouseClick(Find<QPushButton>(Form6, "kalibrierenBtn"), Qt::LeftButton);
        QCOMPARE(messages.last(), QString::fromUtf8(core::kMsgManuellEichungFehler));
        QCOMPARE(Messung1->Eichfaktor, 1.0);
        QCOMPARE(Row(0), Texts("Zeit /s", "X1 /Pixel", "Y1 /Pixel"));
        QCOMPARE(Row(1), Texts("0.000", "300.00000", "200.00000"));
        QCOMPARE(Form6->height(), hoehe);
        QCOMPARE(Form6->Eichschritt, core::Eichschritt::Keiner);
    }

    void originMoveShiftsRecordedRows() {
        Start();
        const int hoehe = Form6->height();  // the panel keeps its height from one measurement to the next
        AnswerNo();
        Click(300, 299);
        QTimer::singleShot(30, [] { Click(300, 299); });
        QTest::mouseClick(Find<QPushButton>(Form6, "NullpunktBtn"), Qt::LeftButton);
        QVERIFY(messages.isEmpty());
        QCOMPARE(Messung1->Nullpunkt.x, 300);
        QCOMPARE(Messung1->Nullpunkt.y, 299);
        // The row recorded on that very pixel: x 0, y -1.
        QCOMPARE(Row(1), Texts("0.000", "0", "-1"));
        Click(1, 1, Qt::RightButton);
        Click(300, 299);
        QCOMPARE(Row(2), Texts("0.040", "0.00000", "-1.00000"));
        QCOMPARE(Form6->height(), hoehe);
    }

    void closingDuringAPickOrTheLengthAbandonsTheCalibration() {
        // While the first point is awaited.
        Start();
        AnswerNo();
        QTimer::singleShot(30, [] { Form6->close(); });
        QTest::mouseClick(Find<QPushButton>(Form6, "kalibrierenBtn"), Qt::LeftButton);
        QVERIFY(!Form7->isVisible());
        QVERIFY(Form1->isVisible());
        QCOMPARE(messages, QStringList{QString::fromUtf8(core::kMsgManuellEichungAnfang)});
        QCOMPARE(Form6->height(), 432);
        QVERIFY(!QApplication::overrideCursor());
        // While the length is typed: the entry goes, the factor stays 1.
        messages.clear();
        Start();
        AnswerNo();
        QTimer::singleShot(30, [] { Click(100, 400); });
        QTimer::singleShot(60, [] { Click(400, 0); });
        QTimer::singleShot(120, [] { Form6->close(); });
        QTest::mouseClick(Find<QPushButton>(Form6, "kalibrierenBtn"), Qt::LeftButton);
        QVERIFY(!Form5->isVisible());
        QVERIFY(!Form7->isVisible());
        QCOMPARE(Messung1->Eichfaktor, 1.0);
        QCOMPARE(Messung1->EvalEichfaktor, 1.0);
        QCOMPARE(messages.size(), 1);
        // The next manual measurement asks again, and records after No.
        Start();
        AnswerNo();
        QCOMPARE(questions.size(), 3);
        Click(10, 489);
        QCOMPARE(Row(1), Texts("0.000", "10.00000", "10.00000"));
    }

};

QTEST_MAIN(TestManual)
#include "tst_manual.moc"
