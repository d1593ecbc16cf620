// How the other windows belong to the main window, the program's message boxes as
// the user sees them, and Qt's standard dialogs in German.
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <functional>

#include "core/calibration.h"
#include "core/manual.h"
#include "core/searchrect.h"

#include "app/windows.h"
#include "evaluation/unit8.h"
#include "guitestsupport.h"
#include "platform/qttexts.h"
#include "workbench/unit1.h"
#include "workbench/unit10.h"
#include "workbench/unit3.h"
#include "workbench/unit4.h"
#include "workbench/unit5.h"
#include "workbench/unit6.h"
#include "workbench/unit7.h"
#include "workbench/unit9.h"

using namespace motra::guitest;
namespace core = motra::core;

namespace {
QList<QWidget*> OtherWindows() { return {Form3, Form4, Form5, Form6, Form7, Form8, Form9, Form10}; }

// What a message box showed.
struct Shown {
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool inFront = false;  // stays on top and belongs to all of the program's windows
};

// Answers the real message boxes as a user does, pressing the button `answer`
// names for the box's text (the first button when it names none of the box's),
// and runs the steps in order whenever no box is open and a step's condition holds.
class Answerer : public QObject {
public:
    using Cond = std::function<bool()>;
    using Act = std::function<void()>;
    explicit Answerer(std::function<QMessageBox::StandardButton(const QString&)> answer) : answer_(std::move(answer)) {
        connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
        timer_.start(5);
    }
    void Then(Cond c, Act a) { steps_.push_back({std::move(c), std::move(a)}); }
    bool Finished() const { return next_ >= steps_.size(); }
    QList<Shown> shown;

private:
    void Tick() {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && box->isVisible()) {
            if (box == answered_) return;
            answered_ = box;
            const QWindow* w = box->windowHandle();
            shown.append({box->text(), box->icon(),
                          (box->windowFlags() & Qt::WindowStaysOnTopHint) && w && !w->transientParent()});
            QAbstractButton* b = box->button(answer_(box->text()));
            if (!b) b = box->buttons().value(0);
            // Pressed after this tick: the box's own loop then returns.
            QTimer::singleShot(0, b, &QAbstractButton::click);
            return;
        }
        if (Finished() || !steps_[next_].first()) return;
        // Deferred too: a step may open a box, whose loop must not run inside this tick.
        QTimer::singleShot(0, this, steps_[next_++].second);
    }
    std::function<QMessageBox::StandardButton(const QString&)> answer_;
    std::vector<std::pair<Cond, Act>> steps_;
    size_t next_ = 0;
    QPointer<QMessageBox> answered_;
    QTimer timer_;
};

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace

class TestWindows : public QObject {
    Q_OBJECT
    std::unique_ptr<Workbench> wb;
    QString film;

private slots:
    void initTestCase() {
        wb = std::make_unique<Workbench>();
        film = MakeFilm(wb->Dir(), QStringLiteral("f.avi"), SmallFilmSpec(20));
        QVERIFY(!film.isEmpty());
    }
    void cleanupTestCase() { wb.reset(); }
    void init() {
        // Every test starts with the main window shown normally, a film loaded
        // (so the video window is up) and no other window shown.
        Form1->setWindowState(Qt::WindowNoState);
        Form1->show();
        for (QWidget* w : OtherWindows()) w->hide();
        wb->messages.clear();
        LoadFilm(*wb, film);
        QVERIFY(wb->messages.isEmpty());
        QVERIFY(Form3->isVisible());
    }

    void otherWindowsBelongToTheMainWindow() {
        for (QWidget* w : OtherWindows()) {
            QVERIFY2(w->isWindow(), qPrintable(w->windowTitle()));
            // The manual panel is a dialog of the overlay, which the desktop keeps in front of it.
            QCOMPARE(w->parentWidget(), w == Form6 ? static_cast<QWidget*>(Form7) : static_cast<QWidget*>(Form1));
        }
        QCOMPARE(Form6->windowType(), Qt::Dialog);
        // Their own kinds of window survive the parenting.
        QVERIFY(Form3->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(Form3->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(Form4->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(Form9->windowType(), Qt::Dialog);
    }

    void minimisingTakesTheShownWindowsAlong() {
        Form4->show();
        QVERIFY(!Form5->isVisible());
        Form1->setWindowState(Qt::WindowMinimized);
        for (QWidget* w : OtherWindows()) QVERIFY2(!w->isVisible(), qPrintable(w->windowTitle()));
        Form1->setWindowState(Qt::WindowNoState);
        QVERIFY(Form3->isVisible());
        QVERIFY(Form4->isVisible());
        QVERIFY(!Form5->isVisible());  // only what was shown comes back
        QVERIFY(!Form8->isVisible());
    }

    void restoreBringsTheEvaluationWindowBack() {
        Form8->show();
        Form1->setWindowState(Qt::WindowMinimized);
        QVERIFY(!Form8->isVisible());
        Form1->setWindowState(Qt::WindowNoState);
        QVERIFY(Form8->isVisible());
        QVERIFY(Form3->isVisible());
    }

    void boxesShowTheirIcon_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("icon");
        QTest::newRow("information") << int(motra::MessageKind::Information) << int(QMessageBox::Information);
        QTest::newRow("warning") << int(motra::MessageKind::Warning) << int(QMessageBox::Warning);
        QTest::newRow("confirmation") << int(motra::MessageKind::Confirmation) << int(QMessageBox::Question);
        QTest::newRow("plain") << int(motra::MessageKind::Plain) << int(QMessageBox::NoIcon);
    }
    void boxesShowTheirIcon() {
        QFETCH(int, kind);
        QFETCH(int, icon);
        motra::DialogSink* sink = motra::SetDialogSink(nullptr);
        Answerer user([](const QString&) { return QMessageBox::Yes; });
        const bool yes = motra::AskYesNo(Form1, QStringLiteral("Weiter?"), motra::MessageKind(kind));
        motra::ShowMessage(Form1, QStringLiteral("Gut."), motra::MessageKind(kind));
        motra::SetDialogSink(sink);
        QVERIFY(yes);
        QCOMPARE(user.shown.size(), 2);
        for (const Shown& s : user.shown) {
            QCOMPARE(int(s.icon), icon);
            QVERIFY2(s.inFront, qPrintable(s.text));
        }
    }

    // The program's own questions, each with the icon its kind names, asked as the
    // user meets them.
    void questionsOfTheWorkbenchShowTheirIcon() {
        auto* display = Find<motra::VideoDisplay>(Form3, "Display");
        motra::DialogSink* sink = motra::SetDialogSink(nullptr);
        Answerer user([](const QString& text) {
            return text == Text(core::kFrageNullpunkt) || text == Text(core::kFrageZuerstKalibrieren)
                       ? QMessageBox::No
                       : QMessageBox::Yes;
        });
        // The search rectangle: the question, a band dragged, its confirmation.
        QTest::mouseClick(Find<QPushButton>(Form1, "AutomatischBtn"), Qt::LeftButton);
        user.Then([] { return Form3->RahmenScharf; },
                  [display] {
                      QTest::mousePress(display, Qt::LeftButton, {}, QPoint(20, 20));
                      QTest::mouseMove(display, QPoint(60, 50));
                      QTest::mouseRelease(display, Qt::LeftButton, {}, QPoint(60, 50));
                  });
        QTest::mouseClick(Find<QPushButton>(Form1, "suchbereicheinschraenken"), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor(
            [&] { return user.Finished() && Find<QPushButton>(Form1, "suchbereicheinschraenken")->isEnabled(); }));
        // The calibration: its instruction, two points, a length, the origin question.
        user.Then([] { return Form1->Eichschritt == core::Eichschritt::ErsterPunkt; },
                  [display] {
                      QTest::mouseClick(display, Qt::LeftButton, {}, {10, 10});
                  });
        user.Then([] { return Form1->Eichschritt == core::Eichschritt::ZweiterPunkt; },
                  [display] {
                      QTest::mouseClick(display, Qt::LeftButton, {}, {50, 10});
                  });
        user.Then([] { return Form5->isVisible(); },
                  [] {
                      Find<QLineEdit>(Form5, "Edit1")->setText(QStringLiteral("1"));
                      QTest::mouseClick(Find<QPushButton>(Form5, "BitBtn1"), Qt::LeftButton);
                  });
        QTest::mouseClick(Find<QPushButton>(Form1, "EichenBtn"), Qt::LeftButton);
        QVERIFY(user.Finished());
        // Manual measurement: the first click on the picture asks whether to calibrate first.
        QTest::mouseClick(Find<QPushButton>(Form1, "ManuellBtn"), Qt::LeftButton);
        QTest::mouseClick(Form7, Qt::LeftButton, {}, Form7->Bild().center());
        Form6->close();
        motra::SetDialogSink(sink);

        const QList<std::pair<QString, QMessageBox::Icon>> expected{
            {Text(core::kFrageSuchbereich), QMessageBox::Information},
            {QStringLiteral("Horizontal20-60\n\rVertikal:20-50"), QMessageBox::Information},
            {Text(core::kMsgEichungAnfang), QMessageBox::Information},
            {Text(core::kFrageNullpunkt), QMessageBox::Information},
            {Text(core::kFrageZuerstKalibrieren), QMessageBox::Question},
        };
        QCOMPARE(user.shown.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(user.shown[i].text, expected[i].first);
            QCOMPARE(int(user.shown[i].icon), int(expected[i].second));
            QVERIFY2(user.shown[i].inFront, qPrintable(user.shown[i].text));
        }
    }

    void standardDialogsSpeakGerman() {
        QVERIFY(motra::LoadGermanQtTexts(qApp));
        QMessageBox box(QMessageBox::Question, QStringLiteral("Frage"), QStringLiteral("Weiter?"),
                        QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Ja"));
        QCOMPARE(box.button(QMessageBox::No)->text().remove(QLatin1Char('&')), QStringLiteral("Nein"));

        QFileDialog dialog(nullptr, QStringLiteral("Film laden"), wb->Dir(), QStringLiteral("Videos (*.avi)"));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        auto* lookIn = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
        QVERIFY(lookIn);
        QCOMPARE(lookIn->text(), QStringLiteral("Suchen in:"));
        auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QVERIFY(buttons);
        QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')),
                 QStringLiteral("Abbrechen"));
        QCOMPARE(buttons->button(QDialogButtonBox::Open)->text().remove(QLatin1Char('&')),
                 QStringLiteral("Öffnen"));
    }
};

QTEST_MAIN(TestWindows)
#include "tst_windows.moc"
