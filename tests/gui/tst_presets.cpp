// Start-up with presets: words on the command line and the presets file in the
// current directory.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include "app/windows.h"
#include "core/presets.h"
#include "guitestsupport.h"
#include "platform/commandline.h"
#include "workbench/unit1.h"

using namespace motra::guitest;

namespace {

// What the presets can set, read from the main window as one line of text:
// the layout, the ticked result item, the background, the search-area circles,
// the ticked diagram item and its submenu, and the table level.
QString State() {
    // The order of these pushes fixes the word order in every expected string. A tick adds its
    // word and a missing tick adds nothing, so two ticks in one exclusive group would show up as
    // an extra word.
    QStringList s;
    if (Find<QAction>(Form1, "MenueStarteinstellungen")->isChecked()) s << QStringLiteral("start");
    if (Find<QAction>(Form1, "MenueProfieinstellungen")->isChecked()) s << QStringLiteral("profi");
    const std::pair<QAction*, const char*> result[] = {{Find<QAction>(Form1, "MenueAnzeigegefundenePixel"), "pixel"},
                                                       {Find<QAction>(Form1, "MenueAnzeigeMittelpunktKreuz"), "kreuz"},
                                                       {Find<QAction>(Form1, "MenueAnzeigeMittelpunktPunkt"), "punkt"}};
    for (const auto& [a, name] : result)
        if (a->isChecked()) s << QString::fromLatin1(name);
    if (Find<QAction>(Form1, "MenueHintergrund")->isChecked()) s << QStringLiteral("hintergrund");
    if (Find<QAction>(Form1, "MenueAnzeigeSuchgebieteAbweichung")->isChecked()) s << QStringLiteral("abw");
    if (Find<QAction>(Form1, "MenueAnzeigeSuchgebieteObjektg")->isChecked()) s << QStringLiteral("obj");
    if (Find<QMenu>(Form1, "MenueSuchgebiete")->menuAction()->isChecked()) s << QStringLiteral("suchgebiete");
    const std::pair<QAction*, const char*> diagrams[] = {{Find<QMenu>(Form1, "Menue1dim")->menuAction(), "1dim"},
                                                         {Find<QAction>(Form1, "Menue1dim_st"), "st"},
                                                         {Find<QAction>(Form1, "Menue1dim_stvt"), "stvt"},
                                                         {Find<QMenu>(Form1, "Menue2dim")->menuAction(), "2dim"},
                                                         {Find<QAction>(Form1, "MenueKoordinaten"), "k"},
                                                         {Find<QAction>(Form1, "MenueKoordinatenv"), "kv"},
                                                         {Find<QAction>(Form1, "MenueKoordinatenva"), "kva"}};
    for (const auto& [a, name] : diagrams)
        if (a->isChecked()) s << QString::fromLatin1(name);
    // Appended without a condition, so the text always ends with the level: 0 after a-tabelle, 1
    // after v-tabelle, 2 after txys-tabelle.
    s << QStringLiteral("stufe%1").arg(static_cast<int>(Messung1->Tabellenstufe));
    return s.join(QLatin1Char(' '));
}

// What State() gives when no preset applies. Rows whose words are ignored or cancel each other out
// expect this same text.
const QString kFormState = QStringLiteral("profi pixel 2dim kva stufe2");

}  // namespace

// Each test builds the windows anew under chosen presets and compares State() with an expected
// line. The temporary directory is made the current one, so a presets file written there is the
// one found at start-up.
class TestPresets : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString startDir;
    // Declared after dir, so the windows are destroyed before the directory is deleted.
    std::unique_ptr<Workbench> wb;

    QString PresetsPath() const { return dir.filePath(QString::fromLatin1(motra::core::kPresetsFileName)); }

    // Starts the windows with these command-line words and, unless `file` is
    // null, this presets file in the current directory.
    void Start(const QStringList& words, const QByteArray* file) {
        wb.reset();  // the windows of an earlier start go first
        // An earlier row may have left its file here; without this, a null `file` would not mean
        // "no file". The result is ignored because there may be nothing to remove.
        QFile::remove(PresetsPath());
        // A pointer to an empty array still creates a file of zero length, which is a different
        // case from null.
        if (file) {
            // f closes at the end of this block, so the bytes are on disk before the windows are
            // built.
            QFile f(PresetsPath());
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(*file), qint64(file->size()));
        }
        // The words must be in place before the constructor runs and are withdrawn right after it,
        // so the presets have taken effect by the time Start returns.
        motra::SetCommandLineWordsForTest(words);
        wb = std::make_unique<Workbench>();
        motra::SetCommandLineWordsForTest(std::nullopt);
    }

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        // Saved before the switch below, for cleanupTestCase to return to.
        startDir = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
    }
    void init() { wb.reset(); }
    // Qt Test calls this after a failed row too, so no windows are carried into the next one.
    void cleanup() { wb.reset(); }
    void cleanupTestCase() {
        wb.reset();
        // The temporary directory is deleted later, with the test object; leaving it first matters
        // on systems that refuse to remove the current directory.
        QDir::setCurrent(startDir);
    }

    void startUp_data() {
        QTest::addColumn<QStringList>("words");
        // A flag of its own, because an empty `file` alone could not tell a missing file from an
        // empty one.
        QTest::addColumn<bool>("hasFile");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("state");
        const QStringList none;
        QTest::newRow("nothing: the form's settings") << none << false << QByteArray() << kFormState;
        QTest::newRow("empty file") << none << true << QByteArray() << kFormState;
        // Both sources act together: kreuz replaces pixel, a-tabelle gives level 0, then s+v from
        // the file moves the diagram to 1dim stvt.
        QTest::newRow("kreuz a-tabelle and s+v")
            << QStringList{"kreuz", "a-tabelle"} << true << QByteArray("s+v") << "profi kreuz 1dim stvt stufe0";
        QTest::newRow("upper-case argument applies")
            << QStringList{"KREUZ"} << false << QByteArray() << "profi kreuz 2dim kva stufe2";
        // Letter case is ignored on the command line only; the same word in the file has to match
        // exactly.
        QTest::newRow("upper-case line does nothing") << none << true << QByteArray("KREUZ\n") << kFormState;
        // s+v is applied, the empty line stops the reading, and punkt is never reached, so pixel
        // stays ticked.
        QTest::newRow("empty line ends the file")
            << none << true << QByteArray("s+v\n\npunkt\n") << "profi pixel 1dim stvt stufe2";
        // A CR left on the word would keep s+v from matching, so stvt also shows that CR LF is
        // taken off as a line end.
        QTest::newRow("empty line ends the file, CR LF")
            << none << true << QByteArray("s+v\r\n\r\npunkt\r\n") << "profi pixel 1dim stvt stufe2";
        // A lone CR separates lines as well, and the last word counts without any line end.
        QTest::newRow("CR line ends") << none << true << QByteArray("punkt\rs\rhintergrund")
                                      << "profi punkt hintergrund 1dim st stufe2";
        // hintergrund switches over instead of setting: the command line ticks it and the file
        // unticks it again.
        QTest::newRow("hintergrund on the command line and in the file")
            << QStringList{"hintergrund"} << true << QByteArray("hintergrund\n") << kFormState;
        QTest::newRow("hintergrund once")
            << QStringList{"HINTERGRUND"} << false << QByteArray() << "profi pixel hintergrund 2dim kva stufe2";
        QTest::newRow("punkt then kreuz")
            << QStringList{"punkt"} << true << QByteArray("kreuz\n") << "profi kreuz 2dim kva stufe2";
        QTest::newRow("v-tabelle then a-tabelle")
            << QStringList{"v-tabelle", "a-tabelle"} << false << QByteArray() << "profi pixel 2dim kva stufe0";
        // The command line alone would give 1dim st and level 0. The file comes second and
        // overrides both, with level 2 and 2dim kv.
        QTest::newRow("file after the command line")
            << QStringList{"a-tabelle", "s"} << true << QByteArray("txys-tabelle\nkoordinaten+v\n")
            << "profi pixel 2dim kv stufe2";
        QTest::newRow("v-tabelle") << none << true << QByteArray("v-tabelle") << "profi pixel 2dim kva stufe1";
        QTest::newRow("koordinaten then s")
            << QStringList{"koordinaten", "koordinaten"} << true << QByteArray("s") << "profi pixel 1dim st stufe2";
        // Nothing is trimmed, so a blank before or after a word makes it unknown. Unknown words
        // are skipped without ending the file.
        QTest::newRow("blanks and unknown words ignored")
            << QStringList{" kreuz", "gefundene"} << true << QByteArray(" punkt\npunkt \n \nPunkt\nkoordinaten+V\n")
            << kFormState;
        // Three blanks are not an empty line: reading goes on and kreuz still applies, unlike in
        // the rows where an empty line ends the file.
        QTest::newRow("words after a blank line still apply")
            << none << true << QByteArray("s\n   \nkreuz\n") << "profi kreuz 1dim st stufe2";
        // The length is passed explicitly because a NUL would otherwise end the literal at its
        // first byte. The bytes around kreuz belong to its line, so it does not match.
        QTest::newRow("binary file") << none << true << QByteArray("\x00\xFF\xFEkreuz\x00\n\x01\x02\x03", 13)
                                     << kFormState;
        // The NUL spoils the first word but does not end the reading; if it did, the second line
        // would be lost and pixel would stay.
        QTest::newRow("NUL inside a word")
            << none << true << QByteArray("kre\x00uz\nkreuz\n", 13) << "profi kreuz 2dim kva stufe2";
        QTest::newRow("start") << QStringList{"START"} << false << QByteArray() << "start pixel 2dim kva stufe2";
        QTest::newRow("start then profi") << QStringList{"start"} << true << QByteArray("profi\n") << kFormState;
        // Unlike hintergrund, profi selects, so giving it twice does not undo it.
        QTest::newRow("profi is the form's") << none << true << QByteArray("profi\nprofi\n") << kFormState;
        QTest::newRow("abweichung") << none << true << QByteArray("abweichung\n")
                                    << "profi pixel abw suchgebiete 2dim kva stufe2";
        // The second abweichung clears the circle, and the submenu's own tick goes with it.
        QTest::newRow("abweichung twice")
            << QStringList{"abweichung"} << true << QByteArray("abweichung\n") << kFormState;
        QTest::newRow("objektgroesse") << QStringList{"Objektgroesse"} << false << QByteArray()
                                       << "profi pixel obj suchgebiete 2dim kva stufe2";
        // objektgroesse is switched on and off again; suchgebiete stays ticked because abw is
        // still on.
        QTest::newRow("both circles, one switched back")
            << QStringList{"abweichung", "objektgroesse"} << true << QByteArray("objektgroesse\n")
            << "profi pixel abw suchgebiete 2dim kva stufe2";
        QTest::newRow("objektgröße is not the word") << none << true << QByteArray("objektgröße\n") << kFormState;
        // In an exclusive group the last word wins: kva, profi, punkt and level 0. The three
        // switching words occur once each, so all three end up on.
        QTest::newRow("every word once")
            << none << true
            << QByteArray(
                   "s\ns+v\nkoordinaten\nkoordinaten+v\nkoordinaten+v+a\nstart\nprofi\nkreuz\npunkt\n"
                   "abweichung\nobjektgroesse\nhintergrund\ntxys-tabelle\nv-tabelle\na-tabelle\n")
            << "profi punkt hintergrund abw obj suchgebiete 2dim kva stufe0";
        // Choosing the item that is already ticked must leave it ticked.
        QTest::newRow("the form's own diagram choice")
            << QStringList{"koordinaten+v+a"} << false << QByteArray() << kFormState;
    }
    void startUp() {
        QFETCH(QStringList, words);
        QFETCH(bool, hasFile);
        QFETCH(QByteArray, file);
        QFETCH(QString, state);
        Start(words, hasFile ? &file : nullptr);
        QCOMPARE(State(), state);
        // Whatever the presets, the menus start disabled, film loading enabled,
        // and the memo empty.
        QVERIFY(!Find<QMenu>(Form1, "MenueAnzeige")->menuAction()->isEnabled());
        QVERIFY(!Find<QMenu>(Form1, "MenueAuswertung")->menuAction()->isEnabled());
        QVERIFY(Find<QPushButton>(Form1, "Film_Laden")->isEnabled());
        QVERIFY(Find<QPlainTextEdit>(Form1, "Memo1")->toPlainText().isEmpty());
    }

    // "start" gives the beginner layout while the colour panel is still hidden;
    // it shows so once automatic analysis is chosen.
    void beginnerLayoutFromThePresets() {
        QByteArray file("start\n");
        Start({}, &file);
        QCOMPARE(State(), QStringLiteral("start pixel 2dim kva stufe2"));
        QCOMPARE(Find<QFrame>(Form1, "Panel10")->y(), 433);
        // A second start without presets puts the panel at 505, which shows that 433 came from the
        // word and that nothing of it survives into the next start.
        Start({}, nullptr);
        QCOMPARE(Find<QFrame>(Form1, "Panel10")->y(), 505);
    }

    // The presets act once at start-up: writing the file later changes nothing.
    void actOnlyAtStartUp() {
        Start({}, nullptr);
        QFile f(PresetsPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("kreuz\ns\n");
        f.close();
        // Runs the event loop for a moment, so that a delayed reaction to the new file would show
        // in State().
        QTest::qWait(20);
        QCOMPARE(State(), kFormState);
    }

    // With a directory under the presets name there is no file to read. Start-up has to carry on,
    // apply the command-line word and write nothing to the memo.
    void aDirectoryInPlaceOfTheFile() {
        // An earlier test can leave a file of this name, and mkdir would then fail.
        QFile::remove(PresetsPath());
        QVERIFY(QDir(dir.path()).mkdir(QString::fromLatin1(motra::core::kPresetsFileName)));
        motra::SetCommandLineWordsForTest(QStringList{"punkt"});
        wb.reset();
        wb = std::make_unique<Workbench>();
        motra::SetCommandLineWordsForTest(std::nullopt);
        QCOMPARE(State(), QStringLiteral("profi punkt 2dim kva stufe2"));
        QVERIFY(Find<QPlainTextEdit>(Form1, "Memo1")->toPlainText().isEmpty());
        // Removed again because Start could not open a file for writing under this name while the
        // directory exists.
        QVERIFY(QDir(dir.path()).rmdir(QString::fromLatin1(motra::core::kPresetsFileName)));
    }

    // einstellungenuebernehmen applies one word exactly as given.
    void oneWordAsGiven_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("state");
        QTest::newRow("s") << "s"
                           << "profi pixel 1dim st stufe2";
        // No case folding happens here, so the command line's tolerance for capitals must come
        // from a step before this call.
        QTest::newRow("S is no word") << "S" << kFormState;
        QTest::newRow("kreuz") << "kreuz"
                               << "profi kreuz 2dim kva stufe2";
        QTest::newRow("a-tabelle") << "a-tabelle"
                                   << "profi pixel 2dim kva stufe0";
        QTest::newRow("empty") << "" << kFormState;
        QTest::newRow("blank") << " " << kFormState;
    }
    void oneWordAsGiven() {
        QFETCH(QString, word);
        QFETCH(QString, state);
        // Starting without presets makes any difference from kFormState the work of the one word.
        Start({}, nullptr);
        Form1->einstellungenuebernehmen(word);
        QCOMPARE(State(), state);
    }

    // After the presets the user changes the same settings in the menus.
    void menusTakeOverFromThePresets() {
        QByteArray file("punkt\ns+v\n");
        Start({}, &file);
        QCOMPARE(State(), QStringLiteral("profi punkt 1dim stvt stufe2"));
        Find<QAction>(Form1, "MenueKoordinaten")->trigger();
        // punkt is ticked already; triggering it again must not clear it, as the next check shows.
        Find<QAction>(Form1, "MenueAnzeigeMittelpunktPunkt")->trigger();
        QCOMPARE(State(), QStringLiteral("profi punkt 2dim k stufe2"));
        Find<QAction>(Form1, "MenueAnzeigegefundenePixel")->trigger();
        QCOMPARE(State(), QStringLiteral("profi pixel 2dim k stufe2"));
    }
};

QTEST_MAIN(TestPresets)
#include "tst_presets.moc"
