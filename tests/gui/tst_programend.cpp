// Closing the main window ends the program: the event loop returns, every other
// window goes, also while a playback, a wait or a modal dialog runs.
#include <QEventLoop>
#include <QMessageBox>
#include <QToolButton>
#include <QtTest>

#include "guitestsupport.h"
#include "platform/pause.h"
#include "workbench/forms.h"
#include "workbench/unit1.h"
#include "workbench/unit3.h"
#include "workbench/unit4.h"

using namespace motra::guitest;

namespace {

// What runs when the event loop has started, before the main window is closed.
enum class Under { Nothing, Playback, OwnWait, ModalBox, Pause };
// How the main window is closed.
enum class By { Menu, WindowSystem };

}  // namespace

// QTest::addColumn and QFETCH need the enums as meta types, and the macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(Under)
Q_DECLARE_METATYPE(By)

class TestProgramEnd : public QObject {
    Q_OBJECT
    std::unique_ptr<Workbench> wb;
    // Made once in initTestCase and loaded afresh by init before every row.
    QString film;

private slots:
    void initTestCase() {
        // One set of windows serves all rows, so init has to bring back whatever the previous
        // closing took away. It also comes first because the film is written into its directory.
        wb = std::make_unique<Workbench>();
        film = MakeFilm(wb->Dir(), QStringLiteral("f.avi"), SmallFilmSpec(40));
        QVERIFY(!film.isEmpty());
    }
    void cleanupTestCase() { wb.reset(); }
    void init() {
        // The row before ended by closing the program; its closing state is taken back before the
        // windows are shown and used again.
        motra::SetProgramClosing(false);
        Form1->show();
        wb->messages.clear();
        LoadFilm(*wb, film);
        QVERIFY(wb->messages.isEmpty());
        Form4->show();
        // Both side windows must be open now, otherwise finding them hidden at the end would prove
        // nothing.
        QVERIFY(Form3->isVisible());
    }

    void closingEndsTheProgram_data() {
        QTest::addColumn<Under>("under");
        QTest::addColumn<By>("by");
        QTest::newRow("idle, Datei / Beenden") << Under::Nothing << By::Menu;
        QTest::newRow("idle, title bar") << Under::Nothing << By::WindowSystem;
        QTest::newRow("stretch playback, title bar") << Under::Playback << By::WindowSystem;
        QTest::newRow("stretch playback, Datei / Beenden") << Under::Playback << By::Menu;
        QTest::newRow("wait loop of its own") << Under::OwnWait << By::WindowSystem;
        QTest::newRow("modal message box") << Under::ModalBox << By::WindowSystem;
        QTest::newRow("long pause") << Under::Pause << By::WindowSystem;
    }

    void closingEndsTheProgram() {
        QFETCH(Under, under);
        QFETCH(By, by);
        bool underEnded = under == Under::Nothing;
        // Fires once exec() below is running, so whatever blocks in here sits in a nested call
        // that must unwind before exec() can return.
        QTimer::singleShot(0, Form1, [&] {
            switch (under) {
                case Under::Nothing: break;
                case Under::Playback:
                    Find<TFrameRateEdit>(Form1, "SpinEdit1")->SetValue(1);  // 375 ms a frame
                    QTest::mouseClick(Find<QToolButton>(Form1, "SpeedButton2"), Qt::LeftButton);
                    break;
                case Under::OwnWait: {
                    // The quit is connected before the loop starts, so the notice cannot be
                    // missed.
                    QEventLoop loop;
                    connect(&motra::ProgramClosingNotice(), &motra::ClosingNotice::Closing, &loop,
                            &QEventLoop::quit);
                    loop.exec();
                    break;
                }
                case Under::ModalBox: {
                    QMessageBox box(QMessageBox::Question, QStringLiteral("Frage"), QStringLiteral("Weiter?"),
                                    QMessageBox::Yes | QMessageBox::No);
                    // Nobody presses a button, so the box has to be ended by the closing of the
                    // program.
                    box.exec();
                    break;
                }
                case Under::Pause: motra::Pause(30000); break;
            }
            // Reached only after the case above has returned, which is what underEnded proves.
            underEnded = true;
        });
        // The delay lets the first timer get into its wait, so the close arrives from inside the
        // nested loop.
        QTimer::singleShot(300, Form1, [by] {
            if (by == By::Menu) {
                // Triggering a disabled action does nothing, and the row would then just run into
                // the watchdog.
                QVERIFY(Find<QAction>(Form1, "MenueBeenden1")->isEnabled());
                Find<QAction>(Form1, "MenueBeenden1")->trigger();
            } else {
                Form1->windowHandle()->close();
            }
        });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        // Turns a hang into a failure: the loop returns 99 instead of the expected 0.
        connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        watchdog.start(8000);
        QElapsedTimer clock;
        clock.start();
        const int rc = QCoreApplication::exec();
        watchdog.stop();
        QCOMPARE(rc, 0);
        // The limit includes the 300 ms before the close, leaving about 2.7 seconds for everything
        // to end.
        QVERIFY(clock.elapsed() < 3000);
        QVERIFY(underEnded);
        QVERIFY(!Form1->AbspielLaeuft);
        // The windows are hidden but still exist, which is why they can be asked here and shown
        // again by init.
        QVERIFY(!Form1->isVisible());
        QVERIFY(!Form3->isVisible());
        QVERIFY(!Form4->isVisible());
    }
};

QTEST_MAIN(TestProgramEnd)
#include "tst_programend.moc"
