// The windows when the player cannot show a frame (its decoder fails, here made to
// fail by the player's seek seam): a run ends on the last frame it could show, a
// playback ends, and a step does nothing; nothing ever goes on on a wrong frame.
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <stdexcept>

#include "app/windows.h"
#include "findnamed.h"
#include "guitestsupport.h"
#include "platform/mediaplayer.h"
#include "platform/stringgrid.h"
#include "workbench/extrackbar.h"
#include "workbench/unit1.h"
#include "workbench/unit6.h"

using namespace motra::guitest;

namespace {

constexpr int kFrames = 20;

// While it lives, every seek to `frame` fails as a failing decoder would.
class SeekFault {
public:
    explicit SeekFault(int frame) {
        motra::MediaPlayer::SetSeekFault([frame](int f) {
            if (f == frame) throw std::runtime_error("the decoder failed");
        });
    }
    ~SeekFault() { motra::MediaPlayer::SetSeekFault(nullptr); }
};

}  // namespace

class TestSeekFaults : public QObject {
    Q_OBJECT
    std::unique_ptr<Workbench> wb;
    QString film;

private slots:
    void initTestCase() {
        QApplication::setQuitOnLastWindowClosed(false);
        wb = std::make_unique<Workbench>();
        film = MakeFilm(wb->Dir(), "disc.avi", DiscFilmSpec("ffv1", kFrames));
        QVERIFY(!film.isEmpty());
    }
    void cleanupTestCase() { wb.reset(); }
    void init() {
        motra::MediaPlayer::SetSeekFault(nullptr);
        LoadFilm(*wb, film);
        QCOMPARE(Form1->MediaPlayer1->Length(), kFrames);
        wb->messages.clear();
    }

    void filmAnalysisEndsOnTheLastFrameItCouldShow_data() {
        QTest::addColumn<bool>("einfach");
        QTest::addColumn<int>("at");  // the frame the player cannot show
        QTest::newRow("Einfach") << true << 7;
        QTest::newRow("vorherbest., a start frame") << false << 1;
        QTest::newRow("vorherbest., a later frame") << false << 9;
    }
    void filmAnalysisEndsOnTheLastFrameItCouldShow() {
        QFETCH(bool, einfach);
        QFETCH(int, at);
        QTest::mouseClick(Find<QPushButton>(Form1, "AutomatischBtn"), Qt::LeftButton);
        TypeColour(220, 30, 30);
        Find<QScrollBar>(Form1, "ScrollBarBremse")->setValue(0);
        Find<QRadioButton>(Form1, einfach ? "RadioGroup2Einfach" : "RadioGroup2Vorherbest")->click();
        {
            const SeekFault fault(at);
            QTest::mouseClick(Find<QPushButton>(Form1, "FilmAnalyseBtn"), Qt::LeftButton);
        }
        // Rows for the frames before it, each for its own frame; none after it.
        QCOMPARE(Find<motra::TStringGrid>(Form1, "tabelle1")->RowCount(), at + 1);
        for (int f = 0; f < at; ++f) QCOMPARE(TableRow(f + 1), ExpectedRow(f, DiscPath(f)));
        QCOMPARE(Form1->MediaPlayer1->Position(), at - 1);
        QVERIFY(!Find<QPushButton>(Form1, "AbbrechenBtn")->isVisible());
        QVERIFY(!Form1->KontextOffen);
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(Find<QPushButton>(Form1, "FilmAnalyseBtn")->isEnabled());
        // The user is told where the run ended and why.
        QCOMPARE(wb->messages,
                 QStringList{QStringLiteral("Das Bild %1 des Films kann nicht gezeigt werden. Die Analyse endet "
                                            "beim Bild davor.")
                                 .arg(at)});
        wb->messages.clear();
        // The player is still usable: the next run goes to the end.
        QTest::mouseClick(Find<QPushButton>(Form1, "FilmAnalyseBtn"), Qt::LeftButton);
        QCOMPARE(Find<motra::TStringGrid>(Form1, "tabelle1")->RowCount(), kFrames + 1);
        QVERIFY(wb->messages.isEmpty());
    }

    void stepOnTheFilmPanelDoesNothing() {
        QVERIFY(Form1->MediaPlayer1->SetPosition(4));
        Find<TExTrackBar>(Form1, "Filmtrackbar")->SetPosition(4);
        const SeekFault fault(5);
        QTest::mousePress(Find<QToolButton>(Form1, "SpeedButton4"), Qt::LeftButton);
        QTest::mouseRelease(Find<QToolButton>(Form1, "SpeedButton4"), Qt::LeftButton);
        QCOMPARE(Form1->MediaPlayer1->Position(), 4);
        QCOMPARE(Find<TExTrackBar>(Form1, "Filmtrackbar")->Position(), 4);
        QCOMPARE(Find<QLabel>(Form1, "Label1")->text(), QStringLiteral("4/20"));
        QCOMPARE(ShownStamp(), 4);
        // The bar dragged onto the frame goes back to the one on view.
        Find<TExTrackBar>(Form1, "Filmtrackbar")->SetPosition(5);
        QCOMPARE(Find<TExTrackBar>(Form1, "Filmtrackbar")->Position(), 4);
        QCOMPARE(Form1->MediaPlayer1->Position(), 4);
    }

    void playbackEndsAtAFrameItCannotShow() {
        const SeekFault fault(6);
        bool stillPlaying = false;
        // Were the playback to go on, this ends it after a second and tells.
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, [&] {
            stillPlaying = Form1->AbspielLaeuft;
            QTest::mouseClick(Find<QToolButton>(Form1, "SpeedButton1"), Qt::LeftButton);
        });
        guard.start(1000);
        QTest::mouseClick(Find<QToolButton>(Form1, "SpeedButton2"), Qt::LeftButton);
        QVERIFY(!stillPlaying);
        QVERIFY(!Form1->AbspielLaeuft);
        QCOMPARE(Form1->MediaPlayer1->Position(), 5);
        QVERIFY(Find<QToolButton>(Form1, "SpeedButton2")->isVisible());
    }

    void stepOnTheManualPanelDoesNothing() {
        QTest::mouseClick(Find<QPushButton>(Form1, "ManuellBtn"), Qt::LeftButton);
        QVERIFY(Form6->isVisible());
        QCOMPARE(Form6->Label3->text(), QStringLiteral("0"));
        {
            const SeekFault fault(1);
            QTest::mouseClick(Find<QToolButton>(Form6, "ToolButton3"), Qt::LeftButton);
            QCOMPARE(Form1->MediaPlayer1->Position(), 0);
            QCOMPARE(Form6->Label3->text(), QStringLiteral("0"));
        }
        QTest::mouseClick(Find<QToolButton>(Form6, "ToolButton3"), Qt::LeftButton);
        QCOMPARE(Form6->Label3->text(), QStringLiteral("1"));
        Form6->close();
    }
};

MOTRA_GUITEST_MAIN_ON_SCREEN(TestSeekFaults, 1600, 1000)
#include "tst_seekfaults.moc"
