// The help window with its six texts, the panels' help buttons, the help pages
// opened from the menu and the about box.
#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

#include "app/windows.h"
#include "core/helplayout.h"
#include "core/programinfo.h"
#include "evaluation/unit8.h"
#include "guitestsupport.h"
#include "platform/helppage.h"
#include "platform/shellopen.h"
#include "workbench/unit1.h"
#include "workbench/unit10.h"
#include "workbench/unit6.h"
#include "workbench/unit9.h"

using namespace motra::guitest;
namespace core = motra::core;

// Opens the help window and about box with simulated clicks and triggered actions, then reads back
// visibility, geometry, captions and recorded page requests. Expected positions in the help window
// come mostly from the layout functions in core, so window and layout are checked against each
// other. One workbench and its windows serve the whole run: init() hides both windows, shows the
// panels and empties the record before each test, but the arrangement left in the help window
// carries over. The metatype lets the enum travel through the data table of
// helpButtonShowsItsText.
Q_DECLARE_METATYPE(core::Hilfetext)

namespace {

// A name outside the four comparisons ends at BitBtn6, so a data row for a further button needs
// its own line here.
QToolButton* HelpButton(const QString& name) {
    if (name == QLatin1String("BitBtn2")) return Find<QToolButton>(Form1, "BitBtn2");
    if (name == QLatin1String("BitBtn3")) return Find<QToolButton>(Form1, "BitBtn3");
    if (name == QLatin1String("BitBtn4")) return Find<QToolButton>(Form1, "BitBtn4");
    if (name == QLatin1String("BitBtn5")) return Find<QToolButton>(Form1, "BitBtn5");
    return Find<QToolButton>(Form1, "BitBtn6");
}

// The panels that carry help buttons.
QList<QWidget*> Panels() {
    // init() shows these again before each test because isVisible() on a button is true only while
    // its ancestors are visible too.
    return {Find<QFrame>(Form1, "Panel1"), Find<QFrame>(Form1, "Panel2"), Find<QFrame>(Form1, "Panel7"),
            Find<QGroupBox>(Form1, "Sucheinst"), Find<QFrame>(Form1, "Panel10")};
}

// Text box n (1 ... 6) of the help window.
QTextEdit* Memo(int n) { return Find<QTextEdit>(Form10, QStringLiteral("Memo%1").arg(n)); }

// The numbers of the text boxes that are shown.
QList<int> ShownTexts() {
    // isVisible() also depends on the window: with Form10 hidden the list is empty whatever the
    // text boxes' own state. Call it with the window open.
    QList<int> shown;
    for (int n = 1; n <= core::kHilfetexte; ++n)
        if (Memo(n)->isVisible()) shown << n;
    return shown;
}

// Checks the whole arrangement for one text: that text alone, at its place, its
// words ending above the buttons, the buttons in their row.
void CheckArranged(core::Hilfetext text) {
    // The number doubles as the suffix of the Memo box. A failing check returns from this helper
    // only; the calling test runs on after the failure is recorded.
    const int n = core::Nummer(text);
    QCOMPARE(ShownTexts(), QList<int>{n});
    QCOMPARE(Form10->Angezeigt(), text);
    QTextEdit* m = Memo(n);
    QCOMPARE(m->geometry().topLeft(), QPoint(0, core::HilfetextOben(text)));
    QCOMPARE(m->width(), core::kHilfetextBreite);
    QVERIFY(m->isReadOnly());
    // The font may be up to 3 pixels below the nominal size but never above it: for a nominal 13,
    // sizes 10 to 13 pass. A font set in points reports -1 here and would fail the lower bound.
    QVERIFY(m->font().pixelSize() <= core::HilfetextSchrift(text));
    QVERIFY(m->font().pixelSize() >= core::HilfetextSchrift(text) - 3);
    QCOMPARE(m->palette().color(QPalette::Base), QApplication::palette().color(QPalette::ToolTipBase));
    const int row = core::HilfeKnopfzeile(text);
    auto* ok = Find<QPushButton>(Form10, "BitBtn1");
    QCOMPARE(ok->geometry(), QRect(core::kHilfeOkLinks, row, 75, 25));
    // "Motra - Hilfe" keeps its place; it may be wider than 75 to hold its caption.
    const QRect seite = Find<QPushButton>(Form10, "BitBtn2")->geometry();
    QCOMPARE(seite.topLeft(), QPoint(core::kHilfeSeitenKnopfLinks, row));
    QCOMPARE(seite.height(), 25);
    QVERIFY(seite.width() >= 75);
    // The buttons lie over the text and the text ends above them.
    QCOMPARE(Form10->childAt(ok->geometry().center()), ok);
    // Measures the laid out document, not the box, since the box itself reaches under the buttons.
    // A box at y 70 with a frame of 1 and a document height of 180.6 ends at 70 + 1 + 180 = 251;
    // ending exactly on the button row still passes.
    const int textEnd = m->y() + m->frameWidth() + int(m->document()->documentLayout()->documentSize().height());
    QVERIFY2(textEnd <= row,
             qPrintable(QStringLiteral("text %1 ends at %2, the buttons start at %3").arg(n).arg(textEnd).arg(row)));
    // Only the film control text leaves the example picture in view.
    QWidget* atPicture = Form10->childAt(Find<QLabel>(Form10, "Image1")->geometry().center());
    // childAt() returns the topmost, innermost widget at the point. Over a text box that is a
    // child of the QTextEdit such as its viewport, hence the ancestor test instead of a comparison
    // with m.
    if (text == core::Hilfetext::Filmsteuerung)
        QCOMPARE(atPicture, Find<QLabel>(Form10, "Image1"));
    else
        QVERIFY(atPicture && m->isAncestorOf(atPicture));
}

}  // namespace

// Qt Test runs the private slots in the order they are declared, with initTestCase() and
// cleanupTestCase() once around all of them and init() before each test and each data row.
class TestHelpWindows : public QObject {
    Q_OBJECT
    std::unique_ptr<Workbench> wb;
    // Filled by the observer in call order, so comparing the whole list checks the targets, their
    // order and that nothing else was requested.
    QStringList opened;  // what reached the shell-open layer

private slots:
    void initTestCase() {
        // Comes first, because the tests and init() use the forms without checking them for null.
        wb = std::make_unique<Workbench>();
        motra::SetShellOpenObserver([this](const QString& target) {
            opened << target;
            return true;
        });
    }
    void cleanupTestCase() {
        // The observer captures this test object, so it is taken out before the workbench and the
        // object go away.
        motra::SetShellOpenObserver({});
        wb.reset();
    }
    void init() {
        // Without the hiding, a window left open by the previous test would satisfy the visibility
        // checks of the next one.
        opened.clear();
        Form10->hide();
        Form9->hide();
        for (QWidget* panel : Panels()) panel->show();
    }

    void helpWindowLayout() {
        QCOMPARE(Form10->windowTitle(), QStringLiteral("Hilfe"));
        QVERIFY(Form10->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(Form10->windowFlags() & Qt::WindowCloseButtonHint);
        // The mask covers both flags, so either one alone makes the check fail.
        QVERIFY(!(Form10->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(Form10->size(), QSize(core::kHilfeClientBreite, core::kHilfeClientHoehe));
        QCOMPARE(Find<QLabel>(Form10, "Image1")->geometry(), QRect(96, 8, 321, 65));
        // The label is 65 pixels high and the picture 58, so 7 rows of the label lie outside the
        // picture.
        QCOMPARE(Find<QLabel>(Form10, "Image1")->pixmap().size(), QSize(321, 58));
        QCOMPARE(Find<QPushButton>(Form10, "BitBtn1")->text(), QStringLiteral("OK"));
        QVERIFY(!Find<QPushButton>(Form10, "BitBtn1")->icon().isNull());
        QCOMPARE(Find<QPushButton>(Form10, "BitBtn2")->text(), QStringLiteral("Motra - Hilfe"));
        for (int n = 1; n <= core::kHilfetexte; ++n) {
            const QString t = Memo(n)->toPlainText();
            // Text 3 is exempt from the word check; a phrase of its own is looked up below.
            QVERIFY2(t.contains(QStringLiteral("MOTRA")) || n == 3, qPrintable(QString::number(n)));
            QVERIFY(t.size() > 200);
        }
        QVERIFY(Find<QTextEdit>(Form10, "Memo2")->toPlainText().startsWith(QStringLiteral("Sucheinstellungen:")));
        QVERIFY(Find<QTextEdit>(Form10, "Memo3")->toPlainText().contains(QStringLiteral("9 bis 22 von 24")));
        QVERIFY(Find<QTextEdit>(Form10, "Memo6")->toPlainText().endsWith(QStringLiteral("Viel Spaß dabei!")));
    }

    void buttonCaptionsSitInsideTheirButtons() {
        // A caption that touches its button's edge reads as cut off.
        for (QPushButton* b : {Find<QPushButton>(Form10, "BitBtn1"), Find<QPushButton>(Form10, "BitBtn2")}) {
            // The width needed is the text plus, only where there is an icon, the icon and a gap
            // of 4. A text of 20 with an icon of 16 gives 40; with a margin of 6 on both sides it
            // needs 52.
            const int caption =
                b->fontMetrics().horizontalAdvance(b->text()) + (b->icon().isNull() ? 0 : b->iconSize().width() + 4);
            QVERIFY2(
                caption + 2 * core::kHilfeKnopfRand <= b->width(),
                qPrintable(
                    QStringLiteral("%1: caption %2 pixels, button %3").arg(b->text()).arg(caption).arg(b->width())));
            QVERIFY(Form10->rect().contains(b->geometry()));
        }
        // right() is the last column inside the button, so buttons that sit edge to edge pass and
        // a single shared column fails.
        QVERIFY(Find<QPushButton>(Form10, "BitBtn1")->geometry().right() <
                Find<QPushButton>(Form10, "BitBtn2")->geometry().left());
    }

    void helpButtonShowsItsText_data() {
        // The column names must match the variable names in QFETCH. Manuell has no row because its
        // button sits on Form6, and HelpButton() looks only in Form1.
        QTest::addColumn<QString>("button");
        QTest::addColumn<core::Hilfetext>("text");
        QTest::newRow("mode question") << "BitBtn3" << core::Hilfetext::Analyseart;
        QTest::newRow("search settings") << "BitBtn2" << core::Hilfetext::Sucheinstellungen;
        QTest::newRow("film control") << "BitBtn4" << core::Hilfetext::Filmsteuerung;
        QTest::newRow("object colour") << "BitBtn5" << core::Hilfetext::Objektfarbe;
        QTest::newRow("action panel") << "BitBtn6" << core::Hilfetext::Automatik;
    }
    void helpButtonShowsItsText() {
        QFETCH(QString, button);
        QFETCH(core::Hilfetext, text);
        QToolButton* b = HelpButton(button);
        QVERIFY(b);
        QVERIFY(b->isVisible());
        QCOMPARE(b->toolTip(), QStringLiteral("Hilfe für dieses Bedienfeld"));
        QCOMPARE(b->size(), QSize(25, 25));
        // Inside its panel, not hidden by another control.
        QWidget* panel = b->parentWidget();
        // Button geometry is in the parent's coordinates, the same system as the panel's rect().
        QVERIFY(panel->rect().contains(b->geometry()));
        QCOMPARE(panel->childAt(b->geometry().center()), b);
        // children() also holds objects that are not widgets, such as layouts; the cast turns
        // those into null. Hidden siblings may share the button's place, visible ones may not
        // overlap it by even a pixel.
        for (QObject* o : panel->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w && w != b && w->isVisible())
                QVERIFY2(!w->geometry().intersects(b->geometry()),
                         qPrintable(w->objectName() + w->metaObject()->className()));
        }
        QTest::mouseClick(b, Qt::LeftButton);
        QVERIFY(Form10->isVisible());
        CheckArranged(text);
    }

    void helpButtonsAppearWithTheirPanels() {
        // Undoes the showing done by init(), so that the buttons can appear only through loading
        // the film and choosing the mode.
        for (QWidget* panel : Panels()) panel->hide();
        const QString film = MakeFilm(wb->Dir(), QStringLiteral("help.avi"), SmallFilmSpec(10));
        QVERIFY(!film.isEmpty());
        LoadFilm(*wb, film);
        QVERIFY(Find<QToolButton>(Form1, "BitBtn3")->isVisible());
        QVERIFY(Find<QToolButton>(Form1, "BitBtn4")->isVisible());
        // Still hidden at this stage: the search settings come into view with the click on
        // AutomatischBtn, not with the film.
        QVERIFY(!Find<QToolButton>(Form1, "BitBtn2")->isVisible());
        QTest::mouseClick(Find<QPushButton>(Form1, "AutomatischBtn"), Qt::LeftButton);
        for (QToolButton* b : {Find<QToolButton>(Form1, "BitBtn2"), Find<QToolButton>(Form1, "BitBtn5"),
                               Find<QToolButton>(Form1, "BitBtn6")})
            QVERIFY(b->isVisible());
    }

    void nextButtonReplacesTheShownText() {
        QTest::mouseClick(Find<QToolButton>(Form1, "BitBtn4"), Qt::LeftButton);
        CheckArranged(core::Hilfetext::Filmsteuerung);
        // The window is not closed in between, so the first text has to be hidden and the button
        // row moved while it is open.
        QTest::mouseClick(Find<QToolButton>(Form1, "BitBtn3"), Qt::LeftButton);
        QVERIFY(Form10->isVisible());
        CheckArranged(core::Hilfetext::Analyseart);
    }

    void manualTextAndBack() {
        // The manual panel's help button hands over its text by name.
        QTest::mouseClick(Find<QToolButton>(Form1, "BitBtn2"), Qt::LeftButton);
        // Form1 has a BitBtn4 as well, which leads to Filmsteuerung; the one on Form6 leads to
        // Manuell.
        QTest::mouseClick(Find<QToolButton>(Form6, "BitBtn4"), Qt::LeftButton);
        QVERIFY(Form10->isVisible());
        CheckArranged(core::Hilfetext::Manuell);
        QTest::mouseClick(Find<QToolButton>(Form1, "BitBtn5"), Qt::LeftButton);
        CheckArranged(core::Hilfetext::Objektfarbe);
    }

    void unknownSenderLeavesAllTextsHidden() {
        // Opens the window with a known arrangement first, so there is a text to hide and a button
        // position to compare with.
        QTest::mouseClick(Find<QToolButton>(Form1, "BitBtn2"), Qt::LeftButton);
        const QRect before = Find<QPushButton>(Form10, "BitBtn1")->geometry();
        QObject stranger;
        Form10->Memosanaus(&stranger);
        QVERIFY(ShownTexts().isEmpty());
        QCOMPARE(Form10->Angezeigt(), core::Hilfetext::Keiner);
        QCOMPARE(Find<QPushButton>(Form10, "BitBtn1")->geometry(), before);
        // The cast gives the null pointer the type QObject*, so the call goes to the same
        // parameter type as above. Null must not bring a text back.
        Form10->Memosanaus(static_cast<QObject*>(nullptr));
        QVERIFY(ShownTexts().isEmpty());
    }

    void okHidesAndKeepsTheArrangement() {
        QTest::mouseClick(Find<QToolButton>(Form1, "BitBtn6"), Qt::LeftButton);
        QTest::mouseClick(Find<QPushButton>(Form10, "BitBtn1"), Qt::LeftButton);
        QVERIFY(!Form10->isVisible());
        // ShownTexts() would be empty for a hidden window, so the kept arrangement is read from
        // Angezeigt().
        QCOMPARE(Form10->Angezeigt(), core::Hilfetext::Automatik);
        QVERIFY(opened.isEmpty());
    }

    void helpPagesButtonOpensTheStartPage() {
        QTest::mouseClick(Find<QToolButton>(Form1, "BitBtn4"), Qt::LeftButton);
        QTest::mouseClick(Find<QPushButton>(Form10, "BitBtn2"), Qt::LeftButton);
        QCOMPARE(opened, QStringList{motra::HilfeseitePfad()});
        QVERIFY(Form10->isVisible());
    }

    void f1OpensTheStartPageBesideTheProgram() {
        QAction* a = Find<QAction>(Form1, "MenueHilfeMotra");
        QCOMPARE(a->text(), QStringLiteral("Motra &Hilfe"));
        QCOMPARE(a->shortcut(), QKeySequence(Qt::Key_F1));
        // trigger() does nothing on a disabled action, so this has to hold before the next step
        // means anything.
        QVERIFY(a->isEnabled());
        a->trigger();
        // Built here from the program's directory instead of taken from HilfeseitePfad(), which
        // pins the actual location; the other tests compare with that function.
        const QString expected =
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("hilfe/index.html"));
        QCOMPARE(opened, QStringList{expected});
        QVERIFY(QDir::isAbsolutePath(opened.first()));
        // The menu: the help pages, a separator, the about box.
        const QList<QAction*> items = Find<QMenu>(Form1, "MenueHilfe")->actions();
        // The size is checked before indexing; a mismatch returns from the test and items[2] is
        // never read out of range.
        QCOMPARE(items.size(), 3);
        QCOMPARE(items[0], a);
        QVERIFY(items[1]->isSeparator());
        QCOMPARE(items[2], Find<QAction>(Form1, "MenueInfo"));
    }

    void evaluationWindowHelpMenu() {
        auto* info1 = Find<QAction>(Form8, "Info1");
        QAction* f1 = Find<QAction>(Form8, "MotraHilfe1");
        QCOMPARE(f1->text(), QStringLiteral("Motra &Hilfe"));
        QCOMPARE(f1->shortcut(), QKeySequence(Qt::Key_F1));
        QVERIFY(f1->isEnabled());
        f1->trigger();
        QCOMPARE(opened, QStringList{motra::HilfeseitePfad()});
        const QList<QAction*> items = Find<QMenu>(Form8, "MenueHilfe")->actions();
        QCOMPARE(items.size(), 3);
        QVERIFY(items[1]->isSeparator());
        QCOMPARE(items[2], info1);
        QCOMPARE(info1->text(), QStringLiteral("&Info"));
        info1->trigger();
        QVERIFY(Form9->isVisible());
        // Still the one request from the help action: the about box opens no page.
        QCOMPARE(opened.size(), 1);
    }

    void aboutBoxShowsTheProgramAndItsLinks() {
        auto* label1 = Find<QLabel>(Form9, "Label1");
        auto* label6 = Find<TLinkLabel>(Form9, "Label6");
        QAction* info = Find<QAction>(Form1, "MenueInfo");
        QCOMPARE(info->text(), QStringLiteral("&Info"));
        info->trigger();
        QVERIFY(Form9->isVisible());
        QVERIFY(!Form9->isModal());
        QCOMPARE(Form9->windowTitle(), QStringLiteral("Information"));
        QVERIFY(Form9->windowFlags() & Qt::WindowStaysOnTopHint);
        // With no close button in the title bar, the box is left through its own BitBtn1, clicked
        // at the end of this test.
        QVERIFY(!(Form9->windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(Form9->size(), QSize(382, 356));
        const core::Programminfo& p = core::Info();
        // The two-argument arg() replaces both places in one pass, so a percent sign and digit
        // within the name would not be replaced again.
        QCOMPARE(label1->text(), QStringLiteral("%1 %2 ohneLog").arg(p.name, p.version));
        QCOMPARE(label1->font().pixelSize(), 19);
        QVERIFY(label1->font().bold());
        QCOMPARE(Find<QLabel>(Form9, "Label3")->text(), QStringLiteral("Neueste Versionen und weitere Infos unter:"));
        QCOMPARE(Find<QLabel>(Form9, "Label4")->text(), QString::fromUtf8(p.downloadSeite));
        // The download page is text only.
        QTest::mouseClick(Find<QLabel>(Form9, "Label4"), Qt::LeftButton);
        QVERIFY(opened.isEmpty());

        QCOMPARE(label6->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(label6->font().underline());
        QTest::mouseClick(label6, Qt::LeftButton);
        QCOMPARE(opened, QStringList{QString::fromUtf8(p.link1)});
        QTest::mouseClick(Find<TLinkLabel>(Form9, "Label9"), Qt::LeftButton);
        // The list still holds the first link because nothing clears it within a test. The extra
        // parentheses keep the comma in the braces from splitting the macro's arguments.
        QCOMPARE(opened, (QStringList{QString::fromUtf8(p.link1), QString::fromUtf8(p.link2)}));
        QVERIFY(Form9->isVisible());

        // Keys do nothing of the box's own.
        QTest::keyClick(Form9, Qt::Key_Escape);
        // A plain QDialog closes on Escape and presses its default button on Return; this box has
        // to stay open after both.
        QTest::keyClick(Form9, Qt::Key_Return);
        QVERIFY(Form9->isVisible());
        QTest::mouseClick(Find<QPushButton>(Form9, "BitBtn1"), Qt::LeftButton);
        QVERIFY(!Form9->isVisible());
    }

    void aboutBoxIsCentred() {
        Trigger(Find<QAction>(Form1, "MenueInfo"));
        const QRect desk = QGuiApplication::primaryScreen()->availableGeometry();
        // manhattanLength() adds both offsets: 1 across and 1 down passes, 2 and 1 fails. The
        // slack absorbs the rounding of center() on even sizes. geometry() leaves out the window
        // frame, so it is the client area that is centred.
        QVERIFY((Form9->geometry().center() - desk.center()).manhattanLength() <= 2);
    }
};

// Creates the QApplication before the test object, which widgets require. The moc file is included
// below because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestHelpWindows)
#include "tst_helpwindows.moc"
