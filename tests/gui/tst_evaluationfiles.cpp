// The evaluation window's diagram choice and menus, export, import of a data table
// and closing, driven through its menus and buttons.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

#include "app/windows.h"
#include "core/tableformat.h"
#include "evaluation/unit8.h"
#include "guitestsupport.h"
#include "platform/chart.h"
#include "platform/messages.h"
#include "platform/safefile.h"
#include "platform/shellopen.h"
#include "platform/stringgrid.h"
#include "workbench/unit1.h"
#include "workbench/unit3.h"
#include "workbench/unit4.h"
#include "workbench/unit6.h"
#include "zipentry.h"

using namespace motra::guitest;
namespace fx = motra::fixtures;

namespace {

// A measurement of eight frames at 25 per second with the third frame missing.
QByteArray SampleTable(const char* unit, bool comma = true) {
    // The unit goes into the x and y headers alone, so "m" gives "t/(s)", "x/(m)" and "y/(m)",
    // separated by tabs. The header stays outside the comma replacement below.
    QByteArray t = QByteArray("t/(s)\tx/(") + unit + ")\ty/(" + unit + ")\r\n";
    for (int i = 0; i < 8; ++i) {
        // The missing frame keeps its row as three empty cells. Dropping the row would shift later
        // frames up and break the row numbers the tests check.
        if (i == 2) {
            t += "\t\t\r\n";
            continue;
        }
        // The steps are binary fractions, so the values print exactly and can be compared as text.
        // For i = 3 the row is 0.12, 0.5 + 0.375 = 0.875 and 2 - 0.5625 = 1.4375.
        QByteArray row = QByteArray::number(i * 0.04, 'f', 2) + '\t' + QByteArray::number(0.5 + 0.125 * i) + '\t' +
                         QByteArray::number(2.0 - 0.0625 * i * i) + "\r\n";
        // Replaces the points of the whole row at once, which is right because its cells hold
        // numbers and nothing else.
        if (comma) row.replace('.', ',');
        t += row;
    }
    return t;
}

// Flattens the grid row by row, header row included, so two snapshots can be compared with one
// QCOMPARE. Cell takes the column first, then the row.
QStringList GridTexts(const motra::TStringGrid* g) {
    QStringList out;
    for (int r = 0; r < g->RowCount(); ++r)
        for (int c = 0; c < g->ColCount(); ++c) out << g->Cell(c, r);
    return out;
}

// The marker text keeps a file that cannot be opened apart from one that exists but is empty.
QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

}  // namespace

// Drives the real windows while the sink and the shell observer stand in for the user and the
// desktop: tests set the answers first, trigger a menu item or button, then look at what was
// recorded. Qt Test calls initTestCase once, init before each test, and runs the tests in the
// order declared. That order matters at the end, because the last test loads a film and the one
// before it needs a program without one. The Workbench and its windows are shared by all tests, so
// init puts back the state they change.
class TestEvaluationFiles : public QObject {
    Q_OBJECT
    std::unique_ptr<Workbench> wb;
    // Handed to the dialog layer by address, so it has to live as long as dialogs can appear. One
    // test swaps its openFile function while it is registered.
    motra::DialogSink sink;
    QStringList messages;
    QStringList questions;
    bool answerYes = false;
    // Paths for coming open dialogs, used up from the front, one per dialog. An empty list or an
    // empty string plays a cancelled dialog.
    QStringList openAnswers;
    // Returned for each save dialog and not used up. Empty plays a cancelled dialog.
    QString saveAnswer;
    // What the program passed when it asked for a file name: the filter list, the preselected
    // filter counted from 1, and the default suffix.
    struct SaveCall {
        QString filters;
        int index;
        QString suffix;
    };
    QList<SaveCall> saveCalls;
    QStringList shellOpened;
    // The result reported for opening a file with the desktop. False plays a program that cannot
    // be started.
    bool shellAnswer = true;
    QString dir;
    QString film;
    // Counts on through all tests, so each written file gets a fresh name and no test reads the
    // table of an earlier one.
    int fileNo = 0;

    // The QFile is closed on leaving the function, so the bytes are on file before the caller
    // opens the path. The first call gives t1.txt, and a second with ".csv" gives t2.csv.
    QString Write(const QByteArray& bytes, const QString& ending = QStringLiteral(".txt")) {
        const QString path = dir + QStringLiteral("/t%1").arg(++fileNo) + ending;
        QFile f(path);
        if (f.open(QIODevice::WriteOnly)) f.write(bytes);
        return path;
    }
    // Also makes folders whose names look like files, such as "ordner.txt" in badFilesCostNothing.
    QString Folder(const QString& name) {
        QDir(dir).mkpath(name);
        return dir + QLatin1Char('/') + name;
    }
    // Opens a file through the evaluation window's own menu item.
    void OpenInEvaluation(const QString& path) {
        // The answer has to be queued before the trigger, because the dialog asks the sink while
        // the action runs.
        openAnswers << path;
        // A disabled action ignores trigger(), and the queued path would then wait for some later
        // dialog.
        QVERIFY(Find<QAction>(Form8, "Datentabelleoeffnen1")->isEnabled());
        Find<QAction>(Form8, "Datentabelleoeffnen1")->trigger();
    }
    // Imports through the main window's menu. Unlike the evaluation window's own item, this route
    // is expected to set TabelleAusDatei, which decides which window comes back when the
    // evaluation closes.
    void OpenFromMainWindow(const QString& path) {
        openAnswers << path;
        Find<QAction>(Form1, "Datentabelleoeffnen")->trigger();
    }
    // The format has to be chosen before the click, since the button exports in whichever format
    // is checked: RadioButton1 gives tabbed text, RadioButton2 semicolon-separated text and
    // RadioButton3 a workbook.
    void Export(QRadioButton* format) {
        format->setChecked(true);
        QTest::mouseClick(Find<QToolButton>(Form8, "SpeedButton1"), Qt::LeftButton);
    }

private slots:
    void initTestCase() {
        wb = std::make_unique<Workbench>();
        dir = wb->Dir();
        fx::FixtureSpec spec;
        spec.codec = "mjpeg";
        spec.width = 320;
        spec.height = 240;
        spec.frames = 10;
        // The disc moves 4 pixels to the right per frame at constant height, from x = 60 in frame
        // 0 to x = 96 in frame 9. The film is only written here; closingHandsBackToEachMode loads
        // it.
        spec.centre = [](int f) { return std::pair<int, int>{60 + 4 * f, 120}; };
        spec.radius = 10;
        film = MakeFilm(dir, QStringLiteral("film.avi"), spec);
        QVERIFY(!film.isEmpty());
        sink.message = [this](const QString& t) { messages << t; };
        sink.question = [this](const QString& t) {
            questions << t;
            return answerYes;
        };
        // Film and table dialogs both end here, so one queue serves both.
        sink.openFile = [this](const QString&) { return openAnswers.isEmpty() ? QString() : openAnswers.takeFirst(); };
        sink.saveFileAs = [this](const QString& f, int i, const QString& s) {
            saveCalls.push_back({f, i, s});
            return saveAnswer;
        };
        motra::SetDialogSink(&sink);
        // Catches files that would otherwise be opened on the desktop, and lets shellAnswer decide
        // whether that counts as successful.
        motra::SetShellOpenObserver([this](const QString& t) {
            shellOpened << t;
            return shellAnswer;
        });
        // Workbooks go below the test folder. Nothing in these tests creates this subfolder, so
        // the first export has to make it.
        Form8->Arbeitsmappenordner = dir + QStringLiteral("/Mappen");
    }
    void cleanupTestCase() {
        // The observer captures this object, so it is removed before the windows are taken down.
        motra::SetShellOpenObserver(nullptr);
        wb.reset();
    }
    void init() {
        // Closing comes first because it runs the hand-back to other windows. Whatever it reports
        // or records is wiped by the clearing below.
        if (Form8->isVisible()) Form8->close();
        messages.clear();
        questions.clear();
        answerYes = false;
        openAnswers.clear();
        saveAnswer.clear();
        saveCalls.clear();
        shellOpened.clear();
        shellAnswer = true;
        // Tests and imports change these fields of the shared measurement, so they return to
        // factor 1.0, positions only and no table from the main window's menu.
        Messung1->EvalEichfaktor = 1.0;
        Messung1->Tabellenstufe = motra::core::Tabellenstufe::Positionen;
        Messung1->TabelleAusDatei = false;
        // The evaluation takes its diagram level from the main window when it opens, so each test
        // starts from the same menu entry there.
        Trigger(Find<QAction>(Form1, "MenueKoordinatenva"));
    }

    // ---- diagram choice and menus

    void levelIsTakenOverAtOpening() {
        // Chosen before opening, and different from the entry set by init, so a level that was not
        // taken over would show.
        Find<QAction>(Form1, "MenueKoordinaten")->trigger();
        OpenInEvaluation(Write(SampleTable("m")));
        QVERIFY(Form8->isVisible());
        QVERIFY(Find<QAction>(Form8, "Menue2dimKoordinaten")->isChecked());
        // The parent menu's own entry carries a tick too, so the chosen group is visible without
        // opening the submenu.
        QVERIFY(Find<QMenu>(Form8, "Menue2dim")->menuAction()->isChecked());
        QVERIFY(!Find<QMenu>(Form8, "Menue1dim")->menuAction()->isChecked());
        for (QAction* a : {Find<QAction>(Form8, "Menue1dim_st"), Find<QAction>(Form8, "Menue1dim_stvt"),
                           Find<QAction>(Form8, "MenueKoordinatenv"), Find<QAction>(Form8, "MenueKoordinatenva")})
            QVERIFY(!a->isChecked());
        // isHidden looks at the button's own state, whereas isVisible would also depend on its
        // parents being shown.
        QVERIFY(!Find<QRadioButton>(Form8, "XY")->isHidden() && !Find<QRadioButton>(Form8, "xt")->isHidden() &&
                !Find<QRadioButton>(Form8, "yt")->isHidden());
        // Velocity and acceleration diagrams are not offered at the coordinates level, and the
        // separators Bevel2 and Bevel3 vanish with them. Bevel1 stays.
        for (QWidget* w : std::initializer_list<QWidget*>{
                 Find<QRadioButton>(Form8, "st"), Find<QRadioButton>(Form8, "vt"), Find<QRadioButton>(Form8, "vxt"),
                 Find<QRadioButton>(Form8, "vyt"), Find<QRadioButton>(Form8, "at"), Find<QRadioButton>(Form8, "axt"),
                 Find<QRadioButton>(Form8, "ayt"), Find<QFrame>(Form8, "Bevel2"), Find<QFrame>(Form8, "Bevel3")})
            QVERIFY(w->isHidden());
        QVERIFY(!Find<QFrame>(Form8, "Bevel1")->isHidden());
    }

    void levelChosenInTheEvaluationReachesTheMainWindow() {
        auto* menue1dim_st = Find<QAction>(Form8, "Menue1dim_st");
        // Raised from the positions set by init, and before the file is opened, so that the a-t
        // button is expected to be enabled afterwards.
        Messung1->Tabellenstufe = motra::core::Tabellenstufe::Beschleunigungen;
        OpenInEvaluation(Write(SampleTable("m")));
        QVERIFY(Find<QRadioButton>(Form8, "at")->isEnabled());
        // Clicked on its caption: a radio button takes clicks on its mark and text only.
        QTest::mouseClick(Find<QRadioButton>(Form8, "at"), Qt::LeftButton, {},
                          QPoint(6, Find<QRadioButton>(Form8, "at")->height() / 2));
        QVERIFY(Find<QRadioButton>(Form8, "at")->isChecked());
        menue1dim_st->trigger();
        // The a-t diagram stays selected though hidden; only x-y and s-t are offered.
        QVERIFY(Find<QRadioButton>(Form8, "at")->isChecked());
        QVERIFY(Find<QRadioButton>(Form8, "at")->isHidden());
        QVERIFY(!Find<QRadioButton>(Form8, "XY")->isHidden() && !Find<QRadioButton>(Form8, "st")->isHidden());
        QVERIFY(Find<QRadioButton>(Form8, "xt")->isHidden() && Find<QRadioButton>(Form8, "vt")->isHidden());
        QVERIFY(menue1dim_st->isChecked() && !Find<QAction>(Form8, "MenueKoordinatenva")->isChecked());
        QVERIFY(Find<QMenu>(Form8, "Menue1dim")->menuAction()->isChecked());
        QVERIFY(!Find<QMenu>(Form8, "Menue2dim")->menuAction()->isChecked());
        // The choice travels to the main window at once, moving the tick of the entry as well as
        // that of its parent menu.
        QVERIFY(Find<QAction>(Form1, "Menue1dim_st")->isChecked() &&
                !Find<QAction>(Form1, "MenueKoordinatenva")->isChecked());
        QVERIFY(Find<QMenu>(Form1, "Menue1dim")->menuAction()->isChecked());
        // The level already ticked changes nothing in either window.
        menue1dim_st->trigger();
        // Triggering a checkable action that is already ticked could untick it, so both windows
        // are checked again.
        QVERIFY(menue1dim_st->isChecked() && Find<QAction>(Form1, "Menue1dim_st")->isChecked());
        Find<QAction>(Form8, "Menue1dim_stvt")->trigger();
        // One level up in the one-dimensional menu adds v-t and its separator, but not the
        // component diagram vx-t, which belongs to the two-dimensional levels.
        QVERIFY(!Find<QRadioButton>(Form8, "vt")->isHidden() && Find<QRadioButton>(Form8, "vxt")->isHidden() &&
                !Find<QFrame>(Form8, "Bevel2")->isHidden());
        QVERIFY(Find<QAction>(Form1, "Menue1dim_stvt")->isChecked());
        // A level chosen in the main window reaches the evaluation only at its next opening.
        Find<QAction>(Form1, "MenueKoordinatenv")->trigger();
        // The other direction is not immediate: the open evaluation keeps its tick and its set of
        // buttons.
        QVERIFY(Find<QAction>(Form8, "Menue1dim_stvt")->isChecked());
        QVERIFY(Find<QRadioButton>(Form8, "vxt")->isHidden());
    }

    void shortcutsOfTheMenus() {
        QCOMPARE(Find<QAction>(Form8, "Speichern1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
        QCOMPARE(Find<QAction>(Form8, "Beenden1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
        QCOMPARE(Find<QAction>(Form8, "MotraHilfe1")->shortcut(), QKeySequence(Qt::Key_F1));
        OpenInEvaluation(Write(SampleTable("m")));
        Find<QAction>(Form8, "MotraHilfe1")->trigger();
        QCOMPARE(shellOpened.size(), 1);
        // Help goes through the same shell call as the workbooks, so the observer catches it. Just
        // the end of the path is compared, as the folder depends on the installation.
        QVERIFY(shellOpened[0].endsWith(QStringLiteral("index.html")));
        Find<QAction>(Form8, "Beenden1")->trigger();
        QVERIFY(!Form8->isVisible());
    }

    void gridKeysFilterAndRedraw() {
        auto* xt = Find<QRadioButton>(Form8, "xt");
        OpenInEvaluation(Write(SampleTable("m")));
        QTest::mouseClick(xt, Qt::LeftButton, {}, QPoint(6, xt->height() / 2));
        QVERIFY(xt->isChecked());
        // The x-t diagram plots x of the first row, 0.5 in the sample. This is the value the edit
        // below has to replace.
        QCOMPARE(Form8->Series1->YValue(0), 0.5);
        motra::TStringGrid* g = Find<motra::TStringGrid>(Form8, "Tabelle1");
        Form8->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form8));
        // setCurrentCell takes the row first, while Cell takes the column first, so this is the
        // cell read as Cell(2, 1) further down.
        g->setCurrentCell(1, 2);  // x of the first row
        g->setFocus();
        QTRY_VERIFY(g->hasFocus());
        // "," becomes ".", a letter is dropped; every released key redraws.
        for (const char c : std::string("7,2x5")) {
            // The first key can open a cell editor that takes the focus, so the receiver is looked
            // up again for each key. Sending them all to the grid would miss the editor's key
            // handling.
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : g;
            QTest::keyClick(target, c);
        }
        QCOMPARE(g->Cell(2, 1), QStringLiteral("7.25"));
        // The diagram follows without leaving the cell or pressing Enter.
        QCOMPARE(Form8->Series1->YValue(0), 7.25);
        // The derived tables are not computed anew from an edited cell.
        QCOMPARE(Find<motra::TStringGrid>(Form8, "Tabelle1")->Cell(4, 1), QStringLiteral("0"));
    }

    void ctrlQClosesTheWindow() {
        OpenInEvaluation(Write(SampleTable("m")));
        // Shortcuts are matched for the active window, so the key is sent after activation. This
        // covers the key path, where shortcutsOfTheMenus triggers the action directly.
        Form8->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form8));
        QTest::keyClick(Form8, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!Form8->isVisible());
    }

    // ---- export

    void textExportBytesClipboardAndFile() {
        OpenInEvaluation(Write(SampleTable("m")));
        // Both answers are needed for a file: yes to the question, then a name from the save
        // dialog.
        answerYes = true;
        saveAnswer = dir + QStringLiteral("/export.txt");
        Export(Find<QRadioButton>(Form8, "RadioButton1"));
        // The table came in metres: it goes out in metres though the factor is 1.0.
        const QByteArray want =
            "t/(s)\tx/(m)\ty/(m)\r\n0\t0,5\t2\r\n0,04\t0,625\t1,9375\r\n\t\t\r\n0,12\t0,875\t1,4375\r\n"
            "0,16\t1\t1\r\n0,2\t1,125\t0,4375\r\n0,24\t1,25\t-0,25\r\n0,28\t1,375\t-1,0625\r\n";
        // Numbers are written anew and not copied from the input: "0,00" comes out as "0" and
        // "0,20" as "0,2". The missing frame is still a row of empty cells.
        QCOMPARE(FileBytes(saveAnswer), want);
        // The clipboard holds the same text as the file, down to the line ends.
        QCOMPARE(QGuiApplication::clipboard()->text().toUtf8(), want);
        QCOMPARE(questions,
                 QStringList{QStringLiteral(
                     "Soll die Tabelle außer in der Zwischenablage noch in einer Datei gespeichert werden?")});
        QCOMPARE(saveCalls.size(), 1);
        QCOMPARE(saveCalls[0].filters, QStringLiteral("Excel(*.txt);;Daten(*.csv)"));
        // Filter 1 is the tabbed text, matching the checked format and the suffix "txt". The csv
        // export asks for filter 2.
        QCOMPARE(saveCalls[0].index, 1);
        QCOMPARE(saveCalls[0].suffix, QStringLiteral("txt"));
        QVERIFY(messages.isEmpty());
        QVERIFY(Form8->isVisible());
    }

    void csvExportInPixelsAndNoFileOnNo() {
        OpenInEvaluation(Write(SampleTable("Pixel")));
        answerYes = false;
        Export(Find<QRadioButton>(Form8, "RadioButton2"));
        // The csv form uses semicolons and decimal points, although the file read in had commas.
        const QByteArray want =
            "t/(s);x/(Pixel);y/(Pixel)\r\n0;0.5;2\r\n0.04;0.625;1.9375\r\n;;\r\n0.12;0.875;1.4375\r\n"
            "0.16;1;1\r\n0.2;1.125;0.4375\r\n0.24;1.25;-0.25\r\n0.28;1.375;-1.0625\r\n";
        // The clipboard is filled whatever the answer to the question is; a no merely skips the
        // save dialog.
        QCOMPARE(QGuiApplication::clipboard()->text().toUtf8(), want);
        QVERIFY(saveCalls.isEmpty());
        // Yes, then a cancelled dialog: the clipboard keeps the text, no message.
        answerYes = true;
        // Emptied so that the text found afterwards can come from the second export alone. That
        // one goes through the menu item, which uses the format still checked from before.
        QGuiApplication::clipboard()->clear();
        Find<QAction>(Form8, "Speichern1")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text().toUtf8(), want);
        QCOMPARE(saveCalls.size(), 1);
        QCOMPARE(saveCalls[0].index, 2);
        QCOMPARE(saveCalls[0].suffix, QStringLiteral("csv"));
        QVERIFY(messages.isEmpty());
    }

    void failedSaveIsReportedAndTheOldFileStays() {
        OpenInEvaluation(Write(SampleTable("m")));
        answerYes = true;
        // The folders "kein/ordner" do not exist, so no file can be created at this path.
        saveAnswer = dir + QStringLiteral("/kein/ordner/export.txt");
        Export(Find<QRadioButton>(Form8, "RadioButton1"));
        QCOMPARE(messages, QStringList{QStringLiteral("Fehler beim Dateispeichern")});
        // A failed save does not cost the user the text in the clipboard.
        QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("t/(s)\tx/(m)")));
    }

    void workbookFollowsTheTableLevel() {
        // Positions and velocities, but no accelerations. The columns checked below depend on
        // this.
        Messung1->Tabellenstufe = motra::core::Tabellenstufe::Geschwindigkeiten;
        OpenInEvaluation(Write(SampleTable("m")));
        Export(Find<QRadioButton>(Form8, "RadioButton3"));
        QVERIFY(messages.isEmpty());
        // The label must be hidden again once the export is over. The failure cases in the next
        // test check the same.
        QVERIFY(Find<QLabel>(Form8, "Label3")->isHidden());
        QCOMPARE(shellOpened.size(), 1);
        const QString book = shellOpened[0];
        QVERIFY(book.startsWith(Form8->Arbeitsmappenordner + QStringLiteral("/Auswertung-")));
        // An xlsx workbook is a zip archive, and its first sheet is read from there as XML text.
        const std::string sheet = ReadZipEntry(book.toStdString(), "xl/worksheets/sheet1.xml");
        QVERIFY(!sheet.empty());
        // Row 2 holds the first row of the position table as numbers (t 0, x 0.5,
        // y 2), and the velocity block starts in column F; nothing from column L on.
        QVERIFY(sheet.find("<c r=\"B2\"><v>0.5</v></c>") != std::string::npos);
        QVERIFY(sheet.find("<c r=\"C2\"><v>2</v></c>") != std::string::npos);
        QVERIFY(sheet.find("<c r=\"F1\"") != std::string::npos);
        // The search text has no row number, so it finds a cell of column L in whatever row. The
        // same trick for E shows that the gap between the two blocks is empty.
        QVERIFY(sheet.find("<c r=\"L") == std::string::npos);
        QVERIFY(sheet.find("<c r=\"E") == std::string::npos);
        // A second export is a new workbook beside the first.
        Export(Find<QRadioButton>(Form8, "RadioButton3"));
        QCOMPARE(shellOpened.size(), 2);
        // The name has to differ even when two exports follow each other directly, or the first
        // workbook would be overwritten.
        QVERIFY(shellOpened[1] != book);
        QVERIFY(QFile::exists(book));
    }

    void workbookThatCannotBeShownSaysWhereItIs() {
        OpenInEvaluation(Write(SampleTable("m")));
        shellAnswer = false;
        Export(Find<QRadioButton>(Form8, "RadioButton3"));
        QCOMPARE(shellOpened.size(), 1);
        const QFileInfo book(shellOpened[0]);
        // The workbook was written and is kept; just showing it failed. The message can therefore
        // name its folder and file.
        QVERIFY(book.exists());
        QCOMPARE(
            messages,
            QStringList{QString::fromStdString(motra::core::WorkbookNotOpenedMessage(
                QDir::toNativeSeparators(Form8->Arbeitsmappenordner).toStdString(), book.fileName().toStdString()))});
        QVERIFY(messages[0].startsWith(QStringLiteral("Excel konnte nicht gestartet werden !")));
        QVERIFY(messages[0].contains(book.fileName()));
        QVERIFY(Find<QLabel>(Form8, "Label3")->isHidden());
        // No folder to write into: which folder, and nothing is opened.
        messages.clear();
        shellOpened.clear();
        const QString kept = Form8->Arbeitsmappenordner;
        // A plain file stands where the folder should be, so the folder can be neither created nor
        // written into.
        Form8->Arbeitsmappenordner = Write("a file, not a folder");
        Export(Find<QRadioButton>(Form8, "RadioButton3"));
        const QString blocked = Form8->Arbeitsmappenordner;
        // Put back before the comparisons, because a failing QCOMPARE leaves the test at once and
        // later tests would inherit the blocked path.
        Form8->Arbeitsmappenordner = kept;
        QCOMPARE(messages, QStringList{QString::fromStdString(
                               motra::core::WorkbookFolderMessage(QDir::toNativeSeparators(blocked).toStdString()))});
        QVERIFY(messages[0].contains(blocked));
        QVERIFY(shellOpened.isEmpty());
        QVERIFY(Find<QLabel>(Form8, "Label3")->isHidden());
    }

    // A disk that is full when the export writes: the step that fails is the one a
    // full disk fails (the buffer going to the disk). The old file keeps every byte,
    // nothing new is left, and the user is told.
    void fullDiskKeepsTheOldFileAndSaysSo() {
        OpenInEvaluation(Write(SampleTable("m")));
        const QString folder = Folder(QStringLiteral("voll"));
        const QString old = folder + QStringLiteral("/alt.txt");
        {
            // The inner block closes the file before the exports start, so its bytes are written
            // and it is no longer open when the program tries to replace it.
            QFile f(old);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("die alte Tabelle\r\n");
        }
        answerYes = true;
        // Lets the save run normally up to the flush and fail there, a point at which data may
        // already have been written somewhere.
        motra::SetSaveFault([](motra::SaveStep s) { return s == motra::SaveStep::Flush; });
        // Once over an existing file and once to a new name: the first must keep its content, the
        // second must not appear.
        for (const QString& name : {old, folder + QStringLiteral("/neu.txt")}) {
            messages.clear();
            saveAnswer = name;
            Export(Find<QRadioButton>(Form8, "RadioButton1"));
            QCOMPARE(messages, QStringList{QStringLiteral("Fehler beim Dateispeichern")});
        }
        // The workbook too (its library writes the file at once): nothing kept, nothing opened.
        motra::SetSaveFault([](motra::SaveStep s) { return s == motra::SaveStep::Write; });
        const QString books = Form8->Arbeitsmappenordner;
        Form8->Arbeitsmappenordner = folder;
        messages.clear();
        Export(Find<QRadioButton>(Form8, "RadioButton3"));
        // Folder and fault are reset before the checks, so that a failing check cannot leave them
        // set for the following tests.
        Form8->Arbeitsmappenordner = books;
        motra::SetSaveFault(nullptr);
        QCOMPARE(messages, QStringList{QString::fromStdString(motra::core::WorkbookNotWrittenMessage(
                               QDir::toNativeSeparators(folder).toStdString()))});
        QVERIFY(shellOpened.isEmpty());
        QCOMPARE(FileBytes(old), QByteArray("die alte Tabelle\r\n"));
        // Hidden entries are listed too, so a temporary file left beside the target would be
        // noticed, as would "neu.txt" or a partial workbook.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("alt.txt")});
        QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("t/(s)\tx/(m)")));
    }

    // ---- import

    void importFillsTheMeasurementTable() {
        // Two grids whose names differ in one capital letter: the main window's measurement table
        // starts with t in column 0, while the evaluation's table has its columns shifted by one,
        // with x in column 2 and y in column 3.
        auto* tabelle1 = Find<motra::TStringGrid>(Form1, "tabelle1");
        auto* Tabelle1 = Find<motra::TStringGrid>(Form8, "Tabelle1");
        OpenFromMainWindow(Write(SampleTable("Pixel")));
        QCOMPARE(Messung1->TabelleAusDatei, true);
        QCOMPARE(Messung1->Auswertungsquelle, motra::Auswertungsquelle::Datentabelle);
        QVERIFY(Form8->isVisible());
        // Eight frames and the header. The missing frame counts as a row.
        QCOMPARE(tabelle1->RowCount(), 9);
        QCOMPARE(tabelle1->Cell(1, 0), QStringLiteral("x/(Pixel)"));
        QCOMPARE(tabelle1->Cell(1, 2), QStringLiteral("0.625"));
        // Row 3 is the missing frame, and row 4 goes on at 0.12, so the gap is kept in place and
        // not closed up.
        QCOMPARE(tabelle1->Cell(0, 3), QString());
        QCOMPARE(tabelle1->Cell(0, 4), QStringLiteral("0.12"));
        QCOMPARE(Tabelle1->Cell(3, 0), QStringLiteral("y /Pixel"));
        // A table with a decimal point reads the same.
        const QStringList withComma = GridTexts(Tabelle1);
        // The same numbers with decimal points. The grids hold points in either case, so the texts
        // must match cell for cell.
        OpenInEvaluation(Write(SampleTable("Pixel", false)));
        QCOMPARE(GridTexts(Tabelle1), withComma);
    }

    void badFilesCostNothing() {
        auto* tabelle1 = Find<motra::TStringGrid>(Form1, "tabelle1");
        OpenInEvaluation(Write(SampleTable("m")));
        // A good table is loaded first, so a rejected file has something to damage. The snapshots
        // cover the main window's table and the evaluation's.
        const QStringList table = GridTexts(tabelle1);
        const QStringList derived = GridTexts(Find<motra::TStringGrid>(Form8, "Tabelle1"));
        // The ending is checked before the content and must be ".txt" in small letters, so ".tXt"
        // and the bare folder are refused by name, while a folder called "ordner.txt" passes that
        // check and fails on loading. In the table with 7, 8, 9 an empty line without tabs follows
        // the second row, and the result counts as too few rows, although three unbroken rows do
        // open in closingHandsBackToEachMode. The last file is one byte over the size limit.
        const struct {
            QString path;
            QString message;
        } cases[] = {
            {Write(SampleTable("m"), QStringLiteral(".csv")), QStringLiteral("Dies ist keine .txt - Datei.")},
            {Write(SampleTable("m"), QStringLiteral(".tXt")), QStringLiteral("Dies ist keine .txt - Datei.")},
            {dir + QStringLiteral("/vanished.txt"), QStringLiteral("Fehler beim Laden der Datei")},
            {dir, QStringLiteral("Dies ist keine .txt - Datei.")},
            {Folder(QStringLiteral("ordner.txt")), QStringLiteral("Fehler beim Laden der Datei")},
            {Write("t/(s)\tx/(m)\ty/(m)\r\n"), QStringLiteral("Es sind noch nicht genug Messwerte erfasst worden.")},
            {Write("t/(s)\tx/(m)\ty/(m)\r\n1\t2\t3\r\n4\t5\t6\r\n\r\n7\t8\t9\r\n"),
             QStringLiteral("Es sind noch nicht genug Messwerte erfasst worden.")},
            {Write(QByteArray(motra::core::kMaxDataTableBytes + 1, '7')),
             QString::fromStdString(motra::core::DataTableTooLargeMessage())},
        };
        for (const auto& c : cases) {
            messages.clear();
            OpenInEvaluation(c.path);
            // Comparing the whole list also shows that each bad file gives one message and not
            // several.
            QCOMPARE(messages, QStringList{c.message});
            QCOMPARE(GridTexts(tabelle1), table);
            QCOMPARE(GridTexts(Find<motra::TStringGrid>(Form8, "Tabelle1")), derived);
            QVERIFY(Form8->isVisible());
        }
        // Cancelling the dialog says nothing and changes nothing.
        messages.clear();
        // The empty string is queued like a path and reaches the program as a cancelled dialog.
        OpenInEvaluation(QString());
        QVERIFY(messages.isEmpty());
        QCOMPARE(GridTexts(tabelle1), table);
    }

    void hostileTablesGiveATable() {
        Messung1->Tabellenstufe = motra::core::Tabellenstufe::Geschwindigkeiten;
        // "1e999" is beyond the range of a double and would read as infinity; "nan" and "-inf" are
        // texts that number parsers may accept.
        QByteArray bytes = "h\th\th\n1e999\tnan\t-inf\n";
        for (int i = 0; i < 300; ++i) {
            // 37 is odd, so i * 37 modulo 256 runs through every byte value in the first 256
            // steps, zero and tab included.
            const char b = char((i * 37) % 256);
            bytes += (b == '\n' || b == '\r') ? 'x' : b;  // binary bytes within one line
        }
        // The last row has five cells under a header of three, so surplus columns are tried as
        // well.
        bytes += "\n1\t2\t3\n4\t5\t6\t7\t8\n";
        OpenInEvaluation(Write(bytes));
        QVERIFY(Form8->isVisible());
        // What the evaluation computes from such texts is always a finite number.
        QStringList computed = GridTexts(Find<motra::TStringGrid>(Form8, "tabelle1v"));
        // Column 4 is computed from the positions. The columns before it are left out because they
        // may show the file's own texts, and row 0 is the header.
        for (int r = 1; r < Find<motra::TStringGrid>(Form8, "Tabelle1")->RowCount(); ++r)
            computed << Find<motra::TStringGrid>(Form8, "Tabelle1")->Cell(4, r);
        // Without enough cells the loop below would pass without having checked anything.
        QVERIFY(computed.size() > 5);
        for (const QString& cell : computed) {
            QVERIFY2(!cell.contains(QStringLiteral("inf")) && !cell.contains(QStringLiteral("nan")), qPrintable(cell));
        }
    }

    void roundTripGivesTheSameDerivedTables() {
        // Accelerations are included, so the comparison reaches both derived tables and not just
        // the positions.
        Messung1->Tabellenstufe = motra::core::Tabellenstufe::Beschleunigungen;
        OpenInEvaluation(Write(SampleTable("m")));
        const QStringList pos = GridTexts(Find<motra::TStringGrid>(Form8, "Tabelle1"));
        const QStringList vel = GridTexts(Find<motra::TStringGrid>(Form8, "tabelle1v"));
        const QStringList acc = GridTexts(Find<motra::TStringGrid>(Form8, "tabelle1a"));
        // Makes sure the snapshot holds real data, since three empty tables would also match each
        // other.
        QVERIFY(pos.contains(QStringLiteral("0.625")));
        answerYes = true;
        saveAnswer = dir + QStringLiteral("/rundreise.txt");
        Export(Find<QRadioButton>(Form8, "RadioButton1"));
        QVERIFY(messages.isEmpty());
        // Closing empties the evaluation's tables, so what is compared afterwards must come from
        // the exported file.
        Form8->close();
        OpenFromMainWindow(saveAnswer);
        QCOMPARE(GridTexts(Find<motra::TStringGrid>(Form8, "Tabelle1")), pos);
        QCOMPARE(GridTexts(Find<motra::TStringGrid>(Form8, "tabelle1v")), vel);
        QCOMPARE(GridTexts(Find<motra::TStringGrid>(Form8, "tabelle1a")), acc);
    }

    // The program's own export of a long film opens again, row for row.
    void longExportOpensAgain() {
        auto* Tabelle1 = Find<motra::TStringGrid>(Form8, "Tabelle1");
        QByteArray bytes = "t/(s)\tx/(Pixel)\ty/(Pixel)\r\n";
        constexpr int kRows = 30000;
        // x repeats after 300 rows and y after 200, so neighbouring rows differ and a lost or
        // doubled row would shift the texts.
        for (int i = 0; i < kRows; ++i)
            bytes += QByteArray::number(i * 0.04, 'f', 2).replace('.', ',') + '\t' + QByteArray::number(20 + i % 300) +
                     '\t' + QByteArray::number(240 - i % 200) + "\r\n";
        OpenInEvaluation(Write(bytes));
        QVERIFY(messages.isEmpty());
        // The extra row is the header. Both grids must take the full length without cutting it.
        QCOMPARE(Find<motra::TStringGrid>(Form1, "tabelle1")->RowCount(), kRows + 1);
        QCOMPARE(Tabelle1->RowCount(), kRows + 1);
        answerYes = true;
        saveAnswer = dir + QStringLiteral("/lang.txt");
        Export(Find<QRadioButton>(Form8, "RadioButton1"));
        QVERIFY(messages.isEmpty());
        const QStringList first = GridTexts(Tabelle1);
        OpenFromMainWindow(saveAnswer);
        QVERIFY(messages.isEmpty());
        QCOMPARE(GridTexts(Tabelle1), first);
        // The last row has i = 29999, and 29999 % 300 = 299, so x is 20 + 299 = 319.
        QCOMPARE(Find<motra::TStringGrid>(Form1, "tabelle1")->Cell(1, kRows), QStringLiteral("319"));
    }

    // The open dialog belongs to the main window, whose closing brings it to the
    // front (done here in the dialog's place). By either button, the window the dialog
    // was opened from is in front again afterwards.
    void theDialogHandsBackToTheWindowItCameFrom() {
        OpenInEvaluation(Write(SampleTable("m")));
        // Brings the main window to the front while the dialog is being answered. The wait lets
        // that activation really happen; its result is not checked here.
        sink.openFile = [this](const QString&) {
            Form1->activateWindow();
            [[maybe_unused]] const bool mainInFront =
                QTest::qWaitFor([] { return QApplication::activeWindow() == Form1; });
            return openAnswers.isEmpty() ? QString() : openAnswers.takeFirst();
        };
        // One answer for each way out of the import: cancelled, wrong ending, too few rows, and a
        // table that opens.
        const QString answers[] = {QString(), Write(SampleTable("m"), QStringLiteral(".csv")),
                                   Write("t/(s)\tx/(m)\ty/(m)\r\n"), Write(SampleTable("m"))};
        for (const QString& answer : answers) {
            Form8->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(Form8));
            OpenInEvaluation(answer);
            // Activation arrives through the event loop, so the check is repeated until it holds
            // or times out.
            QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(Form8));
            QVERIFY(Form8->isVisible());
        }
        // From the main window's menu, cancelled: the main window stays in front.
        Form1->activateWindow();
        QVERIFY(QTest::qWaitFor([] { return QApplication::activeWindow() == Form1; }));
        OpenFromMainWindow(QString());
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(Form1));
        // init clears the answers but does not touch this function, so the plain version has to be
        // put back here for the tests that follow.
        sink.openFile = [this](const QString&) { return openAnswers.isEmpty() ? QString() : openAnswers.takeFirst(); };
    }

    // ---- closing (the film cases last: once a film is loaded it stays)

    void closingBeforeAnyFilmShowsNothing() {
        // The button for loading a film is still shown, which confirms that no film has been
        // loaded so far.
        QVERIFY(!Find<QPushButton>(Form1, "Film_Laden")->isHidden());
        OpenFromMainWindow(Write(SampleTable("m")));
        QVERIFY(Form8->isVisible());
        // Leaves the diagram view before closing, so the checks at the end can show that closing
        // brings it back.
        Find<QAction>(Form8, "Phasenraum1")->trigger();
        QTest::mouseClick(Find<QToolButton>(Form8, "SpeedButton2"), Qt::LeftButton);  // "Exit"
        QVERIFY(!Form8->isVisible());
        // Closing empties the position, velocity and acceleration tables including their headers,
        // as GridTexts also returns row 0.
        for (const auto* g : {Find<motra::TStringGrid>(Form8, "Tabelle1"), Find<motra::TStringGrid>(Form8, "tabelle1v"),
                              Find<motra::TStringGrid>(Form8, "tabelle1a")})
            for (const QString& cell : GridTexts(g)) QVERIFY(cell.isEmpty());
        // Without a film there is no window to return to, so the video, result and manual windows
        // all stay hidden.
        QVERIFY(!Form3->isVisible() && !Form4->isVisible() && !Form6->isVisible());
        QCOMPARE(Messung1->Auswertungsquelle, motra::Auswertungsquelle::Datentabelle);
        // Back in the diagram view.
        QVERIFY(!Find<QAction>(Form8, "Phasenraum1")->isChecked() && Find<QAction>(Form8, "Normalraum1")->isChecked());
        QVERIFY(Find<QMenu>(Form8, "Menue1dim")->isEnabled() && Find<QMenu>(Form8, "Menue2dim")->isEnabled());
        QVERIFY(!Find<QGroupBox>(Form8, "GroupBox1")->isHidden() && !Find<QFrame>(Form8, "Panel2")->isHidden() &&
                Find<QGroupBox>(Form8, "GroupBox2")->isHidden());
    }

    void closingHandsBackToEachMode() {
        // The film goes through the same queue of answers as the tables.
        openAnswers << film;
        Find<QAction>(Form1, "MenueFilmladen1")->trigger();
        QVERIFY(Find<QPushButton>(Form1, "Film_Laden")->isHidden());
        QVERIFY(Find<QFrame>(Form1, "Panel7")->isHidden());

        // A table opened from the main window's menu with a film loaded: the video window.
        OpenFromMainWindow(Write(SampleTable("m")));
        // Opening the evaluation hides the video window; closing has to bring it back.
        QVERIFY(Form8->isVisible() && !Form3->isVisible());
        Find<QAction>(Form8, "Beenden1")->trigger();
        QVERIFY(Form3->isVisible());
        QVERIFY(!Form4->isVisible() && !Form6->isVisible());

        // Manual analysis (no colour panel, no table from the main menu): the manual panel.
        Messung1->TabelleAusDatei = false;
        Form3->hide();
        // A placeholder that shows whether closing rewrites the label with the player's current
        // position.
        Find<QLabel>(Form6, "Label3")->setText(QStringLiteral("?"));
        OpenInEvaluation(Write(SampleTable("m")));
        Form8->close();
        QVERIFY(Form6->isVisible());
        QVERIFY(!Form3->isVisible());
        QCOMPARE(Find<QLabel>(Form6, "Label3")->text(), QString::number(Form1->MediaPlayer1->Position()));
        Form6->hide();

        // Automatic analysis with the result window shown: video and result windows.
        QTest::mouseClick(Find<QPushButton>(Form1, "AutomatischBtn"), Qt::LeftButton);
        // Marks the result window as shown. Opening the evaluation hides it, so this flag is what
        // tells closing to show it again.
        Form4->Angezeigt = true;
        OpenInEvaluation(Write(SampleTable("m")));
        QVERIFY(!Form3->isVisible() && !Form4->isVisible());
        // Set to the other value so that the check after closing proves a reset and not a value
        // that was there before.
        Messung1->Auswertungsquelle = motra::Auswertungsquelle::Auswertungsknopf;
        Form8->close();
        QVERIFY(Form3->isVisible() && Form4->isVisible());
        QVERIFY(!Form6->isVisible());
        QCOMPARE(Messung1->Auswertungsquelle, motra::Auswertungsquelle::Datentabelle);
        // Opening again shows only the new table's rows.
        QByteArray shorter = "t/(s)\tx/(m)\ty/(m)\r\n0\t1\t1\r\n0,04\t2\t2\r\n0,08\t3\t3\r\n";
        OpenInEvaluation(Write(shorter));
        QCOMPARE(Find<motra::TStringGrid>(Form8, "Tabelle1")->Cell(2, 4), QString());
        Form8->close();
    }
};

// Creates the QApplication the windows need and runs the private slots of the class. The moc file
// is included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestEvaluationFiles)
#include "tst_evaluationfiles.moc"
