// How the other windows belong to the main window, and Qt's standard dialogs in German.
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "evaluation/unit8.h"
#include "guitestsupport.h"
#include "platform/qttexts.h"
#include "workbench/forms.h"
#include "workbench/unit1.h"
#include "workbench/unit10.h"
#include "workbench/unit3.h"
#include "workbench/unit4.h"
#include "workbench/unit5.h"
#include "workbench/unit6.h"
#include "workbench/unit7.h"
#include "workbench/unit9.h"

using namespace motra::guitest;

namespace {
QList<QWidget*> OtherWindows() { return {Form3, Form4, Form5, Form6, Form7, Form8, Form9, Form10}; }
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
            QCOMPARE(w->parentWidget(), static_cast<QWidget*>(Form1));
        }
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
